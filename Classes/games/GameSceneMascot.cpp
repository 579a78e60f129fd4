/*
 * Connects the mascot's animation events and the player's taps to the game. addMascot must run
 * first: it sets the actor that the other methods use and fills the two handler tables, to which
 * addPemoro and runOnAction add. Control and action events reach those tables through
 * actorCustomEvent, and "animation complete" calls updateGameState for the next step. Taps go from
 * listenForTaps to the game's answer and then to touchMascot.
 */
#include "games/GameScene.h"
#include "services/CommonUtils.h"
#include "services/Widgets.h"

namespace {

constexpr double shortestTapInterval = 0.15;
constexpr int mascotBalloonZ = 20;
constexpr unsigned idleAction = static_cast<unsigned>(PemoroMainActionType::DUMMY); // the same for both mascots

} // namespace

void GameScene::addMascot(Actor* mascot, Node* parent, int z, unsigned tapReaction, unsigned spelling) {
    setActor(mascot);
    mascotTapReaction = tapReaction;
    parent->addChild(mascot->getAnimation(), z);
    mascot->getAnimation()->setEventListener([this](auto& entry, auto& event) { actorCustomEvent(entry, event); });

    controlEvents["animation complete"] = [this] { updateGameState(); };
    controlEvents["answer check done"] = [this] { answerItemManager->removeHitAnswerItem(); };
    controlEvents["enable touch pemoro"] = [this] { setEnableTouchPemoro(true); };
    controlEvents["disable touch pemoro"] = [this] { setEnableTouchPemoro(false); };
    controlEvents["read review letter end"] = [this] {
        if (reviewAnswer)
            reviewAnswer->removeFromParent();
    };
    actionEvents["clear sub tracks"] = [this] { actor->clearSubTracks(); };
    // The string is the one active when the event comes, so it is set before the main action, as
    // speak does.
    for (const char* event : {"read question letter", "read hit letter", "read review letter"})
        actionEvents[event] = [this, spelling] { actor->runSubAction(spelling); };
}

void GameScene::addPemoro(Node* parent, int z) {
    Pemoro* pemoro = Pemoro::create();
    addMascot(pemoro, parent, z, unsigned(Sub::FACE_PEMORO), unsigned(Sub::SPEAK_ACTIVE_STRING_SEPARATE));

    // With a halfHitWidth of 40, "move left" shifts the mascot by -40 points in 0.625 s from
    // wherever it stands.
    const auto walk = [pemoro](float direction) {
        pemoro->getAnimation()->run(easeInOut(moveBy(0.625f, {direction * pemoro->halfHitWidth, 0}), 2));
    };
    controlEvents["tension up"] = [pemoro] { pemoro->tensionUp(); };
    actionEvents["move left"] = [walk] { walk(-1); };
    actionEvents["move right"] = [walk] { walk(1); };
    // Does nothing, but without an entry the event would be logged as a failure.
    actionEvents["open close helmet"] = [] {};
    runOnAction("read word separate", Sub::SPEAK_ACTIVE_STRING_SEPARATE);
    runOnAction("read word continuous", Sub::SPEAK_ACTIVE_STRING_CONTINUOUS);
}

Sprite* GameScene::addMascotShadow(int z) {
    return addAt(actor->getAnimation(), Sprite::create("common/pemoro_shadow.png"), {}, z);
}

void GameScene::runOnAction(const std::string& eventName, Sub subAction) {
    actionEvents[eventName] = [this, subAction] { actor->runSubAction(subAction); };
}

void GameScene::actorCustomEvent(const TrackEntry&, const SkeletonEvent& event) {
    const std::string& command = event.stringValue;
    if (event.name == "voice") {
        actor->voiceEventHandler(command.c_str());
    } else if (event.name == "sound") {
        soundEventHandler(command.c_str());
    } else if (event.name == "control event" || event.name == "action") {
        const EventHandlers& handlers = event.name == "action" ? actionEvents : controlEvents;
        handlers.contains(command) ? handlers.at(command)() : logFailure();
    }
}

void GameScene::stepWithMascot(const std::function<void()>& step) {
    // Cleared first, so that the flag found afterwards tells whether this step gave the mascot
    // something to do.
    actor->setIsBusy(false);
    step();
    if (!actor->getIsBusy())
        actor->runMainAction(idleAction);
}

void GameScene::listenForTaps(std::function<void(Vec2)> answer) {
    setTouchListener({.onBegan = [this, answer](const Touch& touch) {
        if (CommonUtils::getInstance()->getElapsedTime() < shortestTapInterval)
            return true;
        if (isAnswerEnabled)
            answer(touch.location);
        // One tap can do both, and the answer, running first, may change whether the mascot still
        // reacts.
        touchMascot(touch.location);
        return true;
    }});
}

bool GameScene::touchMascot(Vec2 location) {
    // Measured in the mascot's own space, so that the hit box and the balloon go wherever it is carried or scaled.
    Node* mascot = actor->getAnimation();
    // Going to node space undoes the scale, and adding the position gives checkHit a point around
    // the mascot's place in its parent. For a mascot at (300, 100) scaled by 2, a touch 40 points
    // to its right becomes (20, 0) and then (320, 100).
    if (!enableTouchPemoro || !actor->checkHit(mascot->getPosition() + mascot->convertToNodeSpace(location)))
        return false;
    actor->runSubAction(mascotTapReaction);
    const Vec2 beside = mascot->convertToWorldSpace({1.1f * actor->hitWidth, 0.9f * actor->hitHeight});
    Sprite* balloon =
        addAt(this, Sprite::create("common/pemoro_balloon.png"), convertToNodeSpace(beside), mascotBalloonZ);
    // Both actions start together, and the balloon is removed after 0.4 s, when it has risen 0.4
    // of the hit height.
    balloon->run(moveBy(0.5f, {0, 0.5f * actor->hitHeight}));
    balloon->run(sequence(fadeOut(0.4f), removeSelf()));
    return true;
}

void GameScene::openAnswering() {
    isAnswerEnabled = answerItemManager->getIsAnswerItemExist() && !answerItemManager->getIsAnswered();
}

void GameScene::closeAnsweringOnHit() {
    isAnswerEnabled = false;
    actor->runSubAction(Sub::FACE_SURPRISED);
    // Halts a walk begun by "move left" or "move right" where it is.
    actor->getAnimation()->stopAllActions();
}
