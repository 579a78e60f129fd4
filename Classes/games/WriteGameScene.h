#pragma once

#include "games/GameScene.h"

/// Trace Letters: the child writes five food words, letter by letter, by popping the balloons along each stroke.
/// Every letter is asked once, however it is traced. Each word is then read, and at the end all five are served.
class WriteGameScene : public GameScene {
public:
    enum class GameState {
        IDLE,
        INTRODUCTION,
        QUESTION,
        REVIEW,
        ANSWER,
        PLATE,
        RESULT,
        STAMP_CARD,
        GOOD_BYE,
        RESULT_WINDOW
    };
    enum class GameStateQuestion { RHYTHM_FIRST, RHYTHM_SECOND, WRITE_LETTER };
    enum class GameStateAnswer { READ_HIT_LETTER, JUDGE };
    enum class GameStateReview { REVIEW_LETTER, READ_WORD, WORD_PICTURE };

    static Scene* createScene(void* param) { return createSceneAround(create(param)); }
    static WriteGameScene* create(void* param) { return make<WriteGameScene>(param); }
    bool init(void* param);
    /// Draws the five words of this play.
    void initQuestionItemList();

    void onEnterTransitionDidFinish() override;
    void updateGameLevel() override { answerItemManager->setNumAnswerItems(1); }
    void updateGameState() override;
    /// Traces along the way that the finger has come since its last sample, and then tries the mascot.
    void processTouch(const Touch& touch);
    /// Moves on by one letter of the current word.
    std::string getNextQuestionLetter() { return getCurrentWord().substr(letterIndex++, 1); }

    const std::vector<std::string>& getAllWords() const { return allWords; }
    const std::vector<std::string>& getQuestionWords() const { return questionWords; }
    void setQuestionWords(const std::vector<std::string>& words) { questionWords = words; }

    /// Whether the fingers that are down may trace. A finger that comes down later always may, so a resting hand does
    /// not hold up the one that writes.
    virtual bool getIsStrokeEnabled() const;
    virtual void setIsStrokeEnabled(bool isEnabled);
    virtual GameState getGameState() const { return gameState; }
    virtual void setGameState(GameState state) { gameState = state; }
    virtual GameStateQuestion getGameStateQuestion() const { return gameStateQuestion; }
    virtual void setGameStateQuestion(GameStateQuestion state) { gameStateQuestion = state; }
    virtual GameStateAnswer getGameStateAnswer() const { return gameStateAnswer; }
    virtual void setGameStateAnswer(GameStateAnswer state) { gameStateAnswer = state; }
    virtual GameStateReview getGameStateReview() const { return gameStateReview; }
    virtual void setGameStateReview(GameStateReview state) { gameStateReview = state; }

private:
    /// The mascot stands in front of the plate, and never hides a word.
    static constexpr int mascotZ = 1, reviewDotZ = 2;

    void addLargeMascot();

    // Each step returns the state that follows it.
    GameState step();
    GameState stepQuestion();
    GameStateQuestion prompt();
    GameState stepAnswer();
    GameState stepReview();

    const std::string& getCurrentWord() const { return questionWords.at(wordIndex); }
    void readQuestionLetter();
    void judgeAnswer();

    void listenForFingers();
    void traceAt(Vec2 point);

    /// From a letter's stroke points to its place in the row of the word under review.
    Transform getReviewPlacement() const;
    void reviewLetter();
    void showWordPicture();
    void showPlate();

    std::vector<std::string> allWords, questionWords;
    int wordIndex = 0;
    /// In the current word: the next letter to ask, and the next to review.
    int letterIndex = 0, letterIndexInReview = 0;
    /// In the question history.
    int reviewIndex = 0;
    /// The dots of the word under review.
    std::vector<Retained<Sprite>> reviewStrokeElements;

    /// The letter on screen has not been read out yet.
    bool isNewLetter = true;
    /// By touch id, for every finger that is down.
    std::map<int, bool> isStrokeEnabledByFinger;
    /// The clock time until which a moving finger leaves the mascot alone.
    double mascotRestsUntil = 0;

    GameState gameState = GameState::IDLE;
    GameStateQuestion gameStateQuestion = GameStateQuestion::WRITE_LETTER;
    GameStateAnswer gameStateAnswer = GameStateAnswer::READ_HIT_LETTER;
    GameStateReview gameStateReview = GameStateReview::REVIEW_LETTER;
};
