/*
 * Runs the tracing game as a state machine: updateGameState hands step to stepWithMascot, and the
 * state that step returns is stored as the next one. A letter passes through QUESTION and ANSWER,
 * a finished word through REVIEW, and the last word leads on to PLATE and the closing states. When
 * a question, answer or review ends, its inner state is put back to its first step, so the next
 * letter or word starts afresh. letterIndex already points past the letter on screen, while
 * wordIndex moves on only after the word's picture is shown.
 */
#include "games/WriteGameScene.h"

#include "services/CommonUtils.h"
#include "services/RandomGenerator.h"
#include "shapes/StrokeDataManager.h"

namespace {

// showPlate takes one word for each entry of platePlaces, which has five. A smaller number here
// would make its at() throw, and a larger one would leave words off the plate.
constexpr int numWords = 5;
constexpr int mostWrongForGood = 3;
constexpr float narrowestForFullMascot = 1820;

// clang-format off
constexpr const char* foodWords[] = {
    "HAM", "EGG", "JAM", "TEA", "FISH", "MEAT", "PEAS", "RICE", "CANDY", "PEACH", "LEMON", "BREAD", "PIZZA", "BACON",
    "CHIPS", "CARROT", "CELERY", "CHEESE", "ORANGE", "POTATO", "TOMATO", "BURGER", "BUTTER", "COFFEE", "PEPPER",
    "YOGURT", "OLIVES", "COCONUT", "SCALLOP", "CORN", "MILK", "KIWI", "SOUP", "HONEY", "MANGO", "STEAK", "APPLE",
    "JELLY", "JUICE", "SALAD", "MELON", "ONION", "BANANA", "CHERRY", "COOKIE", "GRAPES", "HOTDOG", "GARLIC", "AVOCADO",
    "LETTUCE", "SAUSAGE", "SPINACH", "CHICKEN", "CABBAGE", "CUPCAKE", "PEANUTS", "PUDDING", "PUMPKIN"};
// clang-format on

} // namespace

bool WriteGameScene::init(void* param) {
    identify(game_serial_id::WRITE_GAME, "WriteGameScene", "Trace Letters Game");
    if (!GameScene::init(param))
        return false;
    addBackground("common/write_game_background.png");
    addAnswerItemManager(this);
    addLargeMascot();
    setUpLevels(GameLevel::LEVEL_1, GameLevel::LEVEL_1, GameLevel::LEVEL_4);
    setBgmNames({"write_game_bgm"});
    CommonUtils::getInstance()->preloadAudioFiles(SceneId::WRITE_GAME);

    // The prompt does not open answering by itself; readQuestionLetter does so when this event
    // arrives.
    actionEvents["read question letter"] = [this] { readQuestionLetter(); };
    listenForFingers();

    auto* shapes = StrokeDataManager::getInstance();
    CommonUtils::isLowercaseMode() ? shapes->loadLowercaseLetters() : shapes->loadUppercaseLetters();
    initQuestionItemList();
    return true;
}

/// It looks in over the bottom edge, and is smaller on a narrow screen, where it would take the words' room.
void WriteGameScene::addLargeMascot() {
    // A window 1365 wide gives a share of 0.75, so the mascot is scaled to 1.5 and its height
    // offset is -0.24. From 1820 on the share stays at 1.
    const float share = std::min(winSize.width / narrowestForFullMascot, 1.0f);
    addPemoro(this, mascotZ);
    actor->setPosition(0.1f, -0.32f * share);
    actor->getAnimation()->setScale(2 * share);
}

void WriteGameScene::initQuestionItemList() {
    allWords.assign(std::begin(foodWords), std::end(foodWords));
    // Shuffling the whole list and then taking its front gives five different words, since no word
    // is listed twice.
    RandomGenerator::getInstance()->shuffle(allWords);
    questionWords.assign(allWords.begin(), allWords.begin() + numWords);
}

void WriteGameScene::onEnterTransitionDidFinish() {
    GameScene::onEnterTransitionDidFinish();
    // Until here gameState is IDLE, which step never leaves by itself, so no question is asked
    // while the transition still runs.
    gameState = isIntroductionEnabled ? GameState::INTRODUCTION : GameState::QUESTION;
    actor->runMainAction(Main::DUMMY);
}

void WriteGameScene::updateGameState() {
    stepWithMascot([this] { gameState = step(); });
}

WriteGameScene::GameState WriteGameScene::step() {
    using enum GameState;
    switch (gameState) {
    case IDLE: return IDLE;
    case INTRODUCTION: actor->runMainAction(Main::LETS_TRACE_LETTERS_TOGETHER); return QUESTION;
    case QUESTION: return stepQuestion();
    case ANSWER: return stepAnswer();
    case REVIEW: return stepReview();
    case PLATE: showPlate(); return RESULT;
    case RESULT: stepResult(mostWrongForGood); return STAMP_CARD;
    case STAMP_CARD: return stepStampCard() ? GOOD_BYE : STAMP_CARD;
    case GOOD_BYE: stepGoodBye(Main::GOOD_BYE_LEFT); return RESULT_WINDOW;
    case RESULT_WINDOW: onResult(); return IDLE;
    }
    logFailure();
    return gameState;
}

