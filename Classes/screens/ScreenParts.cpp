/*
 * Small builders shared by popups and screens, which place things by fractions of the window or a
 * panel and fetch texts and fonts through CommonUtils.
 */
#include "screens/ScreenParts.h"

#include "services/CommonUtils.h"
#include "services/Widgets.h"

Button* createEdgeButton(const std::string& fileName, Vec2 screenFactors, Vec2 sizeFactors) {
    Button* button = Button::create(uiPart(fileName));
    // With factors {1, 1} and {-0.6, -0.6}, a button 100 points wide and high is placed 60 points
    // in from the window's right and top edges.
    button->setPosition(Director::getInstance()->getWinSize().at(screenFactors.x, screenFactors.y) +
                        button->getContentSize().at(sizeFactors.x, sizeFactors.y));
    return button;
}

std::string menuText(MenuString text) { return CommonUtils::getInstance()->getMenuString(text); }

Label* createUiLabel(const std::string& text, FontSize size) {
    return Label::create(CommonUtils::getInstance()->getActiveFont(size, false), text);
}

Label* addParagraph(Node* panel, MenuString text, Vec2 place, float width) {
    const Size size = panel->getContentSize();
    Label* label = addAt(panel, createUiLabel(menuText(text), FontSize::SIZE_2X), size.at(place.x, place.y));
    // The wrapping width is in points: 0.85 of a 600-point panel gives 510.
    label->wrapWithin(width * size.width);
    return label;
}

void addOkButton(Node* panel, Vec2 place, std::function<void()> onTap) {
    Button* button = Button::create(uiPart("ok_button.png"), std::move(onTap));
    addAt(panel, button, panel->getContentSize().at(place.x, place.y))->setScale(0.8f);
}

void onTouchDown(Button* button, std::function<void()> action) {
    // Later events of the same touch are ignored, so the action runs once per press.
    button->setTouchCallback([action = std::move(action)](Ref*, TouchEventType type) {
        if (type == TouchEventType::BEGAN)
            action();
    });
}
