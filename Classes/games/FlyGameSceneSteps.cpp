/*
 * Drives the game from state to state. Each update runs one step, which starts a mascot action and
 * returns the state for the next update; questions, successes and failures have smaller state
 * machines of their own. A question lasts until enough balloons are popped and the last trace has
 * arrived. Solving it leads to an ascent and the next question, or after the sixth to the result,
 * while losing leads through the fall straight to the result window.
 */
#include "games/FlyGameScene.h"

namespace {

constexpr int numQuestions = 6;
constexpr int mostWrongForGood = 8;
constexpr int firstRoundWithSign = 3;

} // namespace

void FlyGameScene::updateGameState() {
    // gameState changes only after step() returns, so whatever a step calls still sees the old
    // state.
    stepWithMascot([this] { gameState = step(); });
}

FlyGameScene::GameState FlyGameScene::step() {
    using enum GameState;
    switch (gameState) {
    case NONE: return NONE;
    case INTRODUCTION:
        actor->runMainAction(isIntroductionEnabled ? Main::LETS_FIND_ALL_LETTERS : Main::SKIP_INTRODUCTION);
        return QUESTION;
    case QUESTION: return stepQuestion();
    case REACT_TO_CORRECT: return stepReactToCorrect();
    case REACT_TO_FAIL: return stepReactToFail();
    case RESULT: stepResult<Main>(mostWrongForGood); return STAMP_CARD;
    // Stays here for as many updates as the stamp card needs.
    case STAMP_CARD: return stepStampCard() ? GOOD_BYE : STAMP_CARD;
    case GOOD_BYE: stepGoodBye(Main::GOOD_BYE); return RESULT_WINDOW;
    case RESULT_WINDOW: onResult(); return NONE;
    }
    logFailure();
    return gameState;
}

FlyGameScene::GameState FlyGameScene::stepQuestion() {
    // Clearing the balloons after a success is what makes the next question start here.
    if (!getIsAnswerItemExist())
        addQuestion();
    if (!isQuestionDecided()) {
        gameStateQuestion = prompt();
        return GameState::QUESTION;
    }
    // The balloons must stay until then, since judgeTrace still reads the wanted letter from them.
    if (isTraceStringActive) // there is nothing left to ask for, so the mascot only waits
        return GameState::QUESTION;
    gameStateQuestion = GameStateQuestion::OPENING_DANGLE;
    // Taps are disabled as soon as either limit is reached, so balloons left to find mean that the
    // wrong ones decided it.
    if (getNumBalloonsToFind() > 0)
        return GameState::REACT_TO_FAIL;
    ++numQuestionsSolved;
    return GameState::REACT_TO_CORRECT;
}

void FlyGameScene::addQuestion() {
    updateGameLevel();
    // The wanted letter and the anchors' tags are both taken from the new balloons, so these come
    // first.
    answerItemManager->addFlyAnswerItems();
    getMascot()->setCorrectAnswerLetter(getWantedLetter());
    addStringLineAnchors();
    numCorrectAnswers = numWrongAnswers = promptRepeatCount = 0;
}

/// Every other round gives more help: how many balloons are left, and later also the letter on a sign.
FlyGameScene::GameStateQuestion FlyGameScene::prompt() {
    using enum GameStateQuestion;
    // The count rises at DANGLE_RIGHT. Round 1 can tell the remaining balloons, round 2 only
    // searches, and round 3 is the first to end with the sign, followed by rounds 5, 7 and so on.
    const bool isHelpingRound = promptRepeatCount % 2 == 1;
    const auto afterAsking =
        isHelpingRound && promptRepeatCount >= firstRoundWithSign ? SHOW_ANSWER_SIGN : DANGLE_RIGHT;
    switch (gameStateQuestion) {
    case OPENING_DANGLE: actor->runMainAction(Main::DANGLE_LEFT); return SEARCH;
    case DANGLE_RIGHT:
        ++promptRepeatCount;
        actor->runMainAction(Main::DANGLE_RIGHT);
        return DANGLE_LEFT;
    case DANGLE_LEFT: actor->runMainAction(Main::DANGLE_LEFT); return DANGLE_RIGHT_AGAIN;
    case DANGLE_RIGHT_AGAIN:
        actor->runMainAction(Main::DANGLE_RIGHT);
        // The remaining number is told only after a first success, and then takes the place of the
        // search.
        return isHelpingRound && numCorrectAnswers > 0 ? REMAINING_BALLOONS : SEARCH;
    case SEARCH: actor->runMainAction(Main::SEARCH); return afterAsking;
    case REMAINING_BALLOONS: tellRemainingBalloons(); return afterAsking;
    case SHOW_ANSWER_SIGN: actor->runMainAction(Main::SHOW_ANSWER_SIGN); return DANGLE_RIGHT;
    }
    logFailure();
    return gameStateQuestion;
}

void FlyGameScene::tellRemainingBalloons() {
    constexpr Main lines[] = {Main::REMAINING_BALLOON_ONE, Main::REMAINING_BALLOON_TWO, Main::REMAINING_BALLOON_THREE,
                              Main::REMAINING_BALLOON_FOUR};
    // With two of five popped, three are left and index 2 picks the line for three. Zero left
    // would wrap to a huge index and be logged.
    if (const std::size_t index = getNumBalloonsToFind() - 1; index < std::size(lines))
        actor->runMainAction(lines[index]);
    else
        logFailure();
}

FlyGameScene::GameState FlyGameScene::stepReactToCorrect() {
    switch (gameStateReactToCorrect) {
    case GameStateReactToCorrect::CLEAR_QUESTION:
        answerItemManager->removeAllAnswerItems();
        removeAllStringLineAnchors();
        actor->runMainAction(Main::CORRECT);
        gameStateReactToCorrect = GameStateReactToCorrect::ASCEND;
        // The sixth success skips the ascent, so there are five ascents in a game.
        return numQuestionsSolved < numQuestions ? GameState::REACT_TO_CORRECT : GameState::RESULT;
    case GameStateReactToCorrect::ASCEND:
        ascend();
        gameStateReactToCorrect = GameStateReactToCorrect::CLEAR_QUESTION;
        return GameState::QUESTION;
    }
    logFailure();
    return gameState;
}

void FlyGameScene::ascend() {
    damageSmokeParticle->setVisible(false);
    // Takes back what the wrong balloons of this question added.
    damageSmokeParticle->setLife(1);

    PemoroFlying* mascot = getMascot();
    mascot->runMainAction(Main::ASCEND);
    mascot->setAscendLevel(AscendLevel(int(mascot->getAscendLevel()) + 1));
    mascot->setBombLevel(BombLevel::LEVEL_0);
    mascot->setCorrectLevel(CorrectLevel::LEVEL_0);

    // The clouds are spaced around the object at backgroundObjectIndex while it still waits above,
    // so this precedes the descent, and the index moves on last.
    shiftHiddenBackgroundClouds();
    descendBackgroundObject();
    descendBackgroundClouds();
    ++backgroundObjectIndex;
}

FlyGameScene::GameState FlyGameScene::stepReactToFail() {
    switch (gameStateReactToFail) {
    case GameStateReactToFail::FALL:
        fall();
        gameStateReactToFail = GameStateReactToFail::FINISH;
        return GameState::REACT_TO_FAIL;
    case GameStateReactToFail::FINISH:
        gameStateReactToFail = GameStateReactToFail::FALL;
        // A lost game gets neither the result step nor a stamp card.
        return GameState::RESULT_WINDOW;
    }
    logFailure();
    return gameState;
}
