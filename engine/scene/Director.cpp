/*
 * Runs the stack of scenes frame by frame. Push, replace and pop only alter the stack and note the
 * request; the next `step` makes the top scene the running one, and keeps the old one beside it
 * while a transition lasts. `draw` shows the scenes that `step` left in place.
 */
#include "engine/scene/Director.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/scene/Scheduler.h"
#include "engine/store/Store.h"

#include <algorithm>

namespace engine {
namespace {

void announceEntry(Node& node) {
    const auto children = node.getChildren(); // what an entry step adds has not been entered
    node.onEnterTransitionDidFinish();
    // An entry step may have removed a sibling from this node, which is then passed over.
    for (Node* child : children)
        if (child->getParent() == &node)
            announceEntry(*child);
}

} // namespace

Director* Director::getInstance() {
    static auto* instance = new Director;
    return instance;
}

void Director::reset() {
    *this = Director();
    // The scenes' references go first, then the pool's, so that textures held only by them count
    // as unused below.
    Ref::drainAutoreleasePool();
    Texture::dropUnused();
}

void Director::setView(const View& newView) {
    view = newView;
    winSize = newView.frameSize;
}

void Director::setDesignResolution(Size design) {
    const Size frame = view ? view->frameSize : design;
    // A design of 480x320 on a frame of 800x400 gives 640x320.
    winSize = {design.height * frame.width / frame.height, design.height};
}

void Director::pushScene(Scene* scene, Transition* newTransition) {
    if (scene && requestChange(newTransition))
        stack.emplace_back(scene);
}

void Director::replaceScene(Scene* scene, Transition* newTransition) {
    if (stack.empty())
        pushScene(scene);
    else if (scene && requestChange(newTransition))
        stack.back() = scene;
}

void Director::popScene(Transition* newTransition) {
    if (isChangingScene())
        return;
    if (stack.size() <= 1)
        return end();
    requestChange(newTransition);
    stack.pop_back();
}

bool Director::requestChange(Transition* newTransition) {
    if (isChangingScene())
        return false;
    isChangeRequested = true;
    transition = newTransition;
    paused = false;
    touches.cancelAll();
    return true;
}

void Director::beginChange() {
    isChangeRequested = false;
    leavingScene = std::exchange(runningScene, stack.back());
    transitionSeconds = 0;
    if (!leavingScene || !transition || transition->getDuration() <= 0)
        finishChange();
}

void Director::finishChange() {
    // Both are cleared before the entry callbacks, so that one of these can already request the
    // next change and keep its transition.
    leavingScene = nullptr;
    transition = nullptr;
    if (const auto& layers = runningScene->getChildren(); !layers.empty())
        logDebug("entering %s", layers.front()->getName().c_str());
    announceEntry(*runningScene);
    Texture::dropUnused();
}

void Director::stopAnimation() {
    animating = false;
    touches.cancelAll();
    // Delivered now, since `step` returns early while animation is stopped.
    touches.deliverCancellations();
    Store::getInstance()->commit(); // there may never be another frame
}

void Director::step(double seconds) {
    seconds = std::max(seconds, 0.0);
    Clock::advance(seconds);
    if (!animating)
        return;
    // After a gap of 2 seconds the clock has moved by 2, but the scenes and the transition move by
    // 0.1.
    seconds = std::min(seconds, longestStep);
    // Comes ahead of the change, while the scene that had the touches is still the running one.
    touches.deliverCancellations();
    if (isChangeRequested)
        beginChange();
    else if (transition && (transitionSeconds += seconds) >= transition->getDuration())
        finishChange();
    if (!paused)
        Scheduler::tick({leavingScene, runningScene}, seconds);
    Store::getInstance()->commit();
    Ref::drainAutoreleasePool();
}

const Canvas& Director::draw() {
    canvas.clear(winSize);
    // A leaving scene outlasts `beginChange` only with a transition of positive duration, so this
    // does not divide by zero.
    if (leavingScene)
        transition->draw(canvas, *leavingScene, *runningScene, transitionSeconds / transition->getDuration());
    else if (runningScene)
        drawScene(canvas, *runningScene);
    return canvas;
}

void Director::touchBegan(int id, Vec2 location) {
    if (animating && runningScene && !isChangingScene())
        touches.began(*runningScene, id, location);
}

} // namespace engine
