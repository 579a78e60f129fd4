#include "games/AiueoGameScene.h"

#include "answers/LetterAnswerItem.h"
#include "services/CommonUtils.h"
#include "services/RandomGenerator.h"
#include "services/Widgets.h"

namespace {

constexpr int numQuestions = 10;
constexpr int mostWrongForGood = 3;
constexpr int fadeRepeats = 5;
constexpr int balloonsByTension[] = {2, 3, 4, 5, 6};

} // namespace

bool AiueoGameScene::init(void* param) {
    identify(game_serial_id::AIUEO_GAME, "AiueoGameScene", "Find a Letter Game");
    if (!GameScene::init(param))
        return false;
    addBackground("common/aiueo_game_background.png");
    addAnswerItemManager(this);
    addPemoro(this, 10);
    actor->setPosition(0.5f, 0.12f);
    addMascotShadow(-1);
    setUpLevels(GameLevel::LEVEL_1, GameLevel::LEVEL_1, GameLevel::LEVEL_4);
    setBgmNames({"bgm_tension01", "bgm_tension02", "bgm_tension03", "bgm_tension04", "bgm_tension05"});
    CommonUtils::getInstance()->preloadAudioFiles(SceneId::AIUEO_GAME);

    runOnAction("speak where is", Sub::SPEAK_WHERE_IS);
    actionEvents["read question letter"] = [this] {
        actor->runSubAction(Sub::SPEAK_ACTIVE_STRING_SEPARATE);
        openAnswering();
    };
    listenForTaps([this](Vec2 location) {
        if (answerItemManager->checkHit(location))
            closeAnsweringOnHit();
    });
    return true;
}

void AiueoGameScene::onEnterTransitionDidFinish() {
    GameScene::onEnterTransitionDidFinish();
    gameState = isIntroductionEnabled ? GameState::INTRODUCTION : GameState::QUESTION;
    actor->runMainAction(Main::DUMMY);
}

void AiueoGameScene::updateGameLevel() {
    if (const auto* balloons = findForTension(balloonsByTension))
        answerItemManager->setNumAnswerItems(*balloons);
}

void AiueoGameScene::updateGameState() {
    stepWithMascot([this] { gameState = step(); });
}

AiueoGameScene::GameState AiueoGameScene::step() {
    using enum GameState;
    switch (gameState) {
    case IDLE: return IDLE;
    case INTRODUCTION: actor->runMainAction(Main::LETS_SEARCH_LETTERS_TOGETHER); return QUESTION;
    case QUESTION: return stepQuestion();
    case ANSWER: return stepAnswer();
    case REVIEW: return stepReview();
    case RESULT: stepResult(mostWrongForGood); return STAMP_CARD;
    case STAMP_CARD: return stepStampCard() ? GOOD_BYE : STAMP_CARD;
    case GOOD_BYE: stepGoodBye(Main::GOOD_BYE); return RESULT_WINDOW;
    case RESULT_WINDOW: onResult(); return IDLE;
    }
    logFailure();
    return gameState;
}

AiueoGameScene::GameState AiueoGameScene::stepQuestion() {
    if (!getIsAnswerItemExist()) {
        updateGameLevel();
        answerItemManager->addLetterAnswerItems();
    }
    gameStateQuestion = getIsAnswered() ? GameStateQuestion::RHYTHM : prompt();
    return getIsAnswered() ? GameState::ANSWER : GameState::QUESTION;
}

AiueoGameScene::GameStateQuestion AiueoGameScene::prompt() {
    using enum GameStateQuestion;
    switch (gameStateQuestion) {
    case RHYTHM: actor->runMainAction(Main::TAKE_RHYTHM); return SEARCH;
    case RHYTHM_SERIES_START: actor->runMainAction(Main::TAKE_RHYTHM_SERIES_START); return RHYTHM_SERIES_END;
    case RHYTHM_SERIES_END: actor->runMainAction(Main::REPEAT_RHYTHM_SERIES_END); return SEARCH;
    case WALK_FIRST: actor->runMainAction(Main::WALK_AROUND); return WALK_SECOND;
    case WALK_SECOND: actor->runMainAction(Main::WALK_AROUND); return SEARCH;
    case SEARCH:
        speak(answerItemManager->getCorrectAnswerItem()->answerString, Main::SEARCH);
        scheduleBgmFade(fadeRepeats);
        return randomInt(0, 1) ? RHYTHM_SERIES_START : WALK_FIRST;
    }
    logFailure();
    return gameStateQuestion;
}

AiueoGameScene::GameState AiueoGameScene::stepAnswer() {
    switch (gameStateAnswer) {
    case GameStateAnswer::READ_HIT_LETTER:
        scheduleBgmFade(fadeRepeats);
        speak(answerItemManager->getHitAnswerItem()->answerString, Main::READ_HIT_LETTER);
        gameStateAnswer = GameStateAnswer::JUDGE;
        return GameState::ANSWER;
    case GameStateAnswer::JUDGE:
        judgeAnswer();
        gameStateAnswer = GameStateAnswer::TENSION;
        return GameState::ANSWER;
    case GameStateAnswer::TENSION:
        stepTension();
        gameStateAnswer = GameStateAnswer::READ_HIT_LETTER;
        return numQuestionsSolved == numQuestions ? GameState::REVIEW : GameState::QUESTION;
    }
    logFailure();
    return gameState;
}

void AiueoGameScene::judgeAnswer() {
    const bool isCorrect = answerItemManager->getIsAnswerCorrect();
    countAnswer(isCorrect);
    actor->runMainAction(isCorrect ? Main::CORRECT : Main::WRONG);
    CommonUtils::getInstance()->addLetterResult(answerItemManager->getCorrectAnswerItem()->answerString, isCorrect);
    if (isCorrect) {
        ++numQuestionsSolved;
        answerItemManager->removeAllAnswerItems();
    }
    // From here a new hit overwrites nothing, so the child may try again while the mascot is still reacting.
    setIsAnswered(false);
    openAnswering();
}

AiueoGameScene::GameState AiueoGameScene::stepReview() {
    switch (gameStateReview) {
    case GameStateReview::LETS_REVIEW:
        scheduleBgmFade(fadeRepeats);
        actor->runMainAction(Main::LETS_REVIEW);
        reviewIndex = 0;
        gameStateReview = GameStateReview::REVIEW_ITEM;
        return GameState::REVIEW;
    case GameStateReview::REVIEW_ITEM:
        reviewLetter();
        if (++reviewIndex < numQuestions)
            return GameState::REVIEW;
        gameStateReview = GameStateReview::LETS_REVIEW;
        return GameState::RESULT;
    }
    logFailure();
    return gameState;
}

/// Shows the letter of a popped balloon in a speech bubble, on the side of the mascot that has more room.
void AiueoGameScene::reviewLetter() {
    auto* item = static_cast<LetterAnswerItem*>(answerItemManager->getQuestionHistory().at(reviewIndex).get());
    setReviewAnswer(item);
    Node* mascot = actor->getAnimation();
    const bool isOnTheLeft = mascot->getPosition().x >= winSize.width / 2;
    addAt(mascot, item, winSize.at(isOnTheLeft ? -0.1f : 0.1f, 0.6f));
    addAt(item, Sprite::create("common/review_balloon.png"), item->getContentSize().center(), -1)
        ->setFlippedX(isOnTheLeft);
    item->setRotation(0);
    item->getQuestionLabel()->setScale(1);
    item->setIsReviewItem(true);
    item->spawn();
    speak(item->answerString, Main::REVIEW);
}
