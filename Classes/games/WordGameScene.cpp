/*
 * Fills in the parts that QuizGameScene leaves open for a game where a word has to be found for a
 * thing. A prompt asks for the thing and the mascot's event opens the answering; a hit then goes
 * through stepAnswer, which reads the touched word twice before it judges it. A right word clears
 * the question, while a wrong one loses only its own row, so the same question continues with the
 * others. The review later shows each word in a balloon together with the thing it belonged to.
 */
#include "games/WordGameScene.h"

#include "answers/WordAnswerItem.h"
#include "services/CommonUtils.h"
#include "services/Widgets.h"

WordGameScene::WordGameScene()
    : QuizGameScene({.numQuestions = 8, .introduction = Main::LETS_SEARCH_WORDS_TOGETHER, .fadeRepeats = 3}) {}

bool WordGameScene::init(void* param) {
    identify(game_serial_id::WORD_GAME, "WordGameScene", "Find a Word Game");
    if (!GameScene::init(param))
        return false;
    addBackground("common/word_game_background.png", -255);
    addAnswerItemManager(this);
    // Has to come before the word object is added, which is placed by the mascot's position and
    // size.
    setUpQuiz(0.3f, -100, -101);
    handleMascotEvents();
    addWordObject();
    setUpLevels(GameLevel::LEVEL_2, GameLevel::LEVEL_1, GameLevel::LEVEL_3);
    setBgmNames(
        {"word_game_bgm_tension01", "word_game_bgm_tension02", "word_game_bgm_tension03", "word_game_bgm_tension04"});
    CommonUtils::getInstance()->preloadAudioFiles(SceneId::WORD_GAME);
    return true;
}

void WordGameScene::handleMascotEvents() {
    controlEvents["emphasize letters"] = [this] { getHitWord()->emphasizeLetters(); };
    actionEvents["enable answer"] = [this] { openAnswering(); };
    actionEvents["start answer actor"] = [this] { answerActor->runMainAction(AnsActorMainActionType::CORRECT); };
    actionEvents["read word continuous"] = [this] {
        actor->runSubAction(Sub::SPEAK_ACTIVE_STRING_CONTINUOUS);
        getHitWord()->emphasizeWord();
    };
    runOnAction("read review letter", Sub::SPEAK_ACTIVE_STRING_CONTINUOUS);
}

void WordGameScene::updateGameLevel() {
    const int level = variationManager->getGameLevel();
    if (level < GameLevel::LEVEL_0 || level > GameLevel::LEVEL_9)
        return logFailure();
    // Level 0 gives 1 row and level 9 gives 10. A level outside that range keeps the previous
    // number.
    answerItemManager->setNumAnswerItems(level + 1);
}

void WordGameScene::addQuestion() {
    // Ends whatever still runs on the object before it is used for the new question.
    answerActor->getAnimation()->stopAllActions();
    answerItemManager->addWordAnswerItems(answerActor);
}

WordGameScene::GameStateQuestion WordGameScene::runPrompt() {
    using enum GameStateQuestion;
    switch (gameStateQuestion) {
    // Opens a question once. From then on the cycle is WHAT_IS_THIS, series start, series end, so
    // the thing is asked about on every third prompt.
    case RHYTHM: actor->runMainAction(Main::TAKE_RHYTHM); return WHAT_IS_THIS;
    case RHYTHM_SERIES_START: actor->runMainAction(Main::TAKE_RHYTHM_SERIES_START); return RHYTHM_SERIES_END;
    case RHYTHM_SERIES_END: actor->runMainAction(Main::REPEAT_RHYTHM_SERIES_END); return WHAT_IS_THIS;
    case WHAT_IS_THIS:
        speak(answerItemManager->getCorrectAnswerItem()->answerString, Main::WHAT_IS_THIS);
        fadeMusic();
        return RHYTHM_SERIES_START;
    }
    logFailure();
    return gameStateQuestion;
}

WordAnswerItem* WordGameScene::getHitWord() const {
    // The cast is unchecked and relies on this game adding its items through addWordAnswerItems
    // alone.
    return static_cast<WordAnswerItem*>(answerItemManager->getHitAnswerItem());
}

