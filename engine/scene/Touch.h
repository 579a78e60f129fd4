#pragma once

#include "engine/core/Geometry.h"

#include <functional>

namespace engine {

/// One finger. Places are points of the window.
struct Touch {
    int id = 0;
    Vec2 location, previousLocation, startLocation;
};

struct TouchListener {
    /// Returns true to claim the touch, and so to hear the rest of it.
    std::function<bool(const Touch&)> onBegan{};
    std::function<void(const Touch&)> onMoved{}, onEnded{}, onCancelled{};
    /// A touch that it claims reaches no node beneath.
    bool swallows = false;
    /// It is offered even the touches that one of its node's descendants has swallowed.
    bool watchesChildren = false;
};

} // namespace engine
