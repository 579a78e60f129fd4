#pragma once

#include "engine/scene/Node.h"

/// Motion reads as a sentence:
///     card->run(sequence(delay(1.2f), easeBackIn(moveTo(0.5f, aboveScreen)), call([this] { finish(); })));
/// Every function returns an autoreleased action. Times are seconds, angles degrees clockwise.
namespace engine {

/// Calls a function. It keeps no state, so one that is retained can be run again and again.
class CallAction : public Action {
public:
    explicit CallAction(std::function<void()> function) : function(std::move(function)) {}
    std::optional<double> advance(ActionRun& run, double seconds) override;

private:
    std::function<void()> function;
};

/// Changes its node smoothly over a fixed time.
class Tween : public Action {
public:
    /// Puts the node at a share of the way: 0 at the start, 1 at the end.
    using Motion = std::function<void(float share)>;
    /// Plans the motion from the state in which the node is when the action starts.
    using Planner = std::function<Motion(Node&)>;

    Tween(float seconds, Planner planner) : duration(seconds), planner(std::move(planner)) {}
    Tween* withEasing(std::function<float(float)> curve);

    void start(Node& node) override;
    std::optional<double> advance(ActionRun& run, double seconds) override;

private:
    double duration, elapsed = 0;
    Planner planner;
    Motion motion;
    std::function<float(float)> easing;
};

CallAction* call(std::function<void()> function);
Action* removeSelf();
Tween* delay(float seconds);

/// Moves and jumps that run on one node at the same time add up.
Tween* moveBy(float seconds, Vec2 distance);
Tween* moveTo(float seconds, Vec2 target);
Tween* jumpBy(float seconds, Vec2 distance, float height, int jumps);

Tween* scaleTo(float seconds, float scale);
Tween* scaleTo(float seconds, float scaleX, float scaleY);
Tween* rotateBy(float seconds, float degrees);
/// Takes the short way round, except that a target beyond a full turn spins all the way.
Tween* rotateTo(float seconds, float degrees);
Tween* fadeTo(float seconds, std::uint8_t opacity);
inline Tween* fadeIn(float seconds) { return fadeTo(seconds, 255); }
inline Tween* fadeOut(float seconds) { return fadeTo(seconds, 0); }

/// The curves are those of core/Easing.h.
Tween* easeIn(Tween* tween, float rate);
Tween* easeOut(Tween* tween, float rate);
Tween* easeInOut(Tween* tween, float rate);
Tween* easeBackIn(Tween* tween);
Tween* easeBackOut(Tween* tween);

/// One step after the other, each taking over the time that the last left unused. Null steps are skipped.
Action* sequenceOf(const std::vector<Action*>& steps);
template <class... Steps>
Action* sequence(const Steps&... steps) {
    return sequenceOf({steps...});
}
Action* repeat(Action* action, int times);
Action* repeatForever(Action* action);

/// Keeps moving its node so that `child` stays at the centre of the window.
Action* follow(Node* child);

} // namespace engine
