#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Lets time pass in node trees: first all actions, then all timers, then all frame steps.
/// What a callback starts waits for the next frame, so things that start together stay in step.
class Scheduler {
public:
    /// Null roots are skipped.
    static void tick(std::initializer_list<Node*> roots, double seconds);

private:
    void collect(Node* node);
    static void advance(Node& node, Node::RunningAction& running, double seconds);
    static void advance(Node& node, Node::Timer& timer, double seconds);

    std::vector<std::pair<Retained<Node>, std::shared_ptr<Node::RunningAction>>> actions;
    std::vector<std::pair<Retained<Node>, std::shared_ptr<Node::Timer>>> timers;
    std::vector<Retained<Node>> updates;
};

} // namespace engine
