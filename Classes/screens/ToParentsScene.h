#pragma once

#include "screens/ParentsScreen.h"
#include "services/GameTypes.h"

/// A few words to the parents, with buttons to share and to rate the app.
class ToParentsScene : public ParentsScreen {
public:
    static Scene* createScene() { return Scene::createWith(create()); }
    static ToParentsScene* create() { return make<ToParentsScene>(); }
    bool init() override;

private:
    void goHome() override;
    /// `y` and `x` are fractions of the window.
    void addText(MenuString text, float y);
    void addButton(const std::string& fileName, float x, std::function<void()> onTap);
};
