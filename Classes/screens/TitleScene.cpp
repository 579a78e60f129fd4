/*
 * Builds the home screen, runs its entry steps and leads parents to their screens. Init adds the
 * nodes once; the work of each visit is in onEnterTransitionDidFinish, since the parents' screens
 * are pushed over the title and popped again. A corner button opens the gate with its handler, and
 * the handler loads the scene. isLoadingGame is the shared lock: entry clears it, and the gated
 * buttons check it.
 */
#include "screens/TitleScene.h"

#include "screens/GameLoadingScene.h"
#include "screens/ReviewRequestWindow.h"
#include "screens/ScoreBoardScene.h"
#include "screens/ScreenParts.h"
#include "screens/SettingScene.h"
#include "screens/SettingSuggestWindow.h"
#include "screens/ToParentsScene.h"
#include "services/CommonUtils.h"
#include "services/CustomDirector.h"
#include "services/RandomGenerator.h"
#include "services/Widgets.h"
#include "windows/MathCheckWindow.h"

namespace {

constexpr float slideSeconds = 0.5f;

void slideIn(Scene* scene) {
    Director::getInstance()->pushScene(scene, SlideInFromBottomTransition::create(slideSeconds));
}

/// A popup comes at every launch whose number ends in `lastDigit`, until `optOutKey` is set.
bool isPopupDue(int lastDigit, const char* optOutKey) {
    const Store* store = Store::getInstance();
    return store->getIntegerForKey(settingKey::numTimesPlayed) % 10 == lastDigit && !store->getBoolForKey(optOutKey);
}

} // namespace

Scene* TitleScene::createSceneLeadingTo(game_serial_id game) {
    TitleScene* title = create();
    title->gameToOpen = game;
    return Scene::createWith(title);
}

bool TitleScene::init() {
    if (!Layer::init())
        return false;
    setName("TitleScene");
    addChild(createBackground("common/title_background.png"));
    addTitleLogo();
    addGameSelector();
    addRightArrowButton(); // after the selector, since the arrows lie over its side buttons
    addLeftArrowButton();
    // Both arrows must exist by now, since this call also greys them out.
    syncScrollViewPosition();
    addToParentsButton();
    addSettingsButton();
    addScoreBoardButton();
    CommonUtils::getInstance()->preloadAudioFiles(SceneId::TITLE);
    scheduleUpdate();
    return true;
}

void TitleScene::addTitleLogo() {
    addAt(this, Sprite::create("common/title_logo.png"), getContentSize().at(0.45f, 0.86f));
}

void TitleScene::onEnterTransitionDidFinish() {
    // Taking the game out empties the field, so the next entry goes on to the ordinary steps
    // below.
    if (const auto game = std::exchange(gameToOpen, std::nullopt))
        return GameLoadingScene::open(*game);
    syncScrollViewPosition();
    isLoadingGame = false;
    gameSelectScrollView->setEnabled(true);
    CommonUtils::getInstance()->playSound("title_bgm", SoundType::BGM);
    for (GameButton* button : gameButtons)
        button->syncMedalDisplay();
    openLaunchPopup();
}

void TitleScene::openLaunchPopup() {
    // A launch number has one last digit, so at most one popup is due: 25 brings the rating
    // request, 23 the settings tip. The exchange stands last in the condition, so its flag is set
    // only when the popup really opens, and coming home again in the same run doesn't repeat it.
    if (isPopupDue(5, settingKey::noMoreReviewRequest) && !std::exchange(isReviewRequestShown, true))
        addChild(ReviewRequestWindow::create());
    if (isPopupDue(3, settingKey::noMoreSettingSuggest) && !std::exchange(isSettingSuggestShown, true))
        addChild(SettingSuggestWindow::create());
}

void TitleScene::addToParentsButton() {
    setToParentsButtonHandler(call([this] { loadToParentsScene(); }));
    addChild(
        createButtonWithParentalGate("info_button.png", Corner::TOP_RIGHT, {-1.6f, -0.6f}, toParentsButtonHandler));
}

void TitleScene::addSettingsButton() {
    setSettingButtonHandler(call([this] { loadSettingScene(); }));
    // SettingSuggestWindow lays a copy of this button over it with the same picture and size
    // factors, so the two must change together.
    addChild(
        createButtonWithParentalGate("setting_button.png", Corner::TOP_RIGHT, {-0.6f, -0.6f}, settingButtonHandler));
}

void TitleScene::addScoreBoardButton() {
    setScoreBoardButtonHandler(call([this] { loadScoreBoardScene(); }));
    addChild(
        createButtonWithParentalGate("check_button.png", Corner::TOP_LEFT, {0.6f, -0.6f}, scoreBoardButtonHandler));
}

Button* TitleScene::createButtonWithParentalGate(const std::string& picture, Corner corner, Vec2 sizeFactors,
                                                 CallAction* handler) {
    const CommonUtils* utils = CommonUtils::getInstance();
    Button* button =
        createEdgeButton(picture, {utils->getWidthFactor(corner), utils->getHeightFactor(corner)}, sizeFactors);
    // The lambda retains the handler, which therefore stays alive with the button even if the
    // setter replaces the field.
    button->onTap([this, handler = Retained(handler)] {
        if (!isLoadingGame)
            addChild(MathCheckWindow::create(handler, nullptr, true));
    });
    // A draw of 9 gives 0.9 seconds to grow and 0.9 to shrink. Each button draws its own pace, so
    // they needn't pulse in step.
    const float pulseSeconds = randomInt(8, 12) / 10.0f;
    button->run(repeatForever(sequence(scaleTo(pulseSeconds, 1.1f), scaleTo(pulseSeconds, 1))));
    return button;
}

void TitleScene::loadToParentsScene() { slideIn(ToParentsScene::createScene()); }

void TitleScene::loadSettingScene() { slideIn(SettingScene::createScene()); }

void TitleScene::loadScoreBoardScene() { slideIn(ScoreBoardScene::createScene()); }

// Popping returns to the same title object, so its page and its popup flags are kept.
void TitleScene::goBackToTitleScene() { CustomDirector::popSceneWithTransition<MoveInFromTopTransition>(slideSeconds); }
