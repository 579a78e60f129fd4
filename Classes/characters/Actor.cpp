/*
 * Loads a mascot's skeleton and particles, and hands out the tracks on which its actions play.
 * loadSkeleton must run before the rest: loadParticles hangs its effects on the skeleton, and
 * checkHit uses the size worked out there. The track cursor, tap count and tension level last from
 * one action to the next.
 */
#include "characters/Actor.h"

namespace {

ParticleSystem* addIdleParticles(Node* parent, const std::string& file, Vec2 position, int zOrder) {
    ParticleSystem* particles = ParticleSystem::create(file);
    // Stopped at once, so that the effect waits in place until it is started.
    particles->stop();
    particles->setPosition(position);
    parent->addChild(particles, zOrder);
    return particles;
}

} // namespace

void Actor::loadSkeleton(const std::string& name, double windowShare, Size body) {
    // In a window 1024 high, a share of 0.5 and a body of 400 by 800 give a hit box of 256 by 512
    // and a skeleton scale of 0.64.
    hitHeight = static_cast<float>(Director::getInstance()->getWinSize().height * windowShare);
    hitWidth = hitHeight * body.width / body.height;
    const std::string path = "animations/" + name;
    setAnimation(Skeleton::create(path + ".json", path + ".atlas", hitHeight / body.height));
}

void Actor::loadParticles() {
    const Size window = Director::getInstance()->getWinSize();
    setCorrectParticle(addIdleParticles(animation, "particles/correct.plist", window.at(0, 0.35f), -1));
    setTensionUpParticle(addIdleParticles(animation, "particles/tension_up.plist", {0, 0}, 1));
}

void Actor::initializeAction(bool attachment, bool drawOrder, bool rotateTranslation) {
    if (attachment)
        queue("SF initialize attachment");
    if (drawOrder)
        queue("SF initialize draw order");
    if (rotateTranslation)
        queue("SF initialize rotate_translation");
}

void Actor::clearSubTracks() {
    // Runs from 1 to 16, so the coaster tracks and the pronounce scale are cleared as well as the
    // sub tracks.
    for (int track = FIRST_SUB_TRACK; track < MOUTH_TRACK; ++track)
        animation->clearTrack(track);
}

int Actor::takeSubTrack() {
    // Gives 1 to 12 and then 1 again, so a thirteenth action takes the track of the first.
    return std::exchange(subTrackCursor, subTrackCursor == LAST_SUB_TRACK ? FIRST_SUB_TRACK : subTrackCursor + 1);
}

void Actor::showTappedFace(int track) {
    // The count is tested before it rises: 0 and 1 show the first face, 2 the second.
    play(track, pemoroCount++ % 3 == 2 ? "SF face pemoro 02" : "SF face pemoro 01");
}

void Actor::setPosition(float fx, float fy) {
    animation->setPosition(Director::getInstance()->getWinSize().at(fx, fy));
}

bool Actor::checkHit(Vec2 point) const {
    return Rect{animation->getPosition() - Vec2(hitWidth / 2, 0), {hitWidth, hitHeight}}.contains(point);
}

void Actor::incrementTensionLevel() {
    if (tensionLevel < TensionLevel::TENSION_01 || tensionLevel > TensionLevel::TENSION_05)
        logFailure();
    else if (tensionLevel != TensionLevel::TENSION_05)
        tensionLevel = static_cast<TensionLevel>(static_cast<int>(tensionLevel) + 1);
}
