/*
 * Builds the settings list and ties each switch to its key in the store. Init stacks the panels
 * upward from a running height, so the first one added ends up lowest and the common settings at
 * the top. Check boxes take their state from the store when built and write it back when toggled,
 * so the store is what the rest of the code can rely on. The clear row works through a handler
 * instead, which runs clearStamp after the parent agrees.
 */
#include "screens/SettingScene.h"

#include "screens/ScreenParts.h"
#include "services/CommonUtils.h"
#include "services/Widgets.h"

namespace {

constexpr int fewestEnabledLetters = 5;
constexpr float firstLetterColumn = 0.13f; // of the sub-panel's width
constexpr float letterCellScale = 0.7f;

// clearStamp resets just the games named here, so a game with a stamp card that is left out would
// keep its count.
constexpr game_serial_id gamesWithStamps[] = {game_serial_id::AIUEO_GAME, game_serial_id::FLY_GAME,
                                              game_serial_id::WHAC_GAME,  game_serial_id::WORD_GAME,
                                              game_serial_id::WRITE_GAME, game_serial_id::COASTER_GAME};

CheckBox* addCheckBox(const std::string& key, Node* row, float x) {
    CheckBox* box = CheckBox::create(uiPart("check_box_normal.png"), uiPart("check_box_active.png"));
    box->setSelected(Store::getInstance()->getBoolForKey(key));
    return addAt(row, box, row->getContentSize().at(x, 0.55f));
}

/// Asks the store, not the boxes: a box has changed already by the time its toggle is judged.
bool canDisableLetter() {
    const auto isEnabled = [](const char* key) { return Store::getInstance()->getBoolForKey(key); };
    // The comparison is strict because the store still counts the letter in question: with 6 on,
    // one may go and 5 remain; with 5 on, the change is refused.
    return std::ranges::count_if(settingKey::letterEnabled, isEnabled) > fewestEnabledLetters;
}

} // namespace

bool SettingScene::init() {
    if (!initScreen("SettingScene"))
        return false;
    const float windowHeight = getContentSize().height;
    // Room under the lowest panel. With the 0.1 added at the end, the list is 0.3 of the window's
    // height taller than its stacked panels.
    float top = 0.2f * windowHeight;
    addTracePanel(&top);
    addPanelWithoutSettings("Find a Word Game", &top);
    addPanelWithoutSettings("Whac-a-Letter Game", &top);
    addLettersPanel(&top);
    addCommonPanel(&top);
    setListHeight(top + 0.1f * windowHeight);
    return true;
}

void SettingScene::onEnterTransitionDidFinish() {
    PanelScreen::onEnterTransitionDidFinish();
    // The title's isPopupDue reads this key, so the tip stops once this screen has been fully
    // entered, even if no switch is touched.
    Store::getInstance()->setBoolForKey(settingKey::noMoreSettingSuggest, true);
}

Sprite* SettingScene::stackPanel(const std::string& fileName, float* top) {
    Sprite* panel = Sprite::create(uiPart(fileName));
    const float height = panel->getContentSize().height;
    // A panel 300 high on a `*top` of 100 gets its centre at 250, and the next panel then starts
    // at 400.
    addAt(getListContent(), panel, {listCenter * getContentSize().width, *top + 0.5f * height});
    *top += height;
    return panel;
}

void SettingScene::addTracePanel(float* top) {
    Sprite* panel = stackPanel("setting_menu_background_1menu.png", top);
    float y = panel->getContentSize().height - 3 * addPanelTitle(panel, createText("Trace Letters Game"));
    addSettingMenu(settingKey::checkTraceOrder, menuText(MenuString::CHECK_STROKE_ORDER), panel, &y);
}

void SettingScene::addPanelWithoutSettings(const std::string& title, float* top) {
    Sprite* panel = stackPanel("setting_menu_background_0menu.png", top);
    const float titleHeight = addPanelTitle(panel, createText(title));
    addAt(panel, createText(menuText(MenuString::NO_SETTINGS)),
          panel->getContentSize().at(0.5f, 1) - Vec2(0, 2.5f * titleHeight));
}

