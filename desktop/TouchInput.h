#pragma once

#include "engine/host/Window.h"

#include <SDL_events.h>

#include <map>

namespace desktop {

/// Hands the left mouse button and the fingers on a touch screen to the director as touches.
class TouchInput {
public:
    explicit TouchInput(const engine::Window& window) : window(window) {}

    /// Ignores events of other kinds.
    void handle(const SDL_Event& event);

private:
    enum class Phase { BEGAN, MOVED, ENDED };
    using Pointer = std::pair<SDL_TouchID, SDL_FingerID>;

    void handleMouse(Phase phase, Uint32 mouse, int x, int y);
    void handleFinger(Phase phase, const SDL_TouchFingerEvent& finger);
    /// `place` is in fractions of the window, from its top left.
    void deliver(Phase phase, Pointer pointer, engine::Vec2 place);

    const engine::Window& window;
    std::map<Pointer, int> touchIds; ///< of the pointers that are down
    int nextTouchId = 0;
};

} // namespace desktop
