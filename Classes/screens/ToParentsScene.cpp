/*
 * Fills the list of a ParentsScreen with two texts and two buttons, one to share and one to open
 * the review page. initScreen() has to succeed before init() touches the list.
 */
#include "screens/ToParentsScene.h"

#include "screens/ScreenParts.h"
#include "services/CommonUtils.h"
#include "services/CustomDirector.h"
#include "services/NativeBridge.h"
#include "services/Widgets.h"

bool ToParentsScene::init() {
    if (!initScreen("ToParentsScene"))
        return false;
    getList()->setInertiaEnabled(false);
    // The list is a tenth taller than the window, but items are placed by window fractions: in a
    // window 1000 high, y = 0.95 means 950 in a list of 1100.
    setListHeight(1.1f * getContentSize().height);
    addText(MenuString::DEAR_PARENTS, 0.95f);
    addText(MenuString::PARENTS_TIPS, 0.65f);
    addButton("share_button.png", 0.3f, platform::NativeBridge::executeNative_share);
    addButton("rate_button.png", 0.7f, [] { CommonUtils::getInstance()->openReviewUrl(); });
    return true;
}

void ToParentsScene::goHome() { CustomDirector::popSceneWithTransition<SlideInFromTopTransition>(leaveSeconds); }

void ToParentsScene::addText(MenuString text, float y) {
    Label* label = Label::create(CommonUtils::getInstance()->getActiveFont(FontSize::SIZE_2X, true), menuText(text));
    label->setWrapWidth(0.7f * getContentSize().width);
    addAt(getListContent(), label, getContentSize().at(listCenter, y));
}

void ToParentsScene::addButton(const std::string& fileName, float x, std::function<void()> onTap) {
    addAt(getListContent(), Button::create(uiPart(fileName), std::move(onTap)), getContentSize().at(x, 0.3f));
}
