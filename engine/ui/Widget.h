#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

/// ENDED is a release on the widget; a release elsewhere, or a touch taken away, is CANCELED.
enum class TouchEventType { BEGAN, MOVED, ENDED, CANCELED };

/// A sprite that follows one finger at a time, from a touch that begins inside its content.
class Widget : public Sprite {
public:
    using TouchCallback = std::function<void(Ref* sender, TouchEventType)>;

    Widget();

    void setTouchCallback(TouchCallback callback) { touchCallback = std::move(callback); }
    /// Sets a touch callback that acts on ENDED alone.
    void onTap(std::function<void()> action);

    /// A disabled widget lets touches pass.
    bool isEnabled() const { return enabled; }
    void setEnabled(bool isOn) { enabled = isOn; }
    /// Widgets swallow their touches unless told otherwise.
    void setSwallowsTouches(bool swallows);

    Vec2 getTouchBeganPosition() const { return lastTouch.startLocation; }
    Vec2 getTouchEndPosition() const { return lastTouch.location; }

protected:
    bool contains(Vec2 worldPoint) const { return Rect{{}, getContentSize()}.contains(convertToNodeSpace(worldPoint)); }
    bool isPressed() const { return isHeld() && contains(lastTouch.location); }

    virtual void touchMoved(const Touch& touch);
    /// The widget's own reaction to the finger that it follows, before the callback hears of it.
    virtual void react(TouchEventType, const Touch&) {}

private:
    bool isHeld() const;
    bool follows(const Touch& touch) const { return held && touch.id == lastTouch.id; }
    /// Returns whether the widget claims the touch.
    bool touchBegan(const Touch& touch);
    void touchLifted(const Touch& touch, bool isCancelled);
    void send(TouchEventType type, const Touch& touch);

    TouchCallback touchCallback;
    Touch lastTouch;
    bool enabled = true;
    bool held = false;
};

} // namespace engine
