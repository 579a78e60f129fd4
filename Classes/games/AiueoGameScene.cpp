/*
 * Runs the game in which the child pops the balloon with the letter asked for. Two small state
 * machines drive it: runPrompt starts one action of the mascot and returns the state for the next
 * prompt, and stepAnswer takes a popped balloon through reading, judging and tension, one step per
 * call. The tension sets how many balloons are offered, and review shows a letter again in a
 * speech bubble.
 */
#include "games/AiueoGameScene.h"

#include "answers/LetterAnswerItem.h"
#include "services/CommonUtils.h"
#include "services/RandomGenerator.h"
#include "services/Widgets.h"

namespace {

// Indexed by tension from 0, so tension 3 gives 5 balloons.
constexpr int balloonsByTension[] = {2, 3, 4, 5, 6};

} // namespace

AiueoGameScene::AiueoGameScene()
    : QuizGameScene({.numQuestions = 10, .introduction = Main::LETS_SEARCH_LETTERS_TOGETHER, .fadeRepeats = 5}) {}

bool AiueoGameScene::init(void* param) {
    identify(game_serial_id::AIUEO_GAME, "AiueoGameScene", "Find a Letter Game");
    if (!GameScene::init(param))
        return false;
    addBackground("common/aiueo_game_background.png");
    addAnswerItemManager(this);
    setUpQuiz(0.5f, 10, -1);
    runOnAction("speak where is", Sub::SPEAK_WHERE_IS);
    setUpLevels(GameLevel::LEVEL_1, GameLevel::LEVEL_1, GameLevel::LEVEL_4);
    setBgmNames({"bgm_tension01", "bgm_tension02", "bgm_tension03", "bgm_tension04", "bgm_tension05"});
    CommonUtils::getInstance()->preloadAudioFiles(SceneId::AIUEO_GAME);
    return true;
}

void AiueoGameScene::updateGameLevel() {
    // Without an entry for the tension the number of balloons stays as it was.
    if (const auto* balloons = findForTension(balloonsByTension))
        answerItemManager->setNumAnswerItems(*balloons);
}

AiueoGameScene::GameStateQuestion AiueoGameScene::runPrompt() {
    using enum GameStateQuestion;
    switch (gameStateQuestion) {
    case RHYTHM: actor->runMainAction(Main::TAKE_RHYTHM); return SEARCH;
    // The mascot draws a rhythm here and repeats the same one in the next state, so the two have
    // to follow each other.
    case RHYTHM_SERIES_START: actor->runMainAction(Main::TAKE_RHYTHM_SERIES_START); return RHYTHM_SERIES_END;
    case RHYTHM_SERIES_END: actor->runMainAction(Main::REPEAT_RHYTHM_SERIES_END); return SEARCH;
    case WALK_FIRST: actor->runMainAction(Main::WALK_AROUND); return WALK_SECOND;
    case WALK_SECOND: actor->runMainAction(Main::WALK_AROUND); return SEARCH;
    case SEARCH:
        speak(answerItemManager->getCorrectAnswerItem()->answerString, Main::SEARCH);
        fadeMusic();
        // Decides how the next prompt begins: a rhythm played twice, or two steps of walking. Both
        // lead back to SEARCH, while no state here leads to RHYTHM.
        return randomInt(0, 1) ? RHYTHM_SERIES_START : WALK_FIRST;
    }
    // Reached for a value outside the enum; the state is handed back unchanged.
    logFailure();
    return gameStateQuestion;
}

bool AiueoGameScene::stepAnswer() {
    using enum GameStateAnswer;
    switch (gameStateAnswer) {
    case READ_HIT_LETTER:
        fadeMusic();
        speak(answerItemManager->getHitAnswerItem()->answerString, Main::READ_HIT_LETTER);
        gameStateAnswer = JUDGE;
        return false;
    case JUDGE:
        judgeAnswer();
        gameStateAnswer = TENSION;
        return false;
    case TENSION:
        stepTension();
        // Rewound before returning true, so that the next popped balloon begins with its letter
        // being read. True tells the caller that this answer is finished.
        gameStateAnswer = READ_HIT_LETTER;
        return true;
    }
    logFailure();
    return false;
}

void AiueoGameScene::judgeAnswer() {
    const bool isCorrect = settleAnswer();
    actor->runMainAction(isCorrect ? Main::CORRECT : Main::WRONG);
    // Recorded under the letter that was asked for, even when another one was popped.
    CommonUtils::getInstance()->addLetterResult(answerItemManager->getCorrectAnswerItem()->answerString, isCorrect);
    openAnswering(); // a new hit now overwrites nothing, so the child may try again while the mascot still reacts
}

/// The letter of the popped balloon appears in a speech bubble, on the side of the mascot that has more room.
void AiueoGameScene::review(int) {
    auto* item = static_cast<LetterAnswerItem*>(reviewAnswer.get());
    // A mascot exactly in the middle counts as standing on the right, so the bubble goes to its
    // left.
    const bool isOnTheLeft = actor->getAnimation()->getPosition().x >= winSize.width / 2;
    // The bubble is a child of the item with order -1, so it is drawn behind the letter and moves
    // with it.
    Sprite* bubble = addAt(item, Sprite::create("common/review_balloon.png"), item->getContentSize().center(), -1);
    bubble->setFlippedX(isOnTheLeft);
    item->setPosition(winSize.at(isOnTheLeft ? -0.1f : 0.1f, 0.6f));
    // Rotation and label scale get fixed values before spawn(), so that nothing the item brings
    // along tilts or resizes the letter.
    item->setRotation(0);
    item->getQuestionLabel()->setScale(1);
    item->setIsReviewItem(true);
    item->spawn();
    speak(item->answerString, Main::REVIEW);
}
