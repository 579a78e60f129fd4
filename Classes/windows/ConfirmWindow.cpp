/*
 * Builds the question panel with its three buttons and turns a Yes into the caller's action
 * followed by closing. No and the close button go straight to close().
 */
#include "windows/ConfirmWindow.h"

#include "services/CommonUtils.h"
#include "services/Widgets.h"

bool ConfirmWindow::init(CallAction* onYes, CallAction* onClose, const std::string& text, FontSize fontSize) {
    if (!ModalWindow::init())
        return false;
    setOnYesHandler(onYes);
    setOnCloseHandler(onClose);
    // Any other size, SIZE_4X say, is logged and the window still opens, with SIZE_2X.
    if (fontSize != FontSize::SIZE_2X && fontSize != FontSize::SIZE_3X) {
        logFailure();
        fontSize = FontSize::SIZE_2X;
    }

    // The panel must exist before the buttons: addCloseButton places its button on it.
    Sprite* panel = addMessagePanel(text, CommonUtils::getInstance()->getActiveFont(fontSize, false));
    const Size size = panel->getContentSize();
    setYesButton(addAt(panel, Button::create("common/ui_parts/yes_button.png"), size.at(0.3f, 0.3f)));
    setNoButton(addAt(panel, Button::create("common/ui_parts/no_button.png"), size.at(0.7f, 0.3f)));
    setCloseButton(addCloseButton());

    yesButton->onTap([this] { answerYes(); });
    // Declining does no harm, so it does not wait for the finger to lift.
    for (Button* button : {getNoButton(), getCloseButton()})
        button->setTouchCallback([this](Ref*, TouchEventType) { close(); });
    open();
    return true;
}

void ConfirmWindow::answerYes() {
    // Ignores a further tap once Yes has been accepted or the window is closing, so the handler is
    // not run twice.
    if (!isAwaitingAnswer())
        return;
    if (!getOnYesHandler())
        logFailure();
    acceptAnswer(sequence(getOnYesHandler(), call([this] { close(); })));
}
