#pragma once

#include "desktop/TouchInput.h"
#include "engine/host/Application.h"

#include <chrono>

namespace desktop {

/// Gives a launched application its frames, its touches and its trips to the background.
class MainLoop {
public:
    MainLoop(engine::Application& application, engine::Window& window);

    /// Returns when the window is closed, the process is asked to end, or the last scene is gone.
    void run();

private:
    using SystemClock = std::chrono::steady_clock;

    void handleEvents();
    void followVisibility();
    void showFrame();
    void awaitNextFrame();

    engine::Application& application;
    engine::Window& window;
    TouchInput touchInput{window};
    bool isInBackground = false;
    SystemClock::time_point lastFrame = SystemClock::now(), nextFrame = lastFrame;
};

} // namespace desktop
