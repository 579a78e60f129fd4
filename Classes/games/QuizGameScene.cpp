/*
 * Runs a quiz as a chain of states, where each step starts something and returns the state that
 * comes next. A subclass supplies the questions, the prompts and the reaction to an answer. Its
 * stepAnswer has to call settleAnswer once per answer, because that clears the answered flag which
 * sends stepQuestion to ANSWER. Only a right answer raises the solved count there, and that count
 * decides between another question and the review.
 */
#include "games/QuizGameScene.h"

namespace {

constexpr int mostWrongForGood = 3;

} // namespace

// The mascot has to be added first, since the lines after it place it and give it a shadow.
void QuizGameScene::setUpQuiz(float mascotX, int mascotZ, int shadowZ) {
    addPemoro(this, mascotZ);
    actor->setPosition(mascotX, 0.12f);
    addMascotShadow(shadowZ);
    actionEvents["read question letter"] = [this] {
        actor->runSubAction(Sub::SPEAK_ACTIVE_STRING_SEPARATE);
        openAnswering();
    };
    listenForTaps([this](Vec2 location) {
        if (answerItemManager->checkHit(location))
            closeAnsweringOnHit();
    });
}

void QuizGameScene::onEnterTransitionDidFinish() {
    GameScene::onEnterTransitionDidFinish();
    // Up to this point gameState is IDLE, whose step returns IDLE, so the course does not start by
    // itself during the transition.
    gameState = isIntroductionEnabled ? GameState::INTRODUCTION : GameState::QUESTION;
    actor->runMainAction(Main::DUMMY);
}

void QuizGameScene::updateGameState() {
    stepWithMascot([this] { gameState = step(); });
}

QuizGameScene::GameState QuizGameScene::step() {
    using enum GameState;
    switch (gameState) {
    case IDLE: return IDLE;
    case INTRODUCTION: actor->runMainAction(rules.introduction); return QUESTION;
    case QUESTION: return stepQuestion();
    // A wrong answer leaves the count as it was, so QUESTION follows again. With 8 questions, the
    // eighth right answer makes 8 < 8 false and REVIEW follows.
    case ANSWER: return !stepAnswer() ? ANSWER : numQuestionsSolved < rules.numQuestions ? QUESTION : REVIEW;
    case REVIEW: return stepReview();
    case RESULT: stepResult(mostWrongForGood); return STAMP_CARD;
    case STAMP_CARD: return stepStampCard() ? GOOD_BYE : STAMP_CARD;
    case GOOD_BYE: stepGoodBye(Main::GOOD_BYE); return RESULT_WINDOW;
    case RESULT_WINDOW: onResult(); return IDLE;
    }
    logFailure();
    return gameState;
}

QuizGameScene::GameState QuizGameScene::stepQuestion() {
    // Items that are still there after a wrong answer keep the same question going. For a new one
    // the level is set first, because the question is built with its settings.
    if (!getIsAnswerItemExist()) {
        updateGameLevel();
        addQuestion();
    }
    if (getIsAnswered()) {
        restartPrompts();
        return GameState::ANSWER;
    }
    prompt();
    return GameState::QUESTION;
}

bool QuizGameScene::settleAnswer() {
    const bool isCorrect = answerItemManager->getIsAnswerCorrect();
    countAnswer(isCorrect);
    setIsAnswered(false);
    if (isCorrect) {
        ++numQuestionsSolved;
        answerItemManager->removeAllAnswerItems();
    }
    return isCorrect;
}

QuizGameScene::GameState QuizGameScene::stepReview() {
    switch (gameStateReview) {
    case GameStateReview::LETS_REVIEW:
        fadeMusic();
        actor->runMainAction(Main::LETS_REVIEW);
        reviewIndex = 0;
        gameStateReview = GameStateReview::REVIEW_ITEM;
        return GameState::REVIEW;
    case GameStateReview::REVIEW_ITEM:
        setReviewAnswer(answerItemManager->getQuestionHistory().at(reviewIndex));
        actor->getAnimation()->addChild(reviewAnswer);
        review(reviewIndex);
        // With 8 questions the index runs from 0 to 7, and the step that shows item 7 already
        // returns RESULT.
        if (++reviewIndex < rules.numQuestions)
            return GameState::REVIEW;
        gameStateReview = GameStateReview::LETS_REVIEW;
        return GameState::RESULT;
    }
    logFailure();
    return gameState;
}
