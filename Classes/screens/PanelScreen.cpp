/*
 * Supplies the parts that panel screens share: a banner, panels stacked from pictures, rows of
 * text, and windows that ask or tell. Callers add a panel first and then fill it from the top,
 * passing the same y to each row so that it works as a cursor.
 */
#include "screens/PanelScreen.h"

#include "screens/ScreenParts.h"
#include "services/CustomDirector.h"
#include "services/Widgets.h"
#include "windows/ConfirmWindow.h"
#include "windows/NotifyWindow.h"

namespace {

constexpr int bannerZ = 10, confirmWindowZ = 255;
constexpr const char* panelFoot = "setting_menu_bg_part_bottom.png";

/// Makes the panel taller by one part.
void stackPart(Node* panel, const char* fileName) {
    Sprite* part = Sprite::create(uiPart(fileName));
    // The old height is where the new part begins. A foot of 40, two bodies of 100 and a top of 60
    // start at 0, 40, 140 and 240, and the panel ends 300 high.
    const float height = panel->getContentSize().height;
    part->setAnchorPoint({0, 0});
    addAt(panel, part, {0, height});
    panel->setContentSize({part->getContentSize().width, height + part->getContentSize().height});
}

} // namespace

void PanelScreen::onEnterTransitionDidFinish() {
    setBannerBoard(Sprite::create("common/banner_board.png"));
    bannerBoard->setAnchorPoint({0, 0});
    bannerBoard->setScale(getContentSize().width / bannerBoard->getContentSize().width);
    addChild(bannerBoard, bannerZ);
}

void PanelScreen::goHome() { CustomDirector::popSceneWithTransition<MoveInFromTopTransition>(leaveSeconds); }

Node* PanelScreen::addAssembledPanel(int numBodyParts, float bottom) {
    Node* panel = Node::create();
    stackPart(panel, panelFoot);
    for (int part = 0; part < numBodyParts; ++part)
        stackPart(panel, "setting_menu_bg_part_body.png");
    stackPart(panel, "setting_menu_bg_part_top.png");
    // Anchored at the middle of its lower edge, so that bottom is where the panel begins.
    panel->setAnchorPoint({0.5f, 0});
    return addAt(getListContent(), panel, {listCenter * getContentSize().width, bottom});
}

float PanelScreen::getPanelFootHeight() { return Sprite::create(uiPart(panelFoot))->getContentSize().height; }

float PanelScreen::addPanelTitle(Node* panel, Label* title) {
    const float height = title->getContentSize().height;
    addAt(panel, title, panel->getContentSize().at(0.5f, 1) - Vec2(0, 1.2f * height));
    return height;
}

Label* PanelScreen::createText(const std::string& text) { return createUiLabel(text, FontSize::SIZE_3X); }

// Moves y down by 1.02 row heights for the next row: from 500 to 398 if the row is 100 high.
Sprite* PanelScreen::addRow(const std::string& text, float textX, Node* parent, float* y) {
    Sprite* row = Sprite::create(uiPart("check_menu_background.png"));
    addAt(parent, row, {0.5f * parent->getContentSize().width, *y});
    addAt(row, createText(text), row->getContentSize().at(textX, 0.55f));
    *y -= 1.02f * row->getContentSize().height;
    return row;
}

void PanelScreen::addClearRow(const std::string& text, MenuString question, CallAction* onYes, Node* parent, float* y) {
    Sprite* row = addRow(text, 0.4f, parent, y);
    // The button may be pressed long after this call, so the lambda retains onYes.
    const auto ask = [this, question, onYes = Retained(onYes)] {
        addChild(ConfirmWindow::create(onYes, nullptr, menuText(question), FontSize::SIZE_2X), confirmWindowZ);
    };
    addAt(row, Button::create(uiPart("clear_button.png"), ask), row->getContentSize().at(0.83f, 0.55f));
}

// The window becomes a sibling of this screen, which must therefore already have a parent.
void PanelScreen::notify(MenuString text) { getParent()->addChild(NotifyWindow::create(menuText(text))); }
