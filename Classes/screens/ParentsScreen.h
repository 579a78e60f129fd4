#pragma once

#include "services/Common.h"

/// A screen behind the parental gate: the title's lower background, a list that scrolls up and down, and a home button
/// that stays in its corner.
class ParentsScreen : public Layer {
protected:
    /// The middle of the text and the panels, as a share of the window's width. It leaves room for the home button.
    static constexpr float listCenter = 0.45f;
    static constexpr float leaveSeconds = 0.5f;

    bool initScreen(const std::string& name);
    /// Pops back to the title.
    virtual void goHome() = 0;

    ScrollView* getList() const { return list; }
    /// What scrolls.
    Node* getListContent() const { return list->getInnerContainer(); }
    /// Also shows the list's top.
    void setListHeight(float points) { list->setInnerContainerSize({getContentSize().width, points}); }

private:
    Retained<ScrollView> list;
};
