#include "games/CoasterGameScene.h"
#include "services/CommonUtils.h"

namespace {

constexpr int stepsPerRattle = 4;

/// The waypoints of the cart that stands on `firstPoint` of the path.
std::vector<Waypoint> waypointsOfRun(const Course& path, const std::vector<RunStep>& steps, int firstPoint, float hop) {
    std::vector<Waypoint> waypoints;
    waypoints.reserve(steps.size());
    for (int point = firstPoint; const RunStep& step : steps) {
        waypoints.push_back({placeOf(path[point]), slopeAt(path, point), step.seconds, step.isBraked ? hop : 0});
        ++point;
    }
    return waypoints;
}

} // namespace

void CoasterGameScene::runNextCourse() {
    drawCourseSegment(nextCourse);
    startWheels();
    const Course path = getRunPath();
    const int leadPoint = getTrainLength();
    const std::vector<RunStep> steps = planRun(path, leadPoint);

    const float hop = 0.2f * leadCart->getContentSize().height;
    for (int point = leadPoint; CoasterCart * cart : getTrain()) {
        cart->run(rideThrough(waypointsOfRun(path, steps, point, hop)));
        point -= pointsBetweenCarts;
    }
    cameraAnchor->run(rideAbove(waypointsOfRun(path, steps, leadPoint, 0), courseOrigin));
    leadCart->run(sequence(makeRunEvents(path, steps), call([this] { finishRun(); })));

    const int numSteps = static_cast<int>(steps.size());
    if (const bool halts = leadPoint + numSteps + 1 < std::ssize(path); halts)
        trainPointIndex += numSteps - leadPoint - 1 - static_cast<int>(currentCourse.size());
}

/// From the last cart to the end of the next course.
Course CoasterGameScene::getRunPath() const {
    Course path(currentCourse.begin() + std::max(trainPointIndex - getTrainLength(), 0), currentCourse.end());
    path.insert(path.end(), nextCourse.begin() + 1, nextCourse.end());
    return path;
}

/// What happens on the way. It goes by the point that the last cart is heading for.
Action* CoasterGameScene::makeRunEvents(const Course& path, const std::vector<RunStep>& steps) {
    std::vector<Action*> events;
    bool isInGap = false;
    for (std::size_t step = 0; step < steps.size(); ++step) {
        isInGap = isGapAfter(path[step], isInGap);
        if (step % stepsPerRattle == 0 && !isInGap)
            events.push_back(call([this] { playRattle(); }));
        if (const CourseEvent event = path[step].event; event != CourseEvent::NONE)
            events.push_back(call([this, event] { actOnCourseEvent(event); }));
        if (steps[step].isBraked && courseStage != CourseStage::FALL)
            events.push_back(call([] { CommonUtils::getInstance()->playSound("cart_brake", SoundType::EFFECT); }));
        events.push_back(delay(steps[step].seconds));
    }
    return sequenceOf(events);
}

void CoasterGameScene::actOnCourseEvent(CourseEvent event) {
    switch (event) {
    case CourseEvent::RUN_END: return updateGameState();
    case CourseEvent::RIDE_POSE: return actor->runMainAction(Main::RIDE_POSE_REQUEST);
    case CourseEvent::SCREAM: return actor->runSubAction(Sub::SCREAM);
    case CourseEvent::FALL_SCREAM:
        actor->runSubAction(Sub::FALL_SCREAM);
        return CommonUtils::getInstance()->playSound("scream", SoundType::EFFECT);
    case CourseEvent::STOP:
        stopAllActions();
        cameraAnchor->stopAllActions();
        // The anchor has already moved in this frame, and the background with it.
        setPosition(winSize.center() - cameraAnchor->getPosition());
        viewStopped = true;
        return;
    default: return;
    }
}

void CoasterGameScene::playRattle() const {
    if (!viewStopped)
        CommonUtils::getInstance()->playSound("coaster_run", SoundType::EFFECT_THROTTLED);
}

void CoasterGameScene::startWheels() {
    for (CoasterCart* cart : getTrain())
        cart->wiggleWheels();
}

void CoasterGameScene::finishRun() {
    for (CoasterCart* cart : getTrain())
        cart->stopWheels();
    updateGameState();
}
