/*
 * Shows a message panel whose OK button goes through this class's own close, which runs the
 * optional handler before the base shuts the window.
 */
#include "windows/NotifyWindow.h"

#include "services/CommonUtils.h"

bool NotifyWindow::init(const std::string& text, CallAction* onOk) {
    if (!ModalWindow::init())
        return false;
    setOnOkHandler(onOk);
    Sprite* panel = addMessagePanel(text, CommonUtils::getInstance()->getActiveFont(FontSize::SIZE_2X, false));
    Menu* menu = Menu::create();
    menu->addItem("common/ui_parts/ok_button.png", panel->getContentSize().at(0.5f, 0.25f), [this] { close(); });
    panel->addChild(menu);
    open();
    return true;
}

void NotifyWindow::close() {
    if (!getOnOkHandler())
        return ModalWindow::close();
    if (!isAwaitingAnswer())
        return;
    logDebug("Running OnOkHander..");
    // Closing is the second step, so the handler has returned before it starts.
    acceptAnswer(sequence(getOnOkHandler(), call([this] { ModalWindow::close(); })));
}
