/*
 * Darkens pressed buttons, and turns the end of a touch into a toggle or a menu choice. The items
 * of a menu share one record of the item pressed last, and only that one can fire.
 */
#include "engine/ui/Button.h"

namespace engine {

Button* Button::create(const std::string& picture, std::function<void()> onTap) {
    auto* button = make<Button>();
    button->setPicture(picture);
    if (onTap)
        button->onTap(std::move(onTap));
    return button;
}

void Button::draw(Canvas& canvas, const Transform& nodeToWorld) {
    // Scales the color but not the alpha, so a pressed button grows no more transparent.
    const float light = isPressed() ? 0.82f : 1;
    drawTinted(canvas, nodeToWorld, getTint() * Color4F(light, light, light, 1));
}

bool CheckBox::init(const std::string& boxPicture, const std::string& markPicture) {
    setPicture(boxPicture);
    mark = Sprite::create(markPicture);
    mark->setPosition(getContentSize().center());
    addChild(mark);
    setSelected(false);
    return true;
}

void CheckBox::react(TouchEventType type, const Touch&) {
    if (type != TouchEventType::ENDED)
        return;
    // Flipped first, so that the callback gets the new state.
    setSelected(!isSelected());
    if (toggleCallback)
        toggleCallback(isSelected());
}

Button* Menu::addItem(const std::string& picture, Vec2 position, std::function<void()> onTap) {
    Button* item = Button::create(picture);
    item->setPosition(position);
    // Press A, then B: releasing A does nothing, and releasing B runs B's action.
    item->setTouchCallback([this, onTap = std::move(onTap)](Ref* sender, TouchEventType type) {
        if (type == TouchEventType::BEGAN)
            pressedItem = sender; // the latest finger wins, so that a resting one blocks nothing
        else if (type == TouchEventType::ENDED && pressedItem == sender)
            onTap();
    });
    addChild(item);
    return item;
}

} // namespace engine
