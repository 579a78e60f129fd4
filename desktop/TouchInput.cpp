/*
 * Turns SDL mouse and finger events into the director's touches. Both kinds are reduced to a
 * phase, a pointer key and a place in fractions of the window, then meet in deliver. A pointer
 * that goes down inside the picture gets a touch id until it lifts; moves and ends of unknown
 * pointers are dropped.
 */
#include "desktop/TouchInput.h"

#include "engine/scene/Director.h"

namespace desktop {
using namespace engine;

void TouchInput::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (const auto& click = event.button; click.button == SDL_BUTTON_LEFT)
            handleMouse(event.type == SDL_MOUSEBUTTONDOWN ? Phase::BEGAN : Phase::ENDED, click.which, click.x, click.y);
        break;
    case SDL_MOUSEMOTION: return handleMouse(Phase::MOVED, event.motion.which, event.motion.x, event.motion.y);
    case SDL_FINGERDOWN: return handleFinger(Phase::BEGAN, event.tfinger);
    case SDL_FINGERMOTION: return handleFinger(Phase::MOVED, event.tfinger);
    case SDL_FINGERUP: return handleFinger(Phase::ENDED, event.tfinger);
    }
}

void TouchInput::handleMouse(Phase phase, Uint32 mouse, int x, int y) {
    if (mouse == SDL_TOUCH_MOUSEID) // SDL's echo of a finger
        return;
    glm::ivec2 size;
    SDL_GetWindowSize(window.getHandle(), &size.x, &size.y);
    // The mouse at x 480 in a window 960 wide gives 0.5.
    deliver(phase, {SDL_MOUSE_TOUCHID, 0}, Vec2(x, y) / Vec2(size));
}

void TouchInput::handleFinger(Phase phase, const SDL_TouchFingerEvent& finger) {
    const bool isEchoOfTheMouse = finger.touchId == SDL_MOUSE_TOUCHID;
    // Greater than DIRECT means the two indirect kinds; an unknown device, at -1, still passes.
    const bool isOnATouchPad = SDL_GetTouchDeviceType(finger.touchId) > SDL_TOUCH_DEVICE_DIRECT;
    if (!isEchoOfTheMouse && !isOnATouchPad)
        deliver(phase, {finger.touchId, finger.fingerId}, {finger.x, finger.y});
}

void TouchInput::deliver(Phase phase, Pointer pointer, Vec2 place) {
    Director* director = Director::getInstance();
    const Rect picture{{}, director->getWinSize()};
    const Vec2 point = window.toCanvasPoint(place, picture.size);
    if (phase == Phase::BEGAN) {
        // A repeated press keeps its first id, though the counter still moves on.
        if (picture.contains(point)) // what hides behind the bars around the picture cannot be touched
            director->touchBegan(touchIds.try_emplace(pointer, nextTouchId++).first->second, point);
    } else if (phase == Phase::MOVED) {
        if (touchIds.contains(pointer))
            director->touchMoved(touchIds.at(pointer), point);
    } else if (const auto lifted = touchIds.extract(pointer)) {
        // The place is not checked here, so a touch dragged out of the picture still ends.
        director->touchEnded(lifted.mapped(), point);
    }
}

} // namespace desktop
