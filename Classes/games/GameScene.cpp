/*
 * Builds the parts that games have in common, passes judged answers on to the level and tension
 * counts, and handles leaving. createSceneAround puts an overlay beside the game in one scene. The
 * leave question and the end window go on that overlay, found through the parent, so neither can
 * open before the wrapping. countAnswer feeds the variation manager, whose run of right answers
 * raiseTensionIfEarned then reads and clears.
 */
#include "games/GameScene.h"

#include "games/GameEndWindow.h"
#include "services/CommonUtils.h"
#include "services/CustomDirector.h"
#include "services/Widgets.h"
#include "windows/ConfirmWindow.h"

namespace {

constexpr int confirmWindowZ = 255;
constexpr int rightAnswersPerTensionLevel = 2;

} // namespace

Scene* GameScene::createSceneAround(GameScene* game) {
    game->setTag(SceneLayerTag::GAME_LAYER);
    Scene* scene = Scene::createWith(game);
    Layer* overlay = addAt(scene, Layer::create(), {});
    overlay->setTag(SceneLayerTag::UI_LAYER);
    Button* home = createHomeButton();
    home->setTouchCallback([game](Ref* sender, TouchEventType type) { game->backBtnTouchEvent(sender, type); });
    overlay->addChild(home);
    return scene;
}

bool GameScene::init(void* param) {
    // The parameter is read here and not kept, since reloadGameScene passes the address of a local
    // variable. It must not be null.
    isIntroductionEnabled = static_cast<GameParam*>(param)->isIntroductionEnabled;
    winSize = Director::getInstance()->getWinSize();
    // startBgm plays nothing while the volume is above 0, so the first tune depends on this.
    Audio::getInstance()->setMusicVolume(0);
    return Layer::init();
}

void GameScene::onEnterTransitionDidFinish() {
    Audio::getInstance()->playMusic(CommonUtils::getInstance()->getAudioFilePath("mute"), true);
}

void GameScene::identify(game_serial_id id, const std::string& nodeName, const std::string& title) {
    gameSerialId = id;
    setName(nodeName);
    gameTitle = title;
}

void GameScene::addBackground(const std::string& picture, int z) {
    setBackground(createBackground(picture));
    addChild(background, z);
}

void GameScene::addAnswerItemManager(Node* parent, int z) {
    setAnswerItemManager(AnswerItemManager::create());
    parent->addChild(answerItemManager, z);
}

void GameScene::setUpLevels(GameLevel start, GameLevel lowest, GameLevel highest) {
    setVariationManager(VariationManager::create());
    variationManager->setGameLevel(start);
    variationManager->setMinGameLevel(lowest);
    variationManager->setMaxGameLevel(highest);
    // Last, so that a game's override can read the start level and its bounds from the manager.
    updateGameLevel();
}

void GameScene::countAnswer(bool isCorrect) {
    variationManager->addAnswerResult(isCorrect ? AnswerResult::CORRECT : AnswerResult::WRONG);
    if (isCorrect)
        actor->setContinuousCorrectCount(variationManager->getNumContinuousCorrectAnswers());
    else
        actor->setContinuousWrongCount(variationManager->getNumContinuousWrongAnswers());
}

bool GameScene::raiseTensionIfEarned() {
    if (variationManager->getNumContinuousCorrectAnswers() < rightAnswersPerTensionLevel)
        return false;
    actor->incrementTensionLevel();
    // Starts a new run: after a rise on the second right answer, the next one comes with the
    // fourth at the earliest.
    variationManager->clearNumContinuousCorrectAnswers();
    return true;
}

void GameScene::stepTension() {
    actor->runMainAction(raiseTensionIfEarned() ? Main::TENSION_UP : Main::TENSION_UP_DUMMY);
}

void GameScene::backBtnTouchEvent(Ref*, TouchEventType type) {
    scheduleBgmFade(5);
    setBackToPreviousSceneHandler(call([this] { backToPreviousScene(); }));
    setRestoreGameSceneHandler(call([this] { restoreGameScene(); }));
    if (type != TouchEventType::ENDED)
        return;
    const std::string question = CommonUtils::getInstance()->getMenuString(MenuString::GO_BACK_TO_TITLE);
    getOverlay()->addChild(
        ConfirmWindow::create(backToPreviousSceneHandler, restoreGameSceneHandler, question, FontSize::SIZE_3X),
        confirmWindowZ);
}

// Games follow one another through replaceScene, which keeps the stack's depth, so one pop leaves
// them however many were played.
void GameScene::backToPreviousScene() { CustomDirector::popSceneWithTransition<FadeTransition>(0.5f); }

void GameScene::onResult() { getOverlay()->addChild(GameEndWindow::create(this)); }
