/*
 * Shows a loading picture while control passes from the title to the game.
 */
#include "screens/GameLoadingScene.h"

#include "games/GameScene.h"
#include "services/Widgets.h"

void GameLoadingScene::open(game_serial_id game) {
    const GameParam param{.isIntroductionEnabled = true, .isReloaded = false, .gameSerialId = game};
    Director::getInstance()->pushScene(createScene(&param), FadeTransition::create(1, Color3B::WHITE));
}

bool GameLoadingScene::init(const GameParam& param) {
    if (!Layer::init())
        return false;
    setName("GameLoadingScene");
    addChild(createBackground("common/game_loading_background.png"));
    // A copy is needed, because the param in open is a local that is gone by the time the
    // transition ends and the game is loaded.
    gameParam = param;
    return true;
}

void GameLoadingScene::onEnterTransitionDidFinish() {
    run(call([this] { GameScene::loadGameScene(&gameParam); }));
}