bool WordGameScene::stepAnswer() {
    using enum GameStateAnswer;
    switch (gameStateAnswer) {
    case READ_WORD_SEPARATE:
        fadeMusic();
        // Both readings use the word that was touched, not the one that was wanted, so the child
        // hears what it chose.
        speak(getHitWord()->answerString, Main::READ_WORD_SEPARATE);
        gameStateAnswer = READ_WORD_CONTINUOUS;
        return false;
    case READ_WORD_CONTINUOUS:
        speak(getHitWord()->answerString, Main::READ_WORD_CONTINUOUS);
        gameStateAnswer = JUDGE;
        return false;
    case JUDGE:
        // Settles the answer exactly once per hit; a second call would count it twice.
        settleAnswer() ? reactToRightWord() : reactToWrongWord();
        gameStateAnswer = TENSION;
        return false;
    case TENSION:
        // After a wrong word this takes away just the touched row, and the remaining ones keep the
        // question open.
        answerItemManager->removeHitAnswerItem();
        stepTension();
        gameStateAnswer = READ_WORD_SEPARATE;
        return true;
    }
    logFailure();
    return false;
}

void WordGameScene::reactToRightWord() {
    actor->runMainAction(Main::CORRECT_AND_GAZE);
    for (const char letter : getHitWord()->answerString)
        CommonUtils::getInstance()->addLetterResult({letter}, true);
}

/// The report card notes a miss for each letter of the wanted word that the touched one has differently.
void WordGameScene::reactToWrongWord() {
    const std::string& wanted = answerItemManager->getCorrectAnswerItem()->answerString;
    const std::string& touched = getHitWord()->answerString;
    // The bubble appears only while the run of wrong answers is at most 1, so a longer run of
    // misses does not repeat it.
    if (variationManager->getNumContinuousWrongAnswers() <= 1)
        showThoughtBubble(touched);
    actor->runMainAction(Main::WRONG);
    // Compares only positions that both words have. For "cat" against "carts" the indexes 0 to 2
    // are checked, and one miss is noted, for the t.
    for (std::size_t index = 0; index < std::min(wanted.size(), touched.size()); ++index)
        if (wanted[index] != touched[index])
            CommonUtils::getInstance()->addLetterResult({wanted[index]}, false);
}

void WordGameScene::showThoughtBubble(const std::string& word) {
    // Words without a picture of their own get the one for unknown words.
    const auto& pictures = answerItemManager->wrongAnswerImageTable;
    const std::string picture =
        pictures.contains(word) ? pictures.at(word) : "common/wrong_answers/wrong_answer_unknown.png";
    Sprite* bubble = Sprite::create("common/imagination_markup.png");
    addAt(bubble, Sprite::create(picture), bubble->getContentSize().at(0.5f, 0.6f));
    // Starts at scale 0, so that the action below can make it grow; after a second at full size it
    // removes itself.
    addAt(this, bubble, actor->getAnimation()->getPosition() + winSize.at(0.15f, 0.5f), 10)->setScale(0);
    bubble->run(sequence(scaleTo(0.25f, 1), delay(1), removeSelf()));
}

void WordGameScene::review(int questionIndex) {
    auto* word = static_cast<WordAnswerItem*>(reviewAnswer.get());
    // The picture is chosen by length: a word of 3 letters takes review_balloon_3.png, so a
    // picture has to exist for each length in use.
    Sprite* bubble = Sprite::create("common/review_balloon_" + std::to_string(word->getNumLetters()) + ".png");
    bubble->setScale(1.1f);
    bubble->setAnchorPoint({0.5f, 0.52f});
    word->addChild(bubble, -100);
    // Relative to the mascot, whose child the word is. With a window 1000 wide and a middle at
    // 200, x becomes 80 + 100 = 180.
    word->setPosition(winSize.at(0.08f, 0.6f) + Vec2(word->getMiddleX() / 2, 0));
    word->setQuestionLabelScale(WordAnswerItem::letterScale);
    word->spawn();
    speak(word->answerString, Main::REVIEW_WORD);
    // Uses the same index as the word, so both histories must have been filled in the same order.
    reviewWordObject(answerItemManager->getAnswerActorTypeHistory().at(questionIndex));
}
