/*
 * Builds the title's row of game buttons as a paged, horizontal scroll view and decides what a
 * touch on it does. Arrow taps, swipes and taps on a neighbouring button all end in showPage(),
 * which clamps the page, sets the arrows and starts the slide. update() samples whether the row is
 * moving, and a touch latches that answer as it begins, so that a tap on a moving row opens
 * nothing. The scroll view and both arrows must exist before showPage() runs.
 */
#include "screens/OtherAppWindow.h"
#include "screens/ScreenParts.h"
#include "screens/TitleScene.h"

namespace {

// Pages are the game_serial_id values from 0 to OTHER_APP, which is 5, so there are six.
// COASTER_GAME comes after it and gets no page.
constexpr int lastPage = static_cast<int>(game_serial_id::OTHER_APP);
constexpr float pageTurnSeconds = 0.65f;
constexpr float motionSampleSeconds = 0.05f;
constexpr float smallestMotion = 0.02f; // points per sample

void setArrowEnabled(Button* arrow, bool isEnabled) {
    arrow->setEnabled(isEnabled);
    arrow->setColor(isEnabled ? Color3B::WHITE : Color3B{150, 150, 150});
    arrow->setOpacity(isEnabled ? 255 : 64);
}

} // namespace

void TitleScene::addGameSelector() {
    const Size window = getContentSize();
    setGameSelectScrollView(ScrollView::create(ScrollView::Direction::HORIZONTAL, window));
    for (int page = 0; page <= lastPage; ++page) {
        GameButton* button = GameButton::create(static_cast<game_serial_id>(page));
        button->setTouchCallback(
            [this, button](Ref* sender, TouchEventType type) { gameBtnTouchEvent(sender, type, button); });
        gameButtons.emplace_back(button);
        gameSelectScrollView->getInnerContainer()->addChild(button);
    }
    // The loop above must have run, as the first button's width stands for all of them.
    const float buttonWidth = gameButtons.front()->getContentSize().width;
    const float scrollRange = lastPage * buttonWidth * (1 + GameButton::_buttonSpace);
    // The content exceeds the window by five button steps, so one page is 20 percent of the scroll
    // range. If a button were 400 wide and _buttonSpace 0.5, the range would be 5 * 400 * 1.5 =
    // 3000.
    gameSelectScrollView->setInnerContainerSize({window.width + scrollRange, window.height});
    gameSelectScrollView->setInertiaEnabled(false);
    gameSelectScrollView->setTouchCallback([this](Ref*, TouchEventType type) { selectorTouchEvent(type); });
    addChild(gameSelectScrollView);
    setStrokeThreshold(0.25f * buttonWidth);
}

void TitleScene::addRightArrowButton() {
    setRightArrowButton(createAndPlaceArrowButton("right_arrow_button.png", {1, 0.45f}, {-0.6f, 0}, 1));
    addChild(rightArrowButton);
}

void TitleScene::addLeftArrowButton() {
    setLeftArrowButton(createAndPlaceArrowButton("left_arrow_button.png", {0, 0.45f}, {0.6f, 0}, -1));
    addChild(leftArrowButton);
}

Button* TitleScene::createAndPlaceArrowButton(const std::string& picture, Vec2 screenFactors, Vec2 sizeFactors,
                                              int step) {
    Button* arrow = createEdgeButton(picture, screenFactors, sizeFactors);
    // The page is read at the time of the tap, so quick taps add up even while the row still
    // slides; showPage() stops them at the ends.
    arrow->onTap([this, step] {
        if (!isLoadingGame)
            showPage(currentScrollPos + step);
    });
    return arrow;
}

void TitleScene::showPage(int page) {
    currentScrollPos = std::clamp(page, 0, lastPage);
    syncScrollViewPosition();
}

void TitleScene::syncScrollViewPosition() {
    setArrowEnabled(rightArrowButton, currentScrollPos != lastPage);
    setArrowEnabled(leftArrowButton, currentScrollPos != 0);
    // The float factor keeps this from being an integer division: page 2 gives 2 * 100 / 5 = 40.
    const float percent = currentScrollPos * 100.0f / lastPage;
    logDebug("scrollPosPercent:%f", percent);
    gameSelectScrollView->scrollToPercent(percent, pageTurnSeconds);
    isScrolling = true; // at once, for a touch that begins before the next sample
}

void TitleScene::update(float seconds) {
    scrollCheckTime += seconds;
    // Motion is judged over a whole sample, not a frame: with frames of 0.02 s, the third one
    // reaches 0.06 and compares x with its value at the previous sample.
    if (scrollCheckTime <= motionSampleSeconds)
        return;
    const float x = gameSelectScrollView->getInnerContainer()->getPosition().x;
    isScrolling = std::abs(x - std::exchange(lastInnerContainerX, x)) >= smallestMotion;
    scrollCheckTime = 0;
}

void TitleScene::selectorTouchEvent(TouchEventType type) {
    if (type == TouchEventType::BEGAN) {
        isScrollingLatched = isScrolling;
        logDebug("isScrollingLatched:%d", isScrollingLatched);
        touchBeganX = gameSelectScrollView->getTouchBeganPosition().x;
    } else if (type != TouchEventType::MOVED) {
        // Once another finger has chosen a game, the swipe turns no page and the chosen button slides back.
        finishSwipe(isLoadingGame ? 0 : gameSelectScrollView->getTouchEndPosition().x - touchBeganX);
    }
}

void TitleScene::finishSwipe(float distance) {
    const bool isOutward = (distance > 0 && currentScrollPos == 0) || (distance < 0 && currentScrollPos == lastPage);
    if (isOutward)
        return; // the scroll view bounces back by itself
    // A finger that moves right uncovers the previous page. With a threshold of 100, a swipe of
    // -150 on page 2 leads to page 3, while one of -80 slides back to page 2.
    const int step = distance > 0 ? -1 : 1;
    showPage(currentScrollPos + (std::abs(distance) > strokeThreshold ? step : 0));
}

void TitleScene::gameBtnTouchEvent(Ref*, TouchEventType type, GameButton* button) {
    // The selector follows one finger only, and a hand that rests on it must not keep the latch set for the others.
    if (type == TouchEventType::BEGAN)
        isScrollingLatched = isScrolling;
    if (type != TouchEventType::ENDED || isLoadingGame)
        return;
    // A button beside the current page is brought forward first, and opens on a later tap.
    if (const int page = static_cast<int>(button->getGameSerialId()); page != currentScrollPos)
        showPage(page);
    else if (!isScrollingLatched)
        openGame(button);
}

void TitleScene::openGame(GameButton* button) {
    // The other app's window does not set isLoadingGame, so the selector still responds
    // afterwards.
    if (button->getGameSerialId() == game_serial_id::OTHER_APP)
        return addChild(OtherAppWindow::create());
    // The arrows are not inside the scroll view, so disabling it does not cover them; they check
    // this flag instead.
    isLoadingGame = true;
    gameSelectScrollView->setEnabled(false);
    button->onSelected();
}
