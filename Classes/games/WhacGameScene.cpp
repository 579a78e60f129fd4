/*
 * Builds the Whac-a-Letter scene and handles what happens outside the mascot's steps: taps, the
 * reading of hit letters and the upkeep of the moles. A tap is judged and counted in whack at
 * once, while its letter is read a moment later through a delayed call and the mascot's own event.
 * The spoken question shares the mascot's voice with those letters, so it is only marked as due
 * and is asked from update when nothing else is waiting or being said. The counts of the current
 * word link this to the steps, which go on when no blank is left.
 */
#include "games/WhacGameScene.h"

#include "services/CommonUtils.h"
#include "services/Widgets.h"

namespace {

// Global z. The moles and the covers of their holes lie between the ground and 0.
constexpr float backgroundZ = -7, groundZ = -6;
/// Between the two rows, or its feet would cover the eyes of the mole in front of it.
constexpr float mascotZ = -3;

constexpr float upkeepInterval = 0.1f;
/// Lets the sound of the hit be heard first.
constexpr float pauseBeforeReading = 0.15f;

} // namespace

bool WhacGameScene::init(void* param) {
    identify(game_serial_id::WHAC_GAME, "WhacGameScene", "Whac-a-Letter Game");
    if (!GameScene::init(param))
        return false;
    addBackground("common/whac_game/whac_game_background.png");
    background->setGlobalZOrder(backgroundZ);
    addHoles();
    addBoardAndMoles();
    addHelmetedPemoro();
    handleOwnEvents();
    setUpLevels(GameLevel::LEVEL_7, GameLevel::LEVEL_7, GameLevel::LEVEL_7);
    setBgmNames({"whac_game_bgm"});
    CommonUtils::getInstance()->preloadAudioFiles(SceneId::WHAC_GAME);
    listenForTaps([this](Vec2 location) { whack(location); });
    scheduleUpdate();
    return true;
}

void WhacGameScene::addHoles() {
    for (int hole = 0; hole < AnswerItemManager::numHoles; ++hole) {
        const Vec2 position = AnswerItemManager::getHolePosition(hole);
        Sprite* base = addAt(this, Sprite::create("common/whac_game/hole_base.png"), position, 2);
        base->setGlobalZOrder(groundZ);
        Sprite* cover = addAt(base, Sprite::create("common/whac_game/hole_cover.png"), {});
        // Puts the cover's lower left corner on that of the base, so both pictures line up.
        cover->setAnchorPoint({0, 0});
        // The cover is a child of the base but has a global z of its own, so a mole can be drawn
        // in front of the base and still behind the cover.
        cover->setGlobalZOrder(AnswerItemManager::getHoleCoverGLobalZOrder(hole));
    }
}

void WhacGameScene::addBoardAndMoles() {
    setQuestionBoard(QuestionBoard::create());
    addChild(questionBoard, 1);
    questionBoard->setGlobalZOrder(groundZ);
    addAnswerItemManager(this, 3);
    // The manager needs the same board that the scene shows, and gets it before the first word
    // begins.
    answerItemManager->setQuestionBoard(questionBoard);
}

void WhacGameScene::addHelmetedPemoro() {
    addPemoro(this, 5);
    actor->setPosition(0.14f, 0.45f);
    actor->getAnimation()->setScale(0.75f);
    actor->getAnimation()->setGlobalZOrder(mascotZ);
    actor->getCorrectParticle()->setGlobalZOrder(mascotZ); // stays behind it
    actor->runSubAction(Sub::ATTACH_HELMET);
    addMascotShadow(4)->setGlobalZOrder(groundZ);
}

void WhacGameScene::handleOwnEvents() {
    controlEvents["emphasize letters"] = [this] { questionBoard->emphasizeLetters(); };
    runOnAction("open close helmet", Sub::OPEN_CLOSE_HELMET);
    actionEvents["read hit letter"] = [this] {
        // The active string is set only now, right before it is spoken, so a prompt that changed
        // it in the meantime does no harm.
        actor->setActiveString(hitLetterToRead);
        actor->runSubAction(Sub::SPEAK_ACTIVE_STRING_SEPARATE);
    };
    actionEvents["read word continuous"] = [this] {
        actor->runSubAction(Sub::SPEAK_ACTIVE_STRING_CONTINUOUS);
        questionBoard->emphasizeWord();
    };
    actionEvents["speak search whac item comment"] = [this] {
        isQuestionDue = true;
        askIfDueAndSilent();
        // Taps count from this event on, even if the question itself still has to wait.
        isAnswerEnabled = areBlanksLeft();
    };
}

void WhacGameScene::whack(Vec2 location) {
    if (!answerItemManager->checkHit(location))
        return;
    const std::string& letter = answerItemManager->getHitAnswerItem()->answerString;
    const bool isCorrect = answerItemManager->getIsAnswerCorrect();
    readHitLetterSoon(letter);
    countAnswer(isCorrect);
    CommonUtils::getInstance()->addLetterResult(letter, isCorrect);
    ++(isCorrect ? numCorrectAnsInCurrentQuestion : numWrongAnsInCurrentQuestion);
    // Comes after the count was raised. With 2 blanks, the first right hit gives 1 < 2 and tapping
    // goes on; the second gives 2 < 2 and ends it. Wrong hits do not change this.
    isAnswerEnabled = areBlanksLeft();
}

// It cannot cut into the spelling of the word: that waits for the last mole to land, which takes longer.
void WhacGameScene::readHitLetterSoon(const std::string& letter) {
    // Holds a copy of the letter, because the item it came from may be gone when the call runs.
    const auto read = [this, letter] {
        --numUnreadHits;
        hitLetterToRead = letter;
        actor->runSubAction(Sub::READ_HIT_LETTER);
    };
    // Counted up at the tap and down at the reading, so two quick hits make it 2 and the question
    // waits for both.
    ++numUnreadHits;
    run(sequence(delay(pauseBeforeReading), call(read)));
}

void WhacGameScene::askIfDueAndSilent() {
    if (!isQuestionDue || numUnreadHits > 0 || actor->isSpeaking())
        return;
    isQuestionDue = false;
    // The last blank may have been filled while the question waited; then it is dropped.
    if (areBlanksLeft())
        actor->runSubAction(Sub::SPEAK_SEARCH_WHAC_ITEM_COMMENT);
}

void WhacGameScene::update(float seconds) {
    // Runs on each frame, ahead of the timer, so the question follows the last letter without an
    // extra wait.
    askIfDueAndSilent();
    updateTimer += seconds;
    if (updateTimer < upkeepInterval)
        return;
    // Starts again from 0 and drops the excess. With frames of 0.03 seconds the fourth one reaches
    // 0.12, and the upkeep runs then.
    updateTimer = 0;
    if (gameState != GameState::QUESTION && gameState != GameState::REACT_TO_CORRECT)
        return;
    answerItemManager->swapAndMoveWhacAnswerItems();
    answerItemManager->deleteAndRefillWhacAnswerItems();
}
