#pragma once

#include "engine/scene/Node.h"

#include <map>

namespace engine {

/// Offers each finger to the listeners of a scene, the topmost first, and follows it for those that claimed it.
class TouchDispatcher {
public:
    void began(Node& scene, int id, Vec2 location);
    void moved(int id, Vec2 location);
    void ended(int id, Vec2 location);
    void cancelled(int id);

    /// Cancels every touch under way, as soon as the callback that is running has returned.
    void cancelAll();
    /// Cancels the touch for every listener but `keeper`'s.
    void takeOver(int id, const Node* keeper);
    /// Whether the finger is still down and `node` has claimed it.
    bool isClaimedBy(int id, const Node* node) const;
    /// Delivers the cancellations that `cancelAll` has asked for.
    void deliverCancellations();

private:
    struct Finger {
        Touch touch;
        std::vector<Retained<Node>> claimants;
        bool isCancelled = false;
    };
    using Phase = std::function<void(const Touch&)> TouchListener::*;

    Finger* moveFinger(int id, Vec2 location);
    static void deliver(Node& node, Phase phase, const Touch& touch);

    std::map<int, Finger> fingers;
};

} // namespace engine
