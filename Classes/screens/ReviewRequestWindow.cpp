/*
 * Builds the rating request and carries its answer through. The first button only opens a gate;
 * the gate is given a handler that ends the requests and opens the store page, and the per-frame
 * update then closes the window. The second button just closes, so the request can come back at a
 * later launch, while the third also sets the opt-out key.
 */
#include "screens/ReviewRequestWindow.h"

#include "screens/ScreenParts.h"
#include "services/CommonUtils.h"
#include "services/Widgets.h"
#include "windows/MathCheckWindow.h"

namespace {

constexpr int gateTag = 5;

void endRequests() { Store::getInstance()->setBoolForKey(settingKey::noMoreReviewRequest, true); }

} // namespace

bool ReviewRequestWindow::init() {
    if (!ModalWindow::init())
        return false;
    if (Store::getInstance()->getBoolForKey(settingKey::noMoreReviewRequest))
        logFailure();
    setOpenReviewUrlHandler(call([this] { openReviewUrl(); }));

    Sprite* panel = addPanel(largeDialogPanel);
    addAt(panel, createUiLabel(menuText(MenuString::RATE_THIS_APP), FontSize::SIZE_2X),
          panel->getContentSize().at(0.42f, 0.85f));
    addAt(panel, Sprite::create(uiPart("review_stars.png")), panel->getContentSize().at(0.635f, 0.85f));
    addParagraph(panel, MenuString::REVIEW_REQUEST, {0.5f, 0.55f}, 0.85f);
    addChoices(panel);
    addCloseButton()->onTap([this] { close(); });
    scheduleUpdate();
    open();
    return true;
}

void ReviewRequestWindow::addChoices(Node* panel) {
    const Size size = panel->getContentSize();
    Menu* menu = Menu::create();
    menu->addItem(uiPart("review_now_button.png"), size.at(0.2f, 0.2f), [this] { openGate(); });
    menu->addItem(uiPart("review_later_button.png"), size.at(0.5f, 0.2f), [this] { close(); });
    menu->addItem(uiPart("review_never_button.png"), size.at(0.8f, 0.2f), [this] {
        endRequests();
        close();
    });
    panel->addChild(menu);
}

void ReviewRequestWindow::openGate() {
    if (!isAwaitingAnswer())
        return;
    MathCheckWindow* gate = MathCheckWindow::create(openReviewUrlHandler, nullptr, true);
    // The tag is how update finds out whether the gate is still a child of this window.
    gate->setTag(gateTag);
    addChild(gate);
}

void ReviewRequestWindow::openReviewUrl() {
    endRequests();
    CommonUtils::getInstance()->openReviewUrl();
    Director::getInstance()->resume();
    isReviewUrlOpened = true;
}

void ReviewRequestWindow::update(float) {
    // Both conditions count: a gate that goes away without running its handler leaves the flag
    // false, so the choices stay on screen.
    if (isReviewUrlOpened && !getChildByTag(gateTag))
        close();
}
