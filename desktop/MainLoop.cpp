#include "desktop/MainLoop.h"

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"

#include <thread>

namespace desktop {
using namespace engine;
namespace {

/// A signal to end does not always wake the wait for events.
constexpr int longestWaitMilliseconds = 500;

} // namespace

MainLoop::MainLoop(Application& application, Window& window) : application(application), window(window) {
    SDL_GL_SetSwapInterval(1);
    SDL_StopTextInput(); // or a touch screen may slide its keyboard over the game
}

void MainLoop::run() {
    showFrame();
    logDebug("first frame shown");
    Audio::getInstance()->openDevice(); // only now, since a sound server can be slow to answer
    for (handleEvents(); !Director::getInstance()->hasEnded(); handleEvents()) {
        if (isInBackground) {
            SDL_WaitEventTimeout(nullptr, longestWaitMilliseconds);
        } else {
            showFrame();
            awaitNextFrame();
        }
    }
}

void MainLoop::handleEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) // SIGINT and SIGTERM arrive this way too
            Director::getInstance()->end();
        touchInput.handle(event);
    }
    followVisibility();
}

void MainLoop::followVisibility() {
    const bool isOutOfSight = SDL_GetWindowFlags(window.getHandle()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN);
    if (std::exchange(isInBackground, isOutOfSight) == isOutOfSight)
        return;
    if (isInBackground)
        application.applicationDidEnterBackground();
    else
        application.applicationWillEnterForeground();
    logDebug("in the %s", isInBackground ? "background" : "foreground");
}

void MainLoop::showFrame() {
    const auto now = SystemClock::now();
    Director* director = Director::getInstance();
    director->step(std::chrono::duration<double>(now - std::exchange(lastFrame, now)).count());
    window.render(director->draw());
    window.present();
}

/// Where the display paces the frames, presenting has used the time up and nothing is left to sleep.
void MainLoop::awaitNextFrame() {
    const std::chrono::duration<float> interval(Director::getInstance()->getAnimationInterval());
    nextFrame = std::max(nextFrame + duration_cast<SystemClock::duration>(interval), SystemClock::now());
    std::this_thread::sleep_until(nextFrame);
}

} // namespace desktop
