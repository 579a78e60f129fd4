/*
 * Builds and updates the pieces of a cart sprite. setBody comes first, because the other parts are
 * placed in fractions of the cart's content size, which the picture determines.
 */
#include "answers/CartParts.h"

#include "services/CommonUtils.h"
#include "services/Widgets.h"

namespace cartParts {
namespace {

constexpr float labelScale = 0.6f, narrowLabelScale = 0.45f;
constexpr std::size_t longWordLength = 4;

} // namespace

void setBody(Sprite* cart) {
    cart->setPicture("common/coaster_game/cart_body.png");
    cart->setAnchorPoint({0.5f, -0.2f});
}

Sprite* addWheel(Sprite* cart, Vec2 place) {
    Sprite* wheel = addAt(cart, Sprite::create("common/coaster_game/cart_wheel.png"), {});
    putWheelAtRest(wheel, place);
    return wheel;
}

// Stops a bounce before placing the wheel, or it would go on from there. The wheel needs a parent.
void putWheelAtRest(Sprite* wheel, Vec2 place) {
    wheel->stopAllActions();
    wheel->setPosition(wheel->getParent()->getContentSize().at(place.x, place.y));
}

Sprite* addCotton(Sprite* cart, CottonType type) {
    constexpr const char* colors[] = {"pink", "blue", "yellow", "green", "rainbow"};
    // YELLOW gives index 2; NONE would give -1, outside the array.
    const std::string color = colors[static_cast<int>(type) - static_cast<int>(CottonType::PINK)];
    Sprite* cotton = Sprite::create("common/coaster_game/cotton_" + color + ".png");
    return addAt(cart, cotton, cart->getContentSize().at(0.5f, 1.35f), -1);
}

Label* addLabel(Sprite* cart) {
    Label* label = addAt(cart, Label::create("fonts/kana_font.fnt"), cart->getContentSize().at(0.5f, 1.5f));
    label->setScale(labelScale);
    return label;
}

void showWord(Label* label, const std::string& word) {
    label->setString(CommonUtils::inDisplayCase(word));
    // Counts characters, not bytes: four kana are 12 bytes of UTF-8.
    if (splitUtf8(word).size() == longWordLength)
        label->setScale(narrowLabelScale, labelScale);
}

} // namespace cartParts
