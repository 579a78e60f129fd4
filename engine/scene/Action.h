#pragma once

#include "engine/core/Ref.h"

#include <optional>

namespace engine {

class Node;

/// One run of an action on a node.
struct ActionRun {
    Node* node;
    bool isStarted = false;
    bool isStopped = false; ///< may turn true inside any callback
};

/// Something that a node does over time. Except for a call, an action runs on one node at a time.
/// The kinds are in actions/Actions.h.
class Action : public Ref {
public:
    /// Comes right before the first `advance`, and again before each repetition.
    virtual void start(Node&) {}
    /// Moves on by `seconds`. Once finished, returns the seconds that it did not need.
    virtual std::optional<double> advance(ActionRun& run, double seconds) = 0;
};

} // namespace engine
