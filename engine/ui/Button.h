#pragma once

#include "engine/ui/Widget.h"

namespace engine {

/// A picture that darkens while it is pressed.
class Button : public Widget {
public:
    /// Never null, like a sprite.
    static Button* create(const std::string& picture, std::function<void()> onTap = {});

protected:
    void draw(Canvas& canvas, const Transform& nodeToWorld) override;
};

/// A button that a tap ticks and unticks.
class CheckBox : public Button {
public:
    static CheckBox* create(const std::string& boxPicture, const std::string& markPicture) {
        return make<CheckBox>(boxPicture, markPicture);
    }
    bool init(const std::string& boxPicture, const std::string& markPicture);

    bool isSelected() const { return mark->isVisible(); }
    /// Sends no event.
    void setSelected(bool isTicked) { mark->setVisible(isTicked); }
    void onToggle(std::function<void(bool isTicked)> callback) { toggleCallback = std::move(callback); }

protected:
    void react(TouchEventType type, const Touch& touch) override;

private:
    Sprite* mark = nullptr;
    std::function<void(bool)> toggleCallback;
};

/// A group of picture buttons, at its parent's origin, of which only one is pressed at a time.
class Menu : public Node {
public:
    static Menu* create() { return make<Menu>(); }

    Button* addItem(const std::string& picture, Vec2 position, std::function<void()> onTap);

private:
    Ref* pressedItem = nullptr;
};

} // namespace engine
