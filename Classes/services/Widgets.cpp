/*
 * Builds stock interface pieces, placed from the window size when they are created.
 */
#include "services/Widgets.h"

Sprite* createBackground(const std::string& picture) {
    const Director* director = Director::getInstance();
    Sprite* background = Sprite::create(picture);
    background->setPosition(director->getWinSize().center());
    background->setScale(director->getContentScaleFactor());
    return background;
}

Button* createHomeButton() {
    Button* button = Button::create("common/ui_parts/home_button.png");
    // Measured inwards from the top right corner: a 100 by 100 button is placed 80 left of it and
    // 60 below.
    button->setPosition(Director::getInstance()->getWinSize().at(1, 1) - button->getContentSize().at(0.8f, 0.6f));
    return button;
}

void addBurst(Node* parent, const std::string& file, Vec2 position, int z) {
    // addAt returns the child with its own type, so the particle setting can be chained.
    addAt(parent, ParticleSystem::create(file), position, z)->setRemovesWhenFinished(true);
}
