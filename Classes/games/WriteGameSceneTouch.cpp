#include "answers/WriteAnswerItem.h"
#include "games/WriteGameScene.h"
#include "services/CommonUtils.h"

#include <algorithm>

namespace {

constexpr double shortestTouchInterval = 0.2;
/// In points; well under the spacing of the balloons.
constexpr float longestTracingStep = 12;
/// Long enough for the mascot to say its name.
constexpr double mascotRestSeconds = 1;

} // namespace

void WriteGameScene::listenForFingers() {
    const auto press = [this](const Touch& touch) {
        isStrokeEnabledByFinger[touch.id] = true;
        if (CommonUtils::getInstance()->getElapsedTime() >= shortestTouchInterval) {
            mascotRestsUntil = 0; // a tap is always answered
            processTouch(touch);
        }
        return true;
    };
    const auto move = [this](const Touch& touch) { processTouch(touch); };
    const auto lift = [this](const Touch& touch) { isStrokeEnabledByFinger.erase(touch.id); };
    setTouchListener({.onBegan = press, .onMoved = move, .onEnded = lift, .onCancelled = lift});
}

bool WriteGameScene::getIsStrokeEnabled() const {
    return std::ranges::all_of(isStrokeEnabledByFinger, [](const auto& finger) { return finger.second; });
}

void WriteGameScene::setIsStrokeEnabled(bool isEnabled) {
    for (auto& finger : isStrokeEnabledByFinger)
        finger.second = isEnabled;
}

void WriteGameScene::processTouch(const Touch& touch) {
    // A fast finger passes several balloons between two samples, and has skipped none of them.
    const float way = glm::distance(touch.previousLocation, touch.location);
    const int steps = 1 + static_cast<int>(way / longestTracingStep);
    for (int done = 1; done <= steps && isAnswerEnabled && isStrokeEnabledByFinger[touch.id]; ++done)
        traceAt(glm::mix(touch.previousLocation, touch.location, float(done) / steps));

    if (Clock::now() >= mascotRestsUntil && touchMascot(touch.location))
        mascotRestsUntil = Clock::now() + mascotRestSeconds;
}

void WriteGameScene::traceAt(Vec2 point) {
    if (answerItemManager->checkHit(point))
        closeAnsweringOnHit();
    auto* item = static_cast<WriteAnswerItem*>(answerItemManager->getCorrectAnswerItem());
    if (!item || !item->getIsStrokeFinished())
        return;
    item->setIsStrokeFinished(false);
    setIsStrokeEnabled(false); // as with a pen, the next stroke needs a new touch
}