void SettingScene::addLettersPanel(float* top) {
    Sprite* panel = stackPanel("setting_menu_background_5menu.png", top);
    Label* title = createText("Find a Letter, Fly with Balloons Game");
    // Only the width is squeezed, so this long title keeps its full height.
    title->setScale(0.8f, 1);
    const float titleHeight = addPanelTitle(panel, title);

    Sprite* subPanel = Sprite::create(uiPart("sub_setting_menu_background_5menu.png"));
    addAt(panel, subPanel, panel->getContentSize().at(0.5f, 0.45f));
    const Size size = subPanel->getContentSize();
    Label* subTitle = createText(menuText(MenuString::ENABLE_DISABLE_LETTERS));
    addAt(subPanel, subTitle, size.at(0.5f, 1) - Vec2(0, 1.1f * titleHeight))->setScale(0.8f);

    // One place serves the whole loop: addSettingMenuSmall moves it along the row and down to the
    // next. Keys and letter names are paired by index, so both arrays must keep the same order.
    Vec2 place = size.at(firstLetterColumn, 0.76f);
    for (std::size_t letter = 0; letter < alphabetLetters.size(); ++letter)
        addSettingMenuSmall(settingKey::letterEnabled[letter], alphabetLetters[letter], subPanel, &place.x, &place.y);
}

void SettingScene::addCommonPanel(float* top) {
    Node* panel = addAssembledPanel(8, *top);
    const float height = panel->getContentSize().height;
    float y = height - 3 * addPanelTitle(panel, createText(menuText(MenuString::COMMON_SETTINGS)));
    addSettingMenu(settingKey::bgm, "BGM", panel, &y);
    addSettingMenu(settingKey::soundEffect, "Sound Effect", panel, &y);
    addSettingMenu(settingKey::lowercaseMode, "Lower Case Mode", panel, &y);
    addClearMenu(menuText(MenuString::CLEAR_ALL_STAMPS), panel, &y);
    *top += height;
}

void SettingScene::addSettingMenu(const std::string& key, const std::string& text, Node* parent, float* y) {
    CheckBox* box = addCheckBox(key, addRow(text, 0.45f, parent, y), 0.9f);
    // The key is captured by copy, since the caller's string may be gone by the time the box is
    // toggled.
    box->onToggle([key](bool isTicked) { Store::getInstance()->setBoolForKey(key, isTicked); });
}

void SettingScene::addSettingMenuSmall(const std::string& key, const std::string& text, Node* parent, float* x,
                                       float* y) {
    Sprite* cell = addAt(parent, Sprite::create(uiPart("check_menu_background_small.png")), {*x, *y});
    cell->setScale(letterCellScale);
    const Size size = cell->getContentSize();
    addAt(cell, createText(text), size.at(0.3f, 0.55f));
    CheckBox* box = addCheckBox(key, cell, 0.6f);
    // When switching off is refused, nothing is written and the tick is put back, so the box and
    // the stored key agree again.
    box->onToggle([key, box](bool isTicked) {
        if (isTicked || canDisableLetter())
            Store::getInstance()->setBoolForKey(key, isTicked);
        else
            box->setSelected(true);
    });

    *x += 0.75f * letterCellScale * size.width;
    // Cells step by 0.75 * 0.7 = 0.525 of their picture's width. Once the next position reaches
    // the parent's right edge, it returns to the first column and drops by 0.8 * 0.7 = 0.56 of the
    // picture's height.
    if (const float parentWidth = parent->getContentSize().width; *x >= parentWidth) {
        *x = firstLetterColumn * parentWidth;
        *y -= 0.8f * letterCellScale * size.height;
    }
}

void SettingScene::addClearMenu(const std::string& text, Node* parent, float* y) {
    // The handler is set first because the row below is given the field's value.
    setClearStampHandler(call([this] { clearStamp(); }));
    addClearRow(text, MenuString::CONFIRM_CLEAR_STAMPS, clearStampHandler, parent, y);
}

void SettingScene::clearStamp() {
    for (const game_serial_id game : gamesWithStamps)
        CommonUtils::getInstance()->saveNumAcquiredStamps(game, 0);
    notify(MenuString::STAMPS_CLEARED);
}
