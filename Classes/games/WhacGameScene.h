#pragma once

#include "answers/QuestionBoard.h"
#include "games/GameScene.h"

/// Whac-a-Letter: a board shows a word with blanks, and the child taps the moles whose letters fill them.
/// A tap is judged at once; the mascot's steps only prompt, and celebrate each finished word.
class WhacGameScene : public GameScene {
public:
    enum class GameState {
        NONE,
        INTRODUCTION,
        QUESTION,
        REACT_TO_CORRECT,
        RESULT,
        STAMP_CARD,
        GOOD_BYE,
        RESULT_WINDOW
    };
    enum class GameStateQuestion {
        RHYTHM,
        RHYTHM_SERIES_START,
        RHYTHM_REPEAT_1,
        RHYTHM_REPEAT_2,
        RHYTHM_SERIES_END,
        SEARCH
    };
    enum class GameStateReactToCorrect { READ_LETTERS, READ_WORD, CLEAR_WORD, TENSION_CHECK };

    static Scene* createScene(void* param) { return createSceneAround(create(param)); }
    static WhacGameScene* create(void* param) { return make<WhacGameScene>(param); }
    bool init(void* param);
    void onEnterTransitionDidFinish() override;

    /// Sets the moles, their speed and the blanks of the next word.
    void updateGameLevel() override;
    void updateGameState() override;
    /// Keeps the moles coming.
    void update(float seconds) override;

    virtual int getNumCorrectAnsInCurrentQuestion() const { return numCorrectAnsInCurrentQuestion; }
    virtual void setNumCorrectAnsInCurrentQuestion(int count) { numCorrectAnsInCurrentQuestion = count; }
    virtual int getNumWrongAnsInCurrentQuestion() const { return numWrongAnsInCurrentQuestion; }
    virtual void setNumWrongAnsInCurrentQuestion(int count) { numWrongAnsInCurrentQuestion = count; }
    virtual int getNumQuestionsSolved() const { return numQuestionsSolved; }
    virtual void setNumQuestionsSolved(int count) { numQuestionsSolved = count; }
    virtual GameState getGameState() const { return gameState; }
    virtual void setGameState(GameState state) { gameState = state; }
    virtual GameStateQuestion getGameStateQuestion() const { return gameStateQuestion; }
    virtual void setGameStateQuestion(GameStateQuestion state) { gameStateQuestion = state; }
    virtual GameStateReactToCorrect getGameStateReactToCorrect() const { return gameStateReactToCorrect; }
    virtual void setGameStateReactToCorrect(GameStateReactToCorrect state) { gameStateReactToCorrect = state; }
    virtual QuestionBoard* getQuestionBoard() const { return questionBoard; }
    virtual void setQuestionBoard(QuestionBoard* board) { questionBoard = board; }

private:
    void addHoles();
    void addBoardAndMoles();
    void addHelmetedPemoro();
    void handleOwnEvents();

    void whack(Vec2 location);
    void readHitLetterSoon(const std::string& letter);
    /// The question waits until the letters that were hit before it have been read.
    void askIfDueAndSilent();
    /// A blank counts as filled from the moment that its mole is hit.
    bool areBlanksLeft() const { return numCorrectAnsInCurrentQuestion < questionBoard->getNumBlankLetters(); }

    // Each step returns the state that follows it.
    GameState step();
    GameState stepQuestion();
    GameStateQuestion runPrompt();
    GameState stepReactToCorrect();
    void beginWord();

    float updateTimer = 0;
    int numCorrectAnsInCurrentQuestion = 0, numWrongAnsInCurrentQuestion = 0;
    int numQuestionsSolved = 0;
    GameState gameState = GameState::NONE;
    GameStateQuestion gameStateQuestion = GameStateQuestion::RHYTHM;
    GameStateReactToCorrect gameStateReactToCorrect = GameStateReactToCorrect::READ_LETTERS;
    Retained<QuestionBoard> questionBoard;
    /// Kept apart from the mascot's active string, which a prompt may change before the letter is read.
    std::string hitLetterToRead;
    int numUnreadHits = 0;
    bool isQuestionDue = false;
};
