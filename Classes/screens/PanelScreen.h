#pragma once

#include "screens/ParentsScreen.h"
#include "services/GameTypes.h"

/// A parents' screen whose list holds panels of rows, above a banner: what the settings and the report card share.
class PanelScreen : public ParentsScreen {
public:
    /// Adds the banner.
    void onEnterTransitionDidFinish() override;

    virtual Sprite* getBannerBoard() const { return bannerBoard; }
    virtual void setBannerBoard(Sprite* board) { bannerBoard = board; }

protected:
    void goHome() override;

    /// Adds a panel to the list, assembled from a bottom, `numBodyParts` slices and a top. Its content size covers
    /// them all, and its lower edge lies at `bottom`.
    Node* addAssembledPanel(int numBodyParts, float bottom);
    /// The height of such a panel's bottom part.
    static float getPanelFootHeight();
    /// Adds a title under the panel's top edge and returns its height, by which the rest of a panel is laid out.
    static float addPanelTitle(Node* panel, Label* title);
    static Label* createText(const std::string& text);

    /// Adds a row centred at height `*y`, with its text at `textX` of its width, and lowers `*y` for the next one.
    static Sprite* addRow(const std::string& text, float textX, Node* parent, float* y);
    /// A row whose button asks `question` and runs `onYes` if the parent agrees.
    void addClearRow(const std::string& text, MenuString question, CallAction* onYes, Node* parent, float* y);
    /// Opens a notice above everything, the confirm window included.
    void notify(MenuString text);

private:
    Retained<Sprite> bannerBoard;
};
