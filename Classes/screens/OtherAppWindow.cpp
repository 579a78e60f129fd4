/*
 * Shows the promotion panel and puts a math check between the link button and the store page. The
 * check gets both handlers, so they are set before the button can be touched.
 */
#include "screens/OtherAppWindow.h"

#include "screens/ScreenParts.h"
#include "services/CommonUtils.h"
#include "services/Widgets.h"
#include "windows/MathCheckWindow.h"

bool OtherAppWindow::init() {
    if (!ModalWindow::init())
        return false;
    setLinkHandler(call([] { CommonUtils::getInstance()->openNumberGameUrl(); }));
    setCancelHandler(call([this] { isMathCheckWindowOpened = false; }));

    Sprite* panel = addPanel(largeDialogPanel);
    addParagraph(panel, MenuString::OTHER_APP_PROMOTION, {0.5f, 0.45f}, 0.9f)->setScale(0.9f);
    Button* link = Button::create(uiPart("other_app_link_button.png"));
    onTouchDown(link, [this] { openGate(); });
    addAt(panel, link, panel->getContentSize().at(0.5f, 0.7f))->setScale(0.9f);
    addOkButton(panel, {0.5f, 0.2f}, [this] { close(); });
    open();
    return true;
}

void OtherAppWindow::openGate() {
    // The flag is set only if the window awaits an answer, so an ignored touch does not block
    // later ones, and a second touch cannot stack another check.
    if (isAwaitingAnswer() && !std::exchange(isMathCheckWindowOpened, true))
        addChild(MathCheckWindow::create(linkHandler, cancelHandler, true));
}
