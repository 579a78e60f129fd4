/*
 * Lays three picture buttons one above another, each calling a different scene change on the game
 * it was created for, and then opens the window.
 */
#include "games/GameEndWindow.h"

#include "games/GameScene.h"
#include "services/Widgets.h"

bool GameEndWindow::init(GameScene* scene) {
    // Comes first, since the button positions are worked out from the content size.
    if (!ModalWindow::init())
        return false;
    // Each choice changes the scene, which also ends the pause.
    const Size window = getContentSize();
    Menu* menu = addAt(this, Menu::create(), {}, 200);
    menu->addItem("common/ui_parts/play_again_button.png", window.at(0.5f, 0.75f),
                  [scene] { scene->reloadGameScene(); });
    menu->addItem("common/ui_parts/back_home_button.png", window.at(0.5f, 0.55f),
                  [scene] { scene->backToPreviousScene(); });
    menu->addItem("common/ui_parts/another_game_button.png", window.at(0.5f, 0.35f),
                  [scene] { scene->loadRandomGameScene(); });
    open();
    return true;
}
