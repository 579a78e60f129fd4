#pragma once

#include "screens/PanelScreen.h"

/// The parents' switches. Each one writes its key to the store the moment it changes.
class SettingScene : public PanelScreen {
public:
    static Scene* createScene() { return Scene::createWith(create()); }
    static SettingScene* create() { return make<SettingScene>(); }
    bool init() override;

    /// The parent has found the settings, so the title's tip is no longer needed.
    void onEnterTransitionDidFinish() override;

    /// Adds a row that switches a boolean key, at height `*y`, and lowers `*y` for the next row.
    void addSettingMenu(const std::string& key, const std::string& text, Node* parent, float* y);
    /// Adds a letter's switch at (`*x`, `*y`) and moves them on, wrapping at the parent's right edge.
    /// It refuses to leave fewer than five letters on.
    void addSettingMenuSmall(const std::string& key, const std::string& text, Node* parent, float* x, float* y);
    void addClearMenu(const std::string& text, Node* parent, float* y);
    /// Empties every game's stamp card and says so.
    void clearStamp();

    virtual CallAction* getClearStampHandler() const { return clearStampHandler; }
    virtual void setClearStampHandler(CallAction* handler) { clearStampHandler = handler; }

private:
    // The list is built from the bottom up: each of these stands its panel on `*top` and raises `*top` by its height.

    Sprite* stackPanel(const std::string& fileName, float* top);
    void addTracePanel(float* top);
    void addPanelWithoutSettings(const std::string& title, float* top);
    void addLettersPanel(float* top);
    void addCommonPanel(float* top);

    Retained<CallAction> clearStampHandler;
};
