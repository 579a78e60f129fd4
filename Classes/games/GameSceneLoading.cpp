/*
 * Switches from the running scene to a game. reloadGameScene and loadRandomGameScene each fill a
 * parameter and hand it to loadGameScene, which looks up the maker for its id, builds the new
 * scene and fades to it through white over one second.
 */
#include "games/AiueoGameScene.h"
#include "games/CoasterGameScene.h"
#include "games/FlyGameScene.h"
#include "games/WhacGameScene.h"
#include "games/WordGameScene.h"
#include "games/WriteGameScene.h"
#include "services/RandomGenerator.h"

namespace {

const std::map<game_serial_id, Scene* (*)(void*)> sceneMakers{
    {game_serial_id::AIUEO_GAME, AiueoGameScene::createScene},
    {game_serial_id::FLY_GAME, FlyGameScene::createScene},
    {game_serial_id::WHAC_GAME, WhacGameScene::createScene},
    {game_serial_id::WORD_GAME, WordGameScene::createScene},
    {game_serial_id::WRITE_GAME, WriteGameScene::createScene},
    {game_serial_id::COASTER_GAME, CoasterGameScene::createScene},
};

} // namespace

void GameScene::loadGameScene(GameParam* param) {
    // An id without a maker is logged, and the running scene stays.
    if (!sceneMakers.contains(param->gameSerialId))
        return logFailure();
    Scene* scene = sceneMakers.at(param->gameSerialId)(param);
    Director::getInstance()->replaceScene(scene, FadeTransition::create(1, Color3B::WHITE));
}

void GameScene::reloadGameScene() {
    GameParam param{.isIntroductionEnabled = false, .isReloaded = true, .gameSerialId = gameSerialId};
    loadGameScene(&param);
}

void GameScene::loadRandomGameScene() {
    logDebug("Current game serial id:%d", static_cast<int>(gameSerialId));
    int id = 0;
    // Draws again until the id differs from the current game's. An id above WRITE_GAME is outside
    // the draw, so from such a game the first draw is taken.
    do {
        id = randomInt(0, static_cast<int>(game_serial_id::WRITE_GAME));
        logDebug("random game serial id:%d", id);
    } while (id == static_cast<int>(gameSerialId));
    logDebug("Next game serial id:%d", id);
    GameParam param{.isIntroductionEnabled = true, .isReloaded = true, .gameSerialId = static_cast<game_serial_id>(id)};
    loadGameScene(&param);
}
