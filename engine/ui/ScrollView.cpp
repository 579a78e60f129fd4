/*
 * Moves a container along one axis, under the finger during a drag and frame by frame afterwards.
 * Touch reactions shift it at once and add up the distance, which `update` turns into a velocity
 * while the drag lasts. Later frames follow a timed glide if one is set, and otherwise coast on
 * that velocity and start a glide back when the container rests beyond an end.
 */
#include "engine/ui/ScrollView.h"

#include "engine/core/Easing.h"
#include "engine/scene/Director.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float dragThreshold = 40;      // points; small fingers wobble when they tap
constexpr float stretchBeyondEnd = 0.4f; // the share of a drag that still moves the container there
constexpr float bounceSeconds = 0.4f;
constexpr float velocityMemory = 0.05f; // seconds
constexpr float friction = 3, frictionBeyondEnd = 30;
constexpr float restingSpeed = 20;

} // namespace

bool ScrollView::init(Direction direction, Size size) {
    axis = direction == Direction::HORIZONTAL ? 0 : 1;
    setAnchorPoint({0, 0});
    setContentSize(size);
    container = Node::create();
    addChild(container);
    setInnerContainerSize(size);
    TouchListener listener = *getTouchListener();
    listener.watchesChildren = true;
    setTouchListener(listener);
    scheduleUpdate();
    return true;
}

void ScrollView::setInnerContainerSize(Size size) {
    const Size view = getContentSize();
    container->setContentSize({std::max(size.width, view.width), std::max(size.height, view.height)});
    // A 1000 point container in a 300 point view goes to -700, which lines up their tops.
    container->setPosition(0, view.height - container->getContentSize().height);
}

void ScrollView::scrollToPercent(float percent, float seconds) {
    // Vertical percentages count from the top, where the offset is lowest: of -700, 0 percent
    // gives -700 and 100 percent gives 0.
    const float share = axis == 0 ? percent / 100 : 1 - percent / 100;
    glide = Glide{getOffset(), getLowestOffset() * share, seconds};
    if (!isDragging)
        velocity = 0;
}

void ScrollView::setOffset(float offset) {
    Vec2 position = container->getPosition();
    position[axis] = offset;
    container->setPosition(position);
}

float ScrollView::getLowestOffset() const {
    return (getContentSize().at(1, 1) - container->getContentSize().at(1, 1))[axis];
}

float ScrollView::clampToRange(float offset) const { return std::clamp(offset, getLowestOffset(), 0.0f); }

bool ScrollView::hasDragged(const Touch& touch) const {
    return std::abs((touch.location - touch.startLocation)[axis]) > dragThreshold;
}

void ScrollView::touchMoved(const Touch& touch) {
    if (hasDragged(touch))
        Director::getInstance()->getTouchDispatcher().takeOver(touch.id, this);
    Widget::touchMoved(touch);
}

void ScrollView::react(TouchEventType type, const Touch& touch) {
    if (type == TouchEventType::BEGAN) {
        isDragging = false;
        velocity = 0;
    } else if (type == TouchEventType::MOVED) {
        // Once past the threshold the drag goes on, even if the finger returns to its start.
        isDragging |= hasDragged(touch);
        if (isDragging && isEnabled())
            drag((touch.location - touch.previousLocation)[axis]);
    } else if (std::exchange(isDragging, false)) {
        letGo();
    }
}

void ScrollView::drag(float distance) {
    const float offset = getOffset();
    // Judged by the place before the move, so a step that crosses the end still counts in full.
    // Beyond it, 10 points of finger move the container 4.
    const float moved = clampToRange(offset) == offset ? distance : distance * stretchBeyondEnd;
    setOffset(offset + moved);
    draggedThisFrame += moved;
}

void ScrollView::letGo() {
    draggedThisFrame = 0;
    if (hasInertia) {
        glide.reset();
        return;
    }
    velocity = 0;
    if (glide) // the drag held it up; it goes on from here
        glide = Glide{getOffset(), glide->to, glide->duration};
}

void ScrollView::update(float seconds) {
    if (seconds <= 0)
        return;
    if (isDragging) {
        const float speed = std::exchange(draggedThisFrame, 0) / seconds;
        // Weighted by time, so frame length matters little: after 0.05 seconds the old velocity
        // keeps about 37 percent. A finger that rests before lifting adds speeds of 0, which wears
        // the flick away.
        velocity = std::lerp(speed, velocity, std::exp(-seconds / velocityMemory));
    } else if (glide) {
        glide->elapsed += seconds;
        // A duration of 0 gives infinity, capped to 1, so the glide arrives on its first frame.
        const float progress = std::min(glide->elapsed / glide->duration, 1.0f);
        setOffset(std::lerp(glide->from, glide->to, easing::settle(progress, 4)));
        if (progress == 1)
            glide.reset();
    } else {
        coast(seconds);
    }
}

void ScrollView::coast(float seconds) {
    const float offset = getOffset(), nearestInRange = clampToRange(offset);
    velocity *= std::exp(-seconds * (offset == nearestInRange ? friction : frictionBeyondEnd));
    if (std::abs(velocity) > restingSpeed)
        setOffset(offset + velocity * seconds);
    else if (offset != nearestInRange)
        glide = Glide{offset, nearestInRange, bounceSeconds};
}

} // namespace engine
