/*
 * Times a train's run along a course and carries nodes through it. planRun follows the leading
 * cart and derives each step's duration from how far the train has dropped below the path's first
 * point. Waypoints given to rideThrough or rideAbove become one action, which interpolates from
 * where the node stood at the start of each leg.
 */
#include "games/CoasterRide.h"

#include <algorithm>

namespace {

constexpr float levelSpeed = 8, speedPerRootOfDrop = 0.7f, lowestSpeed = 0.5f;
constexpr float stepLength = 0.8f; // in the unit that makes length / speed seconds
constexpr int firstBrakeDivisor = 3, lastBrakeDivisor = 7;

// A drop of 100 gives 8 + 0.7 * 10 = 15 and a climb of 100 gives 1. A climb of 400 would give -6,
// so the lower bound keeps planRun's divisor positive.
float speedAfterDrop(float drop) {
    return std::max(levelSpeed + speedPerRootOfDrop * std::copysign(std::sqrt(std::abs(drop)), drop), lowestSpeed);
}

class Ride : public Action {
public:
    explicit Ride(std::vector<Waypoint> waypoints) : waypoints(std::move(waypoints)) {}

    void start(Node& node) override {
        next = 0;
        elapsed = 0;
        setOutFrom(node);
    }

    std::optional<double> advance(ActionRun& run, double seconds) override {
        // Time left over from one leg counts towards the next: with legs of 0.1 and 0.2 seconds, a
        // first call with 0.15 ends a quarter into the second. A leg of zero seconds is passed
        // before any division.
        for (elapsed += seconds; next < waypoints.size(); ++next) {
            const Waypoint& target = waypoints[next];
            if (elapsed < target.seconds) {
                approach(*run.node, target, static_cast<float>(elapsed / target.seconds));
                return std::nullopt;
            }
            elapsed -= target.seconds;
            run.node->setPosition(target.place);
            run.node->setRotation(target.rotation);
            setOutFrom(*run.node);
        }
        return elapsed;
    }

private:
    void setOutFrom(const Node& node) {
        fromPlace = node.getPosition();
        fromRotation = node.getRotation();
    }

    void approach(Node& node, const Waypoint& target, float share) const {
        // The lift peaks at share 0.25 and is zero again from 0.5 on.
        const float lift = target.hop * std::max(1 - std::abs(4 * share - 1), 0.0f);
        node.setPosition(glm::mix(fromPlace, target.place, share) + Vec2(0, lift));
        // Turns the shorter way: from 10 to 350 degrees by -20, not 340. The exact 350 is set on
        // arrival.
        node.setRotation(fromRotation + share * std::remainder(target.rotation - fromRotation, 360.0f));
    }

    std::vector<Waypoint> waypoints;
    std::size_t next = 0;
    double elapsed = 0;
    Vec2 fromPlace;
    float fromRotation = 0;
};

} // namespace

float slopeAt(const Course& course, int index) {
    // The course needs two points or more, as the unsigned subtraction would wrap below that.
    const std::size_t from = std::min<std::size_t>(index, course.size() - 2);
    const Vec2 step = placeOf(course[from + 1]) - placeOf(course[from]);
    return -glm::degrees(std::atan2(step.y, step.x));
}

bool isGapAfter(const CoursePoint& point, bool isGapBefore) {
    return point.event == CourseEvent::RAIL_GAP_BEGIN || (isGapBefore && point.event != CourseEvent::RAIL_GAP_END);
}

std::vector<RunStep> planRun(const Course& path, int leadPoint) {
    std::vector<RunStep> steps;
    float speed = 0;
    int brakeDivisor = 0; // 0 until the train brakes
    for (int target = leadPoint; target + 1 < std::ssize(path) && brakeDivisor <= lastBrakeDivisor; ++target) {
        const bool startsBraking = path[target].event == CourseEvent::BRAKE;
        if (startsBraking || brakeDivisor == 0)
            speed = speedAfterDrop(path.front().y - path[target].y);
        if (startsBraking)
            brakeDivisor = firstBrakeDivisor;
        const bool isBraked = brakeDivisor > 0;
        // The speed stays frozen while the divisor grows from 3 to 7, so braking at speed 8 takes
        // five steps of 0.3, 0.4, 0.5, 0.6 and 0.7 seconds.
        steps.push_back({stepLength / (isBraked ? speed / brakeDivisor++ : speed), isBraked});
        logDebug("duration:%f", steps.back().seconds);
    }
    return steps;
}

Action* rideThrough(std::vector<Waypoint> waypoints) { return autoreleased<Ride>(std::move(waypoints)); }

Action* rideAbove(std::vector<Waypoint> waypoints, Vec2 offset) {
    for (Waypoint& waypoint : waypoints)
        waypoint = {waypoint.place + offset, 0, waypoint.seconds};
    return rideThrough(std::move(waypoints));
}
