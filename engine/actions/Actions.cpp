/*
 * Provides the actions without a duration of their own: function calls, removal, sequences,
 * repeats and following. An advance gets the seconds it may use and returns those left over, or
 * nothing while it is still running, and Sequence passes that remainder from step to step and
 * round to round. One Sequence class serves sequenceOf, repeat and repeatForever, which differ
 * only in the number of rounds.
 */
#include "engine/actions/Actions.h"

#include "engine/scene/Director.h"

namespace engine {
namespace {

class RemoveSelf : public Action {
public:
    std::optional<double> advance(ActionRun& run, double seconds) override {
        run.node->removeFromParent();
        return seconds;
    }
};

/// Runs its steps in order, `rounds` times over, or for ever without a number.
class Sequence : public Action {
public:
    Sequence(const std::vector<Action*>& allSteps, std::optional<int> rounds) : rounds(rounds) {
        for (Action* step : allSteps)
            if (step)
                steps.emplace_back(step);
    }

    void start(Node&) override {
        index = round = 0;
        isStepStarted = false;
    }

    std::optional<double> advance(ActionRun& run, double seconds) override {
        for (; !rounds || round < *rounds; ++round) {
            const bool isWholeRound = index == 0 && !isStepStarted;
            const auto leftover = finishRound(run, seconds);
            if (!leftover)
                return std::nullopt;
            // Without this, a lone call repeated for ever would hand back 0.016 of 0.016 seconds
            // and loop here endlessly. A round resumed from an earlier frame is exempt.
            if (!rounds && isWholeRound && *leftover == seconds)
                return std::nullopt; // a round that takes no time runs once a frame
            seconds = *leftover;
        }
        return seconds;
    }

private:
    std::optional<double> finishRound(ActionRun& run, double seconds) {
        for (; index < steps.size(); ++index, isStepStarted = false) {
            // A step starts only when its turn comes, so a tween plans from the state that earlier
            // steps left.
            if (!std::exchange(isStepStarted, true))
                steps[index]->start(*run.node);
            const auto leftover = steps[index]->advance(run, seconds);
            // A step may stop its own run; the ones after it must then not begin.
            if (!leftover || run.isStopped)
                return std::nullopt;
            seconds = *leftover;
        }
        index = 0;
        return seconds;
    }

    std::vector<Retained<Action>> steps;
    std::optional<int> rounds;
    std::size_t index = 0;
    int round = 0;
    bool isStepStarted = false;
};

class Follow : public Action {
public:
    explicit Follow(Node* child) : child(child) {}

    std::optional<double> advance(ActionRun& run, double) override {
        // With the centre at (480, 320) and the child at (700, 320), the node goes to (-220, 0).
        run.node->setPosition(Director::getInstance()->getWinSize().center() - child->getPosition());
        return std::nullopt;
    }

private:
    Retained<Node> child;
};

} // namespace

std::optional<double> CallAction::advance(ActionRun&, double seconds) {
    function();
    return seconds;
}

CallAction* call(std::function<void()> function) { return autoreleased<CallAction>(std::move(function)); }

Action* removeSelf() { return autoreleased<RemoveSelf>(); }

Action* sequenceOf(const std::vector<Action*>& steps) { return autoreleased<Sequence>(steps, 1); }

Action* repeat(Action* action, int times) { return autoreleased<Sequence>(std::vector{action}, times); }

Action* repeatForever(Action* action) { return autoreleased<Sequence>(std::vector{action}, std::nullopt); }

Action* follow(Node* child) { return autoreleased<Follow>(child); }

} // namespace engine