WriteGameScene::GameState WriteGameScene::stepQuestion() {
    startBgm();
    // An item is missing at the first letter and after judgeAnswer has cleared the last one. The
    // check matters because getNextQuestionLetter advances letterIndex, and a repeated prompt must
    // not skip a letter.
    if (!getIsAnswerItemExist()) {
        updateGameLevel();
        answerItemManager->addWriteAnswerItem(getNextQuestionLetter());
        isNewLetter = true;
    }
    // An answered letter resets the cycle, so the next one opens with its spoken prompt and not in
    // the middle of the rhythm actions.
    gameStateQuestion = getIsAnswered() ? GameStateQuestion::WRITE_LETTER : prompt();
    return getIsAnswered() ? GameState::ANSWER : GameState::QUESTION;
}

// Plays one action for each call, in the cycle of one spoken prompt and two rhythm actions, until
// the letter is answered.
WriteGameScene::GameStateQuestion WriteGameScene::prompt() {
    using enum GameStateQuestion;
    switch (gameStateQuestion) {
    case RHYTHM_FIRST: actor->runMainAction(Main::TAKE_RHYTHM_01); return RHYTHM_SECOND;
    case RHYTHM_SECOND: actor->runMainAction(Main::TAKE_RHYTHM_01); return WRITE_LETTER;
    case WRITE_LETTER:
        speak(answerItemManager->getCorrectAnswerItem()->answerString, Main::WRITE_LETTER);
        return RHYTHM_FIRST;
    }
    logFailure();
    return gameStateQuestion;
}

void WriteGameScene::readQuestionLetter() {
    actor->runSubAction(Sub::SPEAK_ACTIVE_STRING_SEPARATE);
    openAnswering();
    // Holds back the fingers only at the first reading of a letter; a repeated prompt leaves a
    // stroke in progress alone.
    if (std::exchange(isNewLetter, false))
        setIsStrokeEnabled(false); // a finger left over from the last letter would start this one anywhere
}

WriteGameScene::GameState WriteGameScene::stepAnswer() {
    switch (gameStateAnswer) {
    case GameStateAnswer::READ_HIT_LETTER:
        speak(answerItemManager->getHitAnswerItem()->answerString, Main::READ_HIT_LETTER);
        gameStateAnswer = GameStateAnswer::JUDGE;
        return GameState::ANSWER;
    case GameStateAnswer::JUDGE:
        judgeAnswer();
        gameStateAnswer = GameStateAnswer::READ_HIT_LETTER;
        // letterIndex was advanced when the letter was asked, so it equals the length once the
        // last letter is judged. For "HAM" it is 1 after H and 3 after M, which starts the review.
        return letterIndex == std::ssize(getCurrentWord()) ? GameState::REVIEW : GameState::QUESTION;
    }
    logFailure();
    return gameState;
}

/// A letter traced out of order still earns a short cheer, and stays off the report card.
void WriteGameScene::judgeAnswer() {
    const bool isCorrect = answerItemManager->getIsAnswerCorrect();
    countAnswer(isCorrect);
    actor->runMainAction(isCorrect ? Main::CORRECT_LEFT : Main::CORRECT_QUICK);
    if (isCorrect)
        CommonUtils::getInstance()->addLetterResult(answerItemManager->getHitAnswerItem()->answerString, true);
    // The hit item's string has to be read before this. The empty manager then tells stepQuestion
    // to add the next letter.
    answerItemManager->removeAllAnswerItems();
    raiseTensionIfEarned();
    setIsAnswered(false);
}

WriteGameScene::GameState WriteGameScene::stepReview() {
    switch (gameStateReview) {
    case GameStateReview::REVIEW_LETTER:
        reviewLetter();
        // The index moves after reviewLetter, which uses it to place the letter in the row.
        if (++letterIndexInReview == std::ssize(getCurrentWord()))
            gameStateReview = GameStateReview::READ_WORD;
        return GameState::REVIEW;
    case GameStateReview::READ_WORD:
        speak(getCurrentWord(), Main::READ_WORD_CONTINUOUS);
        gameStateReview = GameStateReview::WORD_PICTURE;
        return GameState::REVIEW;
    case GameStateReview::WORD_PICTURE:
        showWordPicture();
        letterIndex = letterIndexInReview = 0;
        gameStateReview = GameStateReview::REVIEW_LETTER;
        // The picture above needs the old wordIndex. After the fifth word the index is 5, past the
        // end, so getCurrentWord would throw from PLATE onwards.
        return ++wordIndex == numWords ? GameState::PLATE : GameState::QUESTION;
    }
    logFailure();
    return gameState;
}
