/*
 * Takes the game from the introduction through eight words to the result, one mascot step at a
 * time. While a word is open, stepQuestion cycles through prompts; the taps fill the blanks
 * independently of it, and it only checks whether any are left. A finished word then passes
 * through the reaction states, which spell it, read it, clear it and check the tension. Clearing
 * the moles matters for the order, since stepQuestion begins a new word when it finds no items.
 */
#include "games/WhacGameScene.h"

namespace {

struct Difficulty {
    int moles;
    float speed;
    int blanks;
};
// Each row has one mole more than the row before and a higher speed, and always more moles than
// blanks.
constexpr Difficulty difficultyByTension[] = {{3, 1.0f, 1}, {4, 1.2f, 1}, {5, 1.4f, 2}, {6, 1.6f, 2}, {7, 1.8f, 3}};

constexpr int wordsPerGame = 8;
constexpr int mostWrongForGood = 5;

} // namespace

void WhacGameScene::onEnterTransitionDidFinish() {
    GameScene::onEnterTransitionDidFinish();
    gameState = isIntroductionEnabled ? GameState::INTRODUCTION : GameState::QUESTION;
    actor->runMainAction(Main::DUMMY);
}

void WhacGameScene::updateGameLevel() {
    const Difficulty* difficulty = findForTension(difficultyByTension);
    // Without a matching row the settings of the previous word stay in force.
    if (!difficulty)
        return;
    answerItemManager->setNumAnswerItems(difficulty->moles);
    answerItemManager->setWhacItemSpeed(difficulty->speed);
    questionBoard->setNumBlankLettersSetting(difficulty->blanks);
}

void WhacGameScene::updateGameState() {
    stepWithMascot([this] { gameState = step(); });
}

WhacGameScene::GameState WhacGameScene::step() {
    using enum GameState;
    switch (gameState) {
    case NONE: return NONE;
    case INTRODUCTION: actor->runMainAction(Main::LETS_WHAC_LETTERS_TOGETHER); return QUESTION;
    case QUESTION: return stepQuestion();
    case REACT_TO_CORRECT: return stepReactToCorrect();
    case RESULT: stepResult(mostWrongForGood); return STAMP_CARD;
    case STAMP_CARD: return stepStampCard() ? GOOD_BYE : STAMP_CARD;
    case GOOD_BYE: stepGoodBye(Main::GOOD_BYE); return RESULT_WINDOW;
    case RESULT_WINDOW: onResult(); return NONE;
    }
    logFailure();
    return gameState;
}

WhacGameScene::GameState WhacGameScene::stepQuestion() {
    if (!getIsAnswerItemExist())
        beginWord();
    // Filled blanks are not enough: while a mole is still busy, prompts go on, and the word ends
    // at a later step.
    if (areBlanksLeft() || answerItemManager->isAnyWhacItemBusy()) {
        gameStateQuestion = runPrompt();
        return GameState::QUESTION;
    }
    // Lets the next word open with the single rhythm instead of the middle of a series.
    gameStateQuestion = GameStateQuestion::RHYTHM;
    // Raised before the reaction, so the check at its end includes this word.
    ++numQuestionsSolved;
    return GameState::REACT_TO_CORRECT;
}

void WhacGameScene::beginWord() {
    // The blanks have to be set before the board takes its word, and the number of moles before
    // they are added.
    updateGameLevel();
    questionBoard->setQuestionItem(numQuestionsSolved);
    questionBoard->appear();
    answerItemManager->addWhacAnswerItems();
    // A count left from the last word would end this one at once: with 2 old hits and 2 new
    // blanks, 2 < 2 is false.
    numCorrectAnsInCurrentQuestion = numWrongAnsInCurrentQuestion = 0;
}

WhacGameScene::GameStateQuestion WhacGameScene::runPrompt() {
    using enum GameStateQuestion;
    switch (gameStateQuestion) {
    // Played once per word. After SEARCH the cycle is series start, two repeats, series end and
    // SEARCH again, so the question returns on every fifth prompt.
    case RHYTHM: actor->runMainAction(Main::TAKE_RHYTHM); return SEARCH;
    case RHYTHM_SERIES_START: actor->runMainAction(Main::TAKE_RHYTHM_SERIES_START); return RHYTHM_REPEAT_1;
    case RHYTHM_REPEAT_1: actor->runMainAction(Main::REPEAT_RHYTHM); return RHYTHM_REPEAT_2;
    case RHYTHM_REPEAT_2: actor->runMainAction(Main::REPEAT_RHYTHM); return RHYTHM_SERIES_END;
    case RHYTHM_SERIES_END: actor->runMainAction(Main::REPEAT_RHYTHM_SERIES_END); return SEARCH;
    case SEARCH:
        speak(answerItemManager->getCorrectAnswerItem()->answerString, Main::SEARCH_WHAC_ITEM);
        return RHYTHM_SERIES_START;
    }
    logFailure();
    return gameStateQuestion;
}

WhacGameScene::GameState WhacGameScene::stepReactToCorrect() {
    using enum GameStateReactToCorrect;
    switch (gameStateReactToCorrect) {
    case READ_LETTERS:
        speak(questionBoard->questionString, Main::READ_WORD_SEPARATE);
        gameStateReactToCorrect = READ_WORD;
        // Stays in REACT_TO_CORRECT; only the sub-state moves on.
        return gameState;
    case READ_WORD:
        speak(questionBoard->questionString, Main::READ_WORD_CONTINUOUS);
        gameStateReactToCorrect = CLEAR_WORD;
        return gameState;
    case CLEAR_WORD:
        answerItemManager->removeAllAnswerItems();
        questionBoard->disappear();
        actor->runMainAction(Main::CORRECT);
        gameStateReactToCorrect = TENSION_CHECK;
        return gameState;
    case TENSION_CHECK:
        stepTension();
        gameStateReactToCorrect = READ_LETTERS;
        // After the eighth word 8 < 8 is false, and the result follows.
        return numQuestionsSolved < wordsPerGame ? GameState::QUESTION : GameState::RESULT;
    }
    logFailure();
    return gameState;
}
