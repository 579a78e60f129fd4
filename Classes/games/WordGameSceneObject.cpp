/*
 * Handles the thing that the word names: where it stands, what its animation events set off and
 * how it returns in the review. Events arrive in ansActorCustomEvent and are passed on by name,
 * mostly to handleWordObjectAction, which dresses the mascot or controls particles. Smoke is kept
 * in a member because later events have to reach it, while the box particles are started and then
 * left alone.
 */
#include "games/WordGameScene.h"
#include "services/CommonUtils.h"
#include "services/Widgets.h"

namespace {

// The keys are the exact strings that the animations send. An action that is neither here nor in
// handleWordObjectAction is logged as a failure.
const std::map<std::string, PemoroSubActionType> accessoryByAction{
    {"attach glasses", PemoroSubActionType::ATTACH_GLASSES},
    {"attach moustache", PemoroSubActionType::ATTACH_MOUSTACHE},
    {"attach hat", PemoroSubActionType::ATTACH_HAT},
    {"attach necktie", PemoroSubActionType::ATTACH_NECKTIE},
    {"attach shoes", PemoroSubActionType::ATTACH_SHOES},
    {"attach guitar", PemoroSubActionType::ATTACH_GUITAR},
    {"attach bow", PemoroSubActionType::ATTACH_BOW},
    {"attach eyebrow", PemoroSubActionType::ATTACH_EYEBROW},
    {"attach nose", PemoroSubActionType::ATTACH_NOSE},
};

constexpr float hurriedSmokeSpeed = 700;
/// Gone before the review brings the next thing.
constexpr float secondsOfReviewSmoke = 2;
constexpr float secondsToDriftAway = 2;

// Keeps the pointer it is given, so it still stops the same particles if smokeParticle is set to
// others before it runs.
Action* stopEmitting(ParticleSystem* particles) {
    return call([particles] { particles->stop(); });
}

} // namespace

void WordGameScene::addWordObject() {
    setAnswerActor(AnswerActor::create());
    addChild(answerActor->getAnimation());
    // Forwards the events to the scene, because they also affect the mascot and the particles.
    answerActor->getAnimation()->setEventListener(
        [this](auto& entry, auto& event) { ansActorCustomEvent(entry, event); });
    const Vec2 mascot = actor->getAnimation()->getPosition();
    // Measured in mascot sizes, so the distance follows them. With a mascot at x 200 and a hit
    // width of 100, the object stands at 200 + 390 = 590.
    answerActor->setAbsolutePosition(mascot.x + 3.9f * actor->hitWidth, mascot.y + 0.27f * actor->hitHeight);
    answerActor->runSubAction(AnsActorSubActionType::HIDE);
    actor->setActiveAnswerActor(answerActor);
}

// Only "action" and "sound" are handled. An unknown sound is logged, while events with other names
// are ignored.
void WordGameScene::ansActorCustomEvent(const TrackEntry&, const SkeletonEvent& event) {
    if (event.name == "action")
        handleWordObjectAction(event.stringValue);
    else if (event.name == "sound" && event.stringValue == "fly away")
        CommonUtils::getInstance()->playSound("fly_away", SoundType::EFFECT);
    else if (event.name == "sound")
        logFailure();
}

void WordGameScene::handleWordObjectAction(const std::string& action) {
    if (accessoryByAction.contains(action)) {
        actor->runSubAction(accessoryByAction.at(action));
    } else if (action == "clear sub track") {
        answerActor->clearSubTrack();
    } else if (action == "add box particle") {
        addParticlesAtWordObject("particles/box_particle.plist", winSize.at(0, 0.08f));
    } else if (action == "add smoke particle") {
        // A repeated event does not start a second stream while smokeParticle is set.
        if (!smokeParticle)
            addSmoke();
    } else if (action == "speed up smoke particle") {
        if (smokeParticle)
            smokeParticle->setSpeed(hurriedSmokeSpeed);
    } else if (action == "remove smoke particle") {
        endSmoke();
    } else {
        logFailure();
    }
}

void WordGameScene::reviewWordObject(AnswerActorType type) {
    // The type comes before the action, so that the idle animation is the one of the thing under
    // review.
    answerActor->changeActorType(type);
    answerActor->runMainAction(AnsActorMainActionType::IDLE);
    answerActor->getAnimation()->run(scaleTo(0.6f, 1));
    if (type == AnswerActorType::SMOKE) {
        addSmoke();
        // Waits first, then stops and removes the smoke in one go, unlike endSmoke, which leaves
        // time for it to drift.
        smokeParticle->run(sequence(delay(secondsOfReviewSmoke), stopEmitting(smokeParticle), removeSelf()));
    }
}

ParticleSystem* WordGameScene::addParticlesAtWordObject(const std::string& file, Vec2 offset) {
    auto* particles = addAt(this, ParticleSystem::create(file), answerActor->getAnimation()->getPosition() + offset);
    // Lets a burst that nobody stops, like that of the box, clean up after itself.
    particles->setRemovesWhenFinished(true);
    return particles;
}

void WordGameScene::addSmoke() { setSmokeParticle(addParticlesAtWordObject("particles/smoke_particle.plist")); }

void WordGameScene::endSmoke() {
    // Stops new particles first and removes the node 2 seconds later, so those already in the air
    // do not vanish at once.
    if (ParticleSystem* smoke = smokeParticle)
        smoke->run(sequence(stopEmitting(smoke), delay(secondsToDriftAway), removeSelf()));
}
