#pragma once

#include "games/GameScene.h"

/// Find a Letter: the mascot asks for a letter, and the child pops the balloon that carries it. Ten questions.
class AiueoGameScene : public GameScene {
public:
    enum class GameState { IDLE, INTRODUCTION, QUESTION, REVIEW, ANSWER, RESULT, STAMP_CARD, GOOD_BYE, RESULT_WINDOW };
    enum class GameStateQuestion { RHYTHM, RHYTHM_SERIES_START, RHYTHM_SERIES_END, WALK_FIRST, WALK_SECOND, SEARCH };
    enum class GameStateAnswer { READ_HIT_LETTER, JUDGE, TENSION };
    enum class GameStateReview { LETS_REVIEW, REVIEW_ITEM };

    static Scene* createScene(void* param) { return createSceneAround(create(param)); }
    static AiueoGameScene* create(void* param) { return make<AiueoGameScene>(param); }
    bool init(void* param);

    void onEnterTransitionDidFinish() override;
    void updateGameLevel() override;
    void updateGameState() override;

    virtual int getNumQuestionsSolved() const { return numQuestionsSolved; }
    virtual void setNumQuestionsSolved(int count) { numQuestionsSolved = count; }
    virtual GameState getGameState() const { return gameState; }
    virtual void setGameState(GameState state) { gameState = state; }
    virtual GameStateQuestion getGameStateQuestion() const { return gameStateQuestion; }
    virtual void setGameStateQuestion(GameStateQuestion state) { gameStateQuestion = state; }
    virtual GameStateAnswer getGameStateAnswer() const { return gameStateAnswer; }
    virtual void setGameStateAnswer(GameStateAnswer state) { gameStateAnswer = state; }
    virtual GameStateReview getGameStateReview() const { return gameStateReview; }
    virtual void setGameStateReview(GameStateReview state) { gameStateReview = state; }

private:
    // Each step returns the state that follows it.
    GameState step();
    GameState stepQuestion();
    GameStateQuestion prompt();
    GameState stepAnswer();
    GameState stepReview();

    void judgeAnswer();
    void reviewLetter();

    int numQuestionsSolved = 0;
    int reviewIndex = 0;
    GameState gameState = GameState::IDLE;
    GameStateQuestion gameStateQuestion = GameStateQuestion::RHYTHM;
    GameStateAnswer gameStateAnswer = GameStateAnswer::READ_HIT_LETTER;
    GameStateReview gameStateReview = GameStateReview::LETS_REVIEW;
};
