/*
 * Builds the balloon scene and gives the mascot its voice. Letters to be said go through a queue:
 * an event or a tap adds one, and it is spoken at once if the mascot is silent, or else by a later
 * frame's update. That same update redraws the strings. The game stands still in its initial state
 * until the entering transition has finished.
 */
#include "games/FlyGameScene.h"

#include "services/CommonUtils.h"
#include "services/Motions.h"
#include "services/Widgets.h"

#include <mutex>

namespace {

/// Guards the mascot's active string and its voice.
std::mutex actorVoiceMutex;

} // namespace

bool FlyGameScene::init(void* param) {
    identify(game_serial_id::FLY_GAME, "FlyGameScene", "Fly with Balloons Game");
    if (!GameScene::init(param))
        return false;
    // The sky comes first because everything below is placed in the background's space.
    addSky();
    addAnswerItemManager(background, BALLOONS_Z);
    answerItemManager->flyItemSpawnPos = getLapPoint();
    answerItemManager->flyItemTargetNode = background;
    addFlyingMascot();
    handleMascotEvents();
    setUpLevels(GameLevel::LEVEL_7, GameLevel::LEVEL_7, GameLevel::LEVEL_7);
    setBgmNames({"write_game_bgm"});
    // The objects must exist before the clouds, which are placed at a distance from the next
    // object.
    addBackgroundObjects();
    addBackgroundClouds();
    CommonUtils::getInstance()->preloadAudioFiles(SceneId::FLY_GAME);
    listenForTaps([this](Vec2 location) { popBalloonAt(location); });
    // The node sits at the background's origin, so the positions of the background's children
    // serve directly as line ends.
    setDrawNode(addAt(background, DrawNode::create(), {}, STRINGS_Z));
    scheduleUpdate();
    return true;
}

void FlyGameScene::addFlyingMascot() {
    addMascot(PemoroFlying::create(), background, MASCOT_Z, unsigned(Sub::FACE_PEMORO),
              unsigned(Sub::SPEAK_ACTIVE_STRING_SEPARATE));
    Node* mascot = actor->getAnimation();
    mascot->setPosition(getSeatPoint() - Vec2(0, 2.5f * actor->hitHeight)); // the introduction lifts it that far
    mascot->setScale(CommonUtils::isTablet() ? 0.8f : 1);
    mascot->run(rockForever(1.8f, 4));
    // Sideways and upward drifts of unequal duration keep the mascot from swaying along one
    // straight line.
    mascot->run(driftForever(1.5f, {0.1f * actor->hitWidth, 0}));
    mascot->run(driftForever(2, {0, 0.1f * actor->hitHeight}));

    setDamageSmokeParticle(ParticleSystem::create("particles/damage_smoke.plist"));
    addAt(mascot, damageSmokeParticle.get(), {0, 0.2f * actor->hitHeight}, -1)->setVisible(false);
}

void FlyGameScene::handleMascotEvents() {
    // A balloon may pop in the middle of a question, so each letter is chosen only at the moment it is said.
    actionEvents["read question letter"] = [this] {
        sayLetter(getWantedLetter());
        // Taps count once the letter is asked for, unless the question was decided in the
        // meantime.
        isAnswerEnabled = !isQuestionDecided();
    };
    actionEvents["read hit letter"] = [this] { sayLetter(answerItemManager->getHitAnswerItem()->answerString); };

    const auto burstCloud = [this](float height) {
        addBurst(actor->getAnimation(), "particles/hit_particle_blast_cloud.plist", {0, height * actor->hitHeight});
    };
    // The handlers outlive this function, so they hold copies of the local lambda.
    controlEvents["add cloud particle"] = [burstCloud] { burstCloud(0.7f); };
    controlEvents["add cloud particle body"] = [burstCloud] { burstCloud(0.2f); };
}

void FlyGameScene::sayLetter(const std::string& letter) {
    lettersToSay.push(letter);
    sayNextLetterIfSilent();
}

void FlyGameScene::sayNextLetterIfSilent() {
    // A letter stays queued while the mascot speaks, so quick pops are read one after another
    // instead of cutting each other off.
    if (lettersToSay.empty() || actor->isSpeaking())
        return;
    const std::lock_guard lock(actorVoiceMutex);
    actor->setActiveString(lettersToSay.front());
    actor->runSubAction(Sub::SPEAK_ACTIVE_STRING_SEPARATE);
    lettersToSay.pop();
}

void FlyGameScene::update(float) {
    drawStringLines();
    sayNextLetterIfSilent();
}

void FlyGameScene::actorCustomEvent(const TrackEntry& entry, const SkeletonEvent& event) {
    // Only the voice event takes the lock. The mutex is not recursive, so nothing called under it
    // may reach sayNextLetterIfSilent on the same thread.
    std::unique_lock lock(actorVoiceMutex, std::defer_lock);
    if (event.name == "voice")
        lock.lock();
    GameScene::actorCustomEvent(entry, event);
}

void FlyGameScene::onEnterTransitionDidFinish() {
    GameScene::onEnterTransitionDidFinish();
    // Until now step() has kept returning NONE.
    gameState = GameState::INTRODUCTION;
    actor->runMainAction(Main::DUMMY);
}
