/*
 * Builds the timed actions. Each factory stores its arguments in a planner; Tween::start calls
 * that with the node to get a motion, and Tween::advance feeds the motion its share of the way,
 * bent by an easing curve if one is set. Moves and jumps apply differences, while scale, rotation
 * and opacity are written outright, so of two such tweens at once the later write wins.
 */
#include "engine/actions/Actions.h"
#include "engine/core/Easing.h"

#include <algorithm>

namespace engine {
namespace {

Tween* tween(float seconds, Tween::Planner planner) { return autoreleased<Tween>(seconds, std::move(planner)); }

/// Applies only the change since its last step, which leaves room for other moves of the same node.
template <class Path>
Tween::Motion displace(Node& node, Path offsetAt) {
    // With a distance of 100, shares of 0.25 and 0.6 move the node by 25 and then 35.
    return [&node, offsetAt, applied = Vec2()](float share) mutable {
        const Vec2 offset = offsetAt(share);
        node.setPosition(node.getPosition() + (offset - std::exchange(applied, offset)));
    };
}

Tween::Motion slide(Node& node, Vec2 distance) {
    return displace(node, [distance](float share) { return distance * share; });
}

Tween::Motion turn(Node& node, float degrees) {
    return [&node, degrees, from = node.getRotation()](float share) { node.setRotation(from + degrees * share); };
}

} // namespace

// There is room for one curve: a second easing replaces the first.
Tween* Tween::withEasing(std::function<float(float)> curve) {
    easing = std::move(curve);
    return this;
}

void Tween::start(Node& node) {
    elapsed = 0;
    motion = planner ? planner(node) : nullptr;
}

std::optional<double> Tween::advance(ActionRun&, double seconds) {
    elapsed += seconds;
    const bool isUnderWay = elapsed < duration;
    if (motion) {
        // The last step skips both the division and the curve, so a zero duration works and the
        // motion ends on exactly 1.
        const float progress = isUnderWay ? static_cast<float>(elapsed / duration) : 1;
        motion(easing && isUnderWay ? easing(progress) : progress);
    }
    // A tween of 1 second that stands at 0.9 and gets 0.3 more returns 0.2 for the next step.
    return isUnderWay ? std::nullopt : std::optional(std::min(seconds, elapsed - duration));
}

Tween* delay(float seconds) { return tween(seconds, nullptr); }

Tween* moveBy(float seconds, Vec2 distance) {
    return tween(seconds, [=](Node& node) { return slide(node, distance); });
}

Tween* moveTo(float seconds, Vec2 target) {
    return tween(seconds, [=](Node& node) { return slide(node, target - node.getPosition()); });
}

Tween* jumpBy(float seconds, Vec2 distance, float height, int jumps) {
    const auto offsetAt = [=](float share) {
        // With 2 jumps, share 0.25 gives hop 0.5 and so the full height; at share 1 hop is 0
        // again, which lands the node.
        const float hop = glm::fract(share * jumps);
        return distance * share + Vec2(0, 4 * height * hop * (1 - hop));
    };
    return tween(seconds, [=](Node& node) { return displace(node, offsetAt); });
}

Tween* scaleTo(float seconds, float scale) { return scaleTo(seconds, scale, scale); }

Tween* scaleTo(float seconds, float scaleX, float scaleY) {
    return tween(seconds, [=](Node& node) {
        return [=, &node, from = node.getScale()](float share) {
            node.setScale(std::lerp(from.x, scaleX, share), std::lerp(from.y, scaleY, share));
        };
    });
}

Tween* rotateBy(float seconds, float degrees) {
    return tween(seconds, [=](Node& node) { return turn(node, degrees); });
}

Tween* rotateTo(float seconds, float degrees) {
    return tween(seconds, [=](Node& node) {
        const float wholeWay = degrees - node.getRotation();
        // From 350 to 10 the way is -340, which remainder turns into 20. A target of exactly 360
        // still takes the short way, so from 0 nothing turns.
        return turn(node, std::abs(degrees) > 360 ? wholeWay : std::remainder(wholeWay, 360.0f));
    });
}

Tween* fadeTo(float seconds, std::uint8_t opacity) {
    return tween(seconds, [=](Node& node) {
        return [=, &node, from = float(node.getOpacity())](float share) {
            // A curve can overshoot: from 0 to 255, a share of 1.1 gives 280.5, which is cut to
            // 255.
            node.setOpacity(std::lround(std::clamp(std::lerp(from, float(opacity), share), 0.0f, 255.0f)));
        };
    });
}

Tween* easeIn(Tween* tween, float rate) {
    return tween->withEasing([rate](float progress) { return easing::in(progress, rate); });
}

Tween* easeOut(Tween* tween, float rate) {
    return tween->withEasing([rate](float progress) { return easing::out(progress, rate); });
}

Tween* easeInOut(Tween* tween, float rate) {
    return tween->withEasing([rate](float progress) { return easing::inOut(progress, rate); });
}

Tween* easeBackIn(Tween* tween) { return tween->withEasing(easing::backIn); }

Tween* easeBackOut(Tween* tween) { return tween->withEasing(easing::backOut); }

} // namespace engine
