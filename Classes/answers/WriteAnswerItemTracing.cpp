/*
 * Decides which balloons of the active stroke a touch may pop, and pops them. checkHit only
 * collects candidates in hitQueue; nothing changes on screen until onHit empties that queue.
 * Whether a balloon is still to be popped is read from its opacity, so hiding one also moves the
 * turn to the next. A pop out of turn marks the letter wrong for good as far as this code goes,
 * and finishing the last stroke marks it answered.
 */
#include "answers/WriteAnswerItem.h"
#include "services/CommonUtils.h"
#include "services/Widgets.h"

#include <algorithm>

namespace {

constexpr int retraceTag = 1;
constexpr float blockingWidths = 3;
constexpr int cloudZ = -10;

void restartAt(ParticleSystem* particles, Vec2 position) {
    particles->setPosition(position);
    particles->restart();
}

} // namespace

int WriteAnswerItem::getNextIndexInStroke() const {
    int index = 0;
    while (index < getActiveStrokeLength() && !isLive(index))
        ++index;
    return index;
}

Vec2 WriteAnswerItem::getWorldPosition(int index) const {
    return convertToWorldSpace(getElement(activeStroke, index)->getPosition());
}

bool WriteAnswerItem::checkHit(Vec2 point) {
    if (strokeElements.empty())
        return false;
    // A touch counts within one full width of a balloon's position; the first balloon's size
    // serves for all of them.
    const float reach = strokeElements.front()->getContentSize().width;
    for (int index = 0; index < getActiveStrokeLength(); ++index) {
        if (!isLive(index) || glm::distance(getWorldPosition(index), point) >= reach || mustWait(index))
            continue;
        // The live balloon just before a touched one goes with it and is queued first, so that it
        // pops in its turn. If 3 is next and 4 is touched and need not wait, 3 and then 4 pop,
        // both in order.
        if (index > 0 && isLive(index - 1))
            queueHit(index - 1);
        queueHit(index);
    }
    return !hitQueue.empty();
}

/// Where a stroke passes close to itself, the finger cannot help touching balloons whose turn is yet to come.
bool WriteAnswerItem::mustWait(int index) const {
    // The first traceTolerance + 1 balloons never wait, even when they carry retraceTag: with a
    // tolerance of 2 these are 0, 1 and 2.
    const int next = getNextIndexInStroke();
    if (index == next || index <= traceTolerance)
        return false;
    const Sprite* element = getElement(activeStroke, index);
    if (element->getTag() == retraceTag)
        return true;
    // With a tolerance of 2, balloon 7 is compared with 0 to 4 only, so 5 and 6 may still be live
    // without holding it back.
    const float blockingDistance = blockingWidths * element->getContentSize().width;
    for (int earlier = 0; earlier < index - traceTolerance; ++earlier) {
        // The balloon just popped blocks too: the finger is still there, as at the waist of B.
        const bool blocks = isLive(earlier) || earlier == next - 1;
        if (blocks && glm::distance(getWorldPosition(earlier), getWorldPosition(index)) < blockingDistance)
            return true;
    }
    return false;
}

void WriteAnswerItem::queueHit(int index) {
    Sprite* element = getElement(activeStroke, index);
    // A balloon can be touched itself and also come along with the one after it. Popped twice, it
    // would no longer be next the second time and would mark the letter wrong.
    if (!std::ranges::count(hitQueue, element, &Retained<Sprite>::get))
        hitQueue.emplace_back(element);
}

void WriteAnswerItem::onHit(int) {
    // The indexes count within the active stroke, so the whole queue is popped before the stroke
    // can advance.
    for (const Sprite* element : std::exchange(hitQueue, {}))
        pop(getElementIndexInStroke(element));
    if (!isActiveStrokeFinished())
        return;
    isStrokeFinished = true;
    if (activeStroke == numStroke - 1)
        isAnswered = true;
    else
        incrementActiveStroke();
}

void WriteAnswerItem::pop(int index) {
    const Vec2 place = getElement(activeStroke, index)->getPosition();
    // Asked before hideElement, which makes a later balloon the next one.
    const bool isInOrder = index == getNextIndexInStroke();
    if (isInOrder) {
        restartAt(balloonParticles[popParticleIndex], place);
        restartAt(blastParticles[popParticleIndex], place);
        popParticleIndex = (popParticleIndex + 1) % poolSize;
    } else {
        restartAt(failParticles[failParticleIndex], place);
        failParticleIndex = (failParticleIndex + 1) % poolSize;
        isTracedInOrder = false;
    }
    CommonUtils::getInstance()->playSound(isInOrder ? "balloon_pop_normal" : "balloon_pop_fail",
                                          SoundType::EFFECT_THROTTLED);

    // The clouds stay until the item goes, and so write the letter in the sky.
    const char* cloud =
        CommonUtils::isTablet() ? "particles/cloud_particle_tablet.plist" : "particles/cloud_particle.plist";
    addAt(this, ParticleSystem::create(cloud), place, cloudZ)->setScale(isInOrder ? 1 : 0.5f);
    hideElement(activeStroke, index);
    if (index == 0)
        hideStrokeStartArrow();
}
