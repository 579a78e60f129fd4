#include "engine/ui/Widget.h"

#include "engine/scene/Director.h"

namespace engine {

Widget::Widget() { setSwallowsTouches(true); }

void Widget::onTap(std::function<void()> action) {
    setTouchCallback([action = std::move(action)](Ref*, TouchEventType type) {
        if (type == TouchEventType::ENDED)
            action();
    });
}

void Widget::setSwallowsTouches(bool swallows) {
    setTouchListener({.onBegan = [this](const Touch& touch) { return enabled && touchBegan(touch); },
                      .onMoved = [this](const Touch& touch) { touchMoved(touch); },
                      .onEnded = [this](const Touch& touch) { touchLifted(touch, false); },
                      .onCancelled = [this](const Touch& touch) { touchLifted(touch, true); },
                      .swallows = swallows,
                      .watchesChildren = getTouchListener() && getTouchListener()->watchesChildren});
}

/// Asks the dispatcher too, since a widget that is out of the scene when its finger lifts never hears of that.
bool Widget::isHeld() const {
    return held && Director::getInstance()->getTouchDispatcher().isClaimedBy(lastTouch.id, this);
}

bool Widget::touchBegan(const Touch& touch) {
    if (!contains(touch.location))
        return false;
    // A second finger is claimed, so that it falls on nothing beneath, but is not followed.
    if (!isHeld()) {
        held = true;
        send(TouchEventType::BEGAN, touch);
    }
    return true;
}

void Widget::touchMoved(const Touch& touch) {
    if (follows(touch))
        send(TouchEventType::MOVED, touch);
}

void Widget::touchLifted(const Touch& touch, bool isCancelled) {
    if (!follows(touch))
        return;
    held = false;
    const bool isReleasedOnIt = !isCancelled && enabled && isShown() && contains(touch.location);
    send(isReleasedOnIt ? TouchEventType::ENDED : TouchEventType::CANCELED, touch);
}

void Widget::send(TouchEventType type, const Touch& touch) {
    lastTouch = touch;
    react(type, touch);
    if (const auto callback = touchCallback) // a copy, since it may replace itself
        callback(this, type);
}

} // namespace engine
