#pragma once

#include "engine/scene/TouchDispatcher.h"
#include "engine/scene/Transition.h"
#include "engine/scene/View.h"

namespace engine {

/// Owns the stack of scenes and gives them their frames and touches.
class Director {
public:
    static Director* getInstance();
    /// Drops all scenes and settings, as at the start of the process.
    void reset();

    // The screen

    /// Null until the host or the application has set one.
    const View* getView() const { return view ? &*view : nullptr; }
    void setView(const View& newView);
    /// Fixed height: the design's height fills the screen, and the width follows the screen's shape.
    void setDesignResolution(Size design);
    /// In points. All of it is visible.
    Size getWinSize() const { return winSize; }
    /// A picture's or font's size in points is its pixels divided by this.
    float getContentScaleFactor() const { return contentScaleFactor; }
    void setContentScaleFactor(float factor) { contentScaleFactor = factor; }
    float getAnimationInterval() const { return animationInterval; }
    void setAnimationInterval(float seconds) { animationInterval = seconds; }

    // Scenes. A change begins with the next frame. From the request to the end of its transition the director is not
    // paused, delivers no touches and ignores further requests.

    void runWithScene(Scene* scene) { pushScene(scene); }
    void pushScene(Scene* scene, Transition* transition = nullptr);
    void replaceScene(Scene* scene, Transition* transition = nullptr);
    /// Ends the application when no scene is left.
    void popScene(Transition* transition = nullptr);
    /// During a transition, the scene that is coming in.
    Scene* getRunningScene() const { return runningScene; }
    int getNumScenes() const { return static_cast<int>(stack.size()); }
    bool isChangingScene() const { return isChangeRequested || leavingScene; }
    bool isOnScreen(const Scene* scene) const { return scene == runningScene || scene == leavingScene; }

    void end() { ended = true; }
    bool hasEnded() const { return ended; }

    // Time

    /// While paused nothing in the scene moves, but frames are drawn and touches arrive.
    void pause() { paused = !isChangingScene(); }
    void resume() { paused = false; }
    bool isPaused() const { return paused; }
    /// For the background: no frames and no touches until `startAnimation`.
    void stopAnimation();
    void startAnimation() { animating = true; }
    bool isAnimating() const { return animating; }

    // For the host

    /// One frame of logic, `seconds` after the last. The clock takes all of them, the scenes at most `longestStep`.
    void step(double seconds);
    static constexpr double longestStep = 0.1;
    /// What the screen shows now. Valid until the next step or touch.
    const Canvas& draw();

    /// Places are points of the window; `id` tells the fingers apart.
    void touchBegan(int id, Vec2 location);
    void touchMoved(int id, Vec2 location) { touches.moved(id, location); }
    void touchEnded(int id, Vec2 location) { touches.ended(id, location); }
    void touchCancelled(int id) { touches.cancelled(id); }
    TouchDispatcher& getTouchDispatcher() { return touches; }

private:
    bool requestChange(Transition* newTransition);
    void beginChange();
    void finishChange();

    std::optional<View> view;
    Size winSize;
    float contentScaleFactor = 1;
    float animationInterval = 1 / 60.0f;

    std::vector<Retained<Scene>> stack;
    Retained<Scene> runningScene, leavingScene;
    Retained<Transition> transition;
    double transitionSeconds = 0;
    bool isChangeRequested = false;

    bool paused = false, animating = true, ended = false;
    TouchDispatcher touches;
    Canvas canvas;
};

} // namespace engine
