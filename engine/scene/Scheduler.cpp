/*
 * Advances node trees by one frame in two stages: it gathers their actions, timers and updates in
 * a local scheduler, then works through these lists. The lists hold references, so callbacks may
 * add, stop or remove nodes without upsetting the walk. What was stopped meanwhile shows by its
 * flag or its count.
 */
#include "engine/scene/Scheduler.h"

namespace engine {

void Scheduler::tick(std::initializer_list<Node*> roots, double seconds) {
    Scheduler due;
    for (Node* root : roots)
        if (root)
            due.collect(root);
    for (auto& [node, running] : due.actions)
        advance(*node, *running, seconds);
    for (auto& [node, timer] : due.timers)
        advance(*node, *timer, seconds);
    // An earlier callback in this frame may have taken the node off screen.
    for (Node* node : due.updates)
        if (node->isRunning())
            node->update(static_cast<float>(seconds));
}

/// Children come first, so that a node that follows one of them sees where it is in this frame.
void Scheduler::collect(Node* node) {
    for (Node* child : node->children)
        collect(child);
    for (const auto& running : node->actions)
        actions.emplace_back(node, running);
    for (const auto& timer : node->timers)
        timers.emplace_back(node, timer);
    if (node->wantsUpdates)
        updates.emplace_back(node);
}

void Scheduler::advance(Node& node, Node::RunningAction& running, double seconds) {
    if (running.isStopped)
        return;
    if (!std::exchange(running.isStarted, true))
        running.action->start(node);
    if (running.action->advance(running, seconds))
        std::erase_if(node.actions, [&](auto& other) { return other.get() == &running; });
}

void Scheduler::advance(Node& node, Node::Timer& timer, double seconds) {
    timer.secondsToNextCall -= seconds;
    // A long frame makes up for missed calls. With 0.25 s to go, an interval of 0.5 s and a frame
    // of 1 s, the rest runs -0.75, -0.25, 0.25: two calls, and the remainder carries over.
    while (timer.callsLeft > 0 && timer.secondsToNextCall <= 0) {
        if (--timer.callsLeft == 0)
            node.unschedule(timer.name); // before the call, which may schedule it anew
        timer.callback(timer.interval);
        timer.secondsToNextCall += timer.interval;
    }
}

} // namespace engine
