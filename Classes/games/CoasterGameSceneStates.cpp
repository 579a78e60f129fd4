#include "answers/WordChain.h"
#include "games/CoasterGameScene.h"
#include "services/CommonUtils.h"

namespace {

using enum CoasterGameScene::ActorStateQuestion;

constexpr int numQuestions = 8;
constexpr int mostWrongForGood = 5;
constexpr int fadeRepeats = 3;
constexpr float pollSeconds = 0.3f, farewellSeconds = 2;

struct Prompt {
    PemoroMainActionType action;
    CoasterGameScene::ActorStateQuestion next;
};

const std::map<CoasterGameScene::ActorStateQuestion, Prompt> prompts{
    {WHICH_WORD_CONNECTS, {PemoroMainActionType::WHICH_WORD_CONNECTS, RHYTHM_START}},
    {RHYTHM_START, {PemoroMainActionType::TAKE_RHYTHM_SERIES_START, RHYTHM_REPEAT_FIRST}},
    {RHYTHM_REPEAT_FIRST, {PemoroMainActionType::REPEAT_RHYTHM, RHYTHM_REPEAT_SECOND}},
    {RHYTHM_REPEAT_SECOND, {PemoroMainActionType::REPEAT_RHYTHM, RHYTHM_END}},
    {RHYTHM_END, {PemoroMainActionType::REPEAT_RHYTHM_SERIES_END, WHICH_WORD_CONNECTS}},
};

/// From the train to the word carts ahead of it. A phone's carts are larger, and need more room for their balloons.
Vec2 questionViewShift() {
    return Director::getInstance()->getWinSize().at(0.3f, CommonUtils::isTablet() ? 0.15f : 0.18f);
}

} // namespace

void CoasterGameScene::updateGameState() {
    switch (gameState) {
    case GameState::NONE: return stepAfter(pollSeconds);
    case GameState::INTRODUCTION: return stepIntroduction();
    case GameState::QUESTION: return stepQuestion();
    case GameState::REACT_TO_ANSWER: return stepReaction();
    case GameState::RESULT: // while the train is still rolling; the next step comes with its halt
        stepResult(mostWrongForGood,
                   std::array{Main::RESULT_COMMENT_NORMAL_AFTER_RESET, Main::RESULT_COMMENT_GOOD_AFTER_RESET,
                              Main::RESULT_COMMENT_BEST_AFTER_RESET});
        gameState = GameState::STAMP;
        return;
    case GameState::STAMP:
        if (stepStampCard())
            gameState = GameState::GOOD_BYE;
        return stepAfter(pollSeconds);
    case GameState::GOOD_BYE:
        stepGoodBye(Main::GOOD_BYE);
        gameState = GameState::RESULT_WINDOW;
        return stepAfter(farewellSeconds);
    case GameState::RESULT_WINDOW:
        onResult();
        gameState = GameState::NONE;
        return stepAfter(pollSeconds);
    }
    logFailure();
    stepAfter(pollSeconds);
}

void CoasterGameScene::stepAfter(float seconds) {
    run(sequence(delay(seconds), call([this] { updateGameState(); })));
}

void CoasterGameScene::stepAfter(Tween* cameraMove) {
    cameraAnchor->run(sequence(easeInOut(cameraMove, 2), call([this] { updateGameState(); })));
}

void CoasterGameScene::stepIntroduction() {
    switch (gameStateIntroduction) {
    case GameStateIntroduction::SHOW_TRAIN:
        gameStateIntroduction = GameStateIntroduction::START_RIDE;
        return stepAfter(moveTo(1.8f, leadCart->getPosition() + courseOrigin));
    case GameStateIntroduction::START_RIDE:
        actor->runMainAction(Main::LETS_CONNECT_WORDS);
        runNextCourse();
        gameState = GameState::QUESTION;
        gameStateIntroduction = GameStateIntroduction::SHOW_TRAIN;
        return;
    }
    logFailure();
    stepAfter(pollSeconds);
}

void CoasterGameScene::stepQuestion() {
    if (!getIsAnswerItemExist())
        askQuestion();
    if (!answerItemManager->isAnyCoasterItemAnswered())
        return stepAfter(pollSeconds);
    gameState = GameState::REACT_TO_ANSWER;
    ++numQuestionsSolved;
    stepAfter(moveBy(0.8f, -questionViewShift()));
}

void CoasterGameScene::askQuestion() {
    updateGameLevel();
    answerItemManager->setActorPos(leadCart->getPosition());
    answerItemManager->setCoasterItemFallHeight(leadCart->getPosition().y);
    answerItemManager->addCoasterAnswerItems(wordTail);
    // In a wide window the farthest carts hang over the slope that follows the stop.
    for (CoasterAnswerItem* item : answerItemManager->findCoasterItems(CoasterAnsItemStatus::FLOATING))
        item->setFallHeight(getRailHeightAt(item->getPosition().x));
    cameraAnchor->run(easeInOut(moveBy(1, questionViewShift()), 2));
    actorStateQuestion = WHICH_WORD_CONNECTS;
    updateActorAction();
}

void CoasterGameScene::updateActorAction() {
    actor->setIsBusy(false);
    if (gameState == GameState::INTRODUCTION)
        logFailure();
    if (gameState != GameState::QUESTION || actorStateQuestion == NONE)
        return;
    if (!prompts.contains(actorStateQuestion))
        return logFailure();
    const Prompt& prompt = prompts.at(actorStateQuestion);
    actor->runMainAction(prompt.action);
    actorStateQuestion = prompt.next;
}

void CoasterGameScene::stepReaction() {
    switch (gameStateReactToAnswer) {
    case GameStateReactToAnswer::JUDGE_ANSWER: return judgeAnswer();
    case GameStateReactToAnswer::GO_ON: return goOn();
    case GameStateReactToAnswer::CHAIN_ENDED:
        courseStage = CourseStage::FALL;
        return departFor(GameState::RESULT_WINDOW);
    }
    logFailure();
    stepAfter(pollSeconds);
}

void CoasterGameScene::judgeAnswer() {
    scheduleBgmFade(fadeRepeats);
    answerItemManager->removeAllAnswerItems();
    setIsAnswered(false);

    const std::string word = answeredCart->word;
    const bool isConnected = checkLetterConnection(word);
    if (!isConnected || numQuestionsSolved > 1) // any first word connects, which earns nothing
        countAnswer(isConnected);
    CommonUtils::getInstance()->addLetterResult(wordChain::firstCharacter(word), isConnected);
    const bool isChainContinued = !isConnected || updateAndCheckWordTail(word);
    passByAnsweredCart(isConnected, isChainContinued);
    gameStateReactToAnswer = isChainContinued ? GameStateReactToAnswer::GO_ON : GameStateReactToAnswer::CHAIN_ENDED;
}

void CoasterGameScene::goOn() {
    const bool hasTensionRisen = raiseTensionIfEarned();
    actor->runMainAction(hasTensionRisen ? Main::TENSION_UP_NOW : Main::TENSION_UP_DUMMY);
    if (hasTensionRisen || numQuestionsSolved == 1)
        incrementStage();
    gameStateReactToAnswer = GameStateReactToAnswer::JUDGE_ANSWER;

    const bool wasLastQuestion = numQuestionsSolved == numQuestions;
    if (wasLastQuestion)
        courseStage = CourseStage::END;
    departFor(wasLastQuestion ? GameState::RESULT : GameState::QUESTION);
}

void CoasterGameScene::departFor(GameState stateOnArrival) {
    updateCourseData();
    runNextCourse();
    gameState = stateOnArrival;
}
