#include "screens/GameLoadingScene.h"

#include "games/GameScene.h"
#include "services/Widgets.h"

bool GameLoadingScene::init(const GameParam& param) {
    if (!Layer::init())
        return false;
    setName("GameLoadingScene");
    addChild(createBackground("common/game_loading_background.png"));
    gameParam = param;
    return true;
}

void GameLoadingScene::onEnterTransitionDidFinish() {
    run(call([this] { GameScene::loadGameScene(&gameParam); }));
}
