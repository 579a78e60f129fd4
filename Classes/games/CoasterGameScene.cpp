#include "games/CoasterGameScene.h"

#include "services/Widgets.h"

namespace {

constexpr int startingPoint = 40; // just over the top of the first course's climb
constexpr int cartsByTension[] = {3, 4, 5, 5, 5};

} // namespace

bool CoasterGameScene::init(void* param) {
    identify(game_serial_id::COASTER_GAME, "CoasterGameScene", "Word Coaster Game");
    if (!GameScene::init(param))
        return false;
    addAnswerItemManager(this, ANSWER_ITEMS_Z);
    addCamera();
    updateCourseData();
    drawCourseSegment(currentCourse);
    addTrain();
    setUpLevels(GameLevel::LEVEL_7, GameLevel::LEVEL_7, GameLevel::LEVEL_7);
    setBgmNames({"bgm_tension02", "bgm_tension03", "bgm_tension04", "bgm_tension05"});
    handleMascotEvents();
    listenForTaps([this](Vec2 location) { answerAt(location); });
    scheduleUpdate();
    return true;
}

void CoasterGameScene::addCamera() {
    courseOrigin = winSize.at(0, 0.2f);
    setCameraAnchor(addAt(this, Sprite::create("common/coaster_game/camera_anchor.png"), winSize.center(), TRACK_Z));
    setBackground(addAt(cameraAnchor, createBackground("common/coaster_game/coaster_game_background.png"), {}));
    run(follow(cameraAnchor));
}

void CoasterGameScene::addTrain() {
    trainPointIndex = startingPoint;
    const Vec2 start = placeOf(currentCourse[trainPointIndex]);
    setLeadCart(addAt(this, CoasterCart::create(CottonType::NONE), start, LEAD_CART_Z));
    addPemoro(leadCart, -1);
    actor->getAnimation()->setScale(0.5f);
    actor->getAnimation()->setPosition(leadCart->getContentSize().at(0.5f, 0.2f));
}

void CoasterGameScene::handleMascotEvents() {
    controlEvents["animation complete"] = [this] { updateActorAction(); };
    controlEvents["emphasize letters"] = [] {};
    runOnAction("ride pose request", Sub::RIDE_POSE);
    actionEvents["speak select coaster item comment"] = [this] {
        actor->runSubAction(Sub::SPEAK_SELECT_COASTER_ITEM_COMMENT);
        openAnswering();
    };
}

void CoasterGameScene::onEnterTransitionDidFinish() {
    GameScene::onEnterTransitionDidFinish();
    isIntroductionEnabled = true;
    gameState = GameState::INTRODUCTION;
    updateGameState();
}

void CoasterGameScene::updateGameLevel() {
    if (const auto* carts = findForTension(cartsByTension))
        answerItemManager->setNumAnswerItems(*carts);
}

void CoasterGameScene::answerAt(Vec2 location) {
    if (!answerItemManager->checkHit(location))
        return;
    isAnswerEnabled = false;
    actorStateQuestion = ActorStateQuestion::NONE; // asking again would drop the reading from the mascot's queue
    actor->setActiveString(answerItemManager->getHitAnswerItem()->answerString);
    run(sequence(delay(0.15f), call([this] { actor->runMainAction(Main::READ_WORD_CONTINUOUS); })));
    answerItemManager->flyAwayRemainingCoasterAnswerItems();
}

std::vector<CoasterCart*> CoasterGameScene::getTrain() const {
    std::vector<CoasterCart*> train{leadCart};
    train.insert(train.end(), trainCarts.begin(), trainCarts.end());
    return train;
}
