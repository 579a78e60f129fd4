#include "screens/SettingSuggestWindow.h"

#include "screens/ScreenParts.h"

bool SettingSuggestWindow::init() {
    if (!ModalWindow::init())
        return false;
    // It lies exactly over the title's own button, which so seems to shine through the dim layer.
    Button* settingsButton = createEdgeButton("setting_button.png", {1, 1}, {-0.6f, -0.6f});
    onTouchDown(settingsButton, [this] { close(); });

    Sprite* panel = addPanel(uiPart("setting_suggest_dialog_background.png"));
    panel->setAnchorPoint({1, 1}); // so that it grows out of the button
    panel->setPosition(getContentSize().at(1, 1) - settingsButton->getContentSize().at(0.85f, 0.85f));
    addParagraph(panel, MenuString::DIFFICULTY_TIP, {0.45f, 0.5f}, 0.7f)->setScale(0.9f);
    addOkButton(panel, {0.43f, 0.25f}, [this] { close(); });
    addChild(settingsButton);
    open();
    return true;
}
