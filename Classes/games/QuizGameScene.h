#pragma once

#include "games/GameScene.h"

/// The course that Find a Letter and Find a Word share: questions that are each asked until one tap answers them
/// rightly, a review of all the answers, and the stamps.
class QuizGameScene : public GameScene {
public:
    enum class GameState { IDLE, INTRODUCTION, QUESTION, REVIEW, ANSWER, RESULT, STAMP_CARD, GOOD_BYE, RESULT_WINDOW };
    enum class GameStateReview { LETS_REVIEW, REVIEW_ITEM };

    void onEnterTransitionDidFinish() override;
    void updateGameState() override;

    virtual int getNumQuestionsSolved() const { return numQuestionsSolved; }
    virtual void setNumQuestionsSolved(int count) { numQuestionsSolved = count; }
    virtual GameState getGameState() const { return gameState; }
    virtual void setGameState(GameState state) { gameState = state; }
    virtual GameStateReview getGameStateReview() const { return gameStateReview; }
    virtual void setGameStateReview(GameStateReview state) { gameStateReview = state; }

protected:
    struct Rules {
        int numQuestions;
        Main introduction;
        int fadeRepeats;
    };
    explicit QuizGameScene(Rules rules) : rules(rules) {}

    /// Stands the mascot on the ground, at that fraction of the window's width, and starts listening for answers.
    /// `shadowZ` is the shadow's among the mascot's own children.
    void setUpQuiz(float mascotX, int mascotZ, int shadowZ);
    void fadeMusic() { scheduleBgmFade(rules.fadeRepeats); }
    /// Counts the hit that the manager has judged, and ends the question if it was right. Returns whether it was.
    bool settleAnswer();

    virtual void addQuestion() = 0;
    /// The mascot's next action while it waits for an answer.
    virtual void prompt() = 0;
    virtual void restartPrompts() = 0;
    /// One step of the reaction to an answer. True after the last.
    virtual bool stepAnswer() = 0;
    /// Shows and says `reviewAnswer`, which is a child of the mascot by now and was the answer to that question.
    virtual void review(int questionIndex) = 0;

private:
    // Each step returns the state that follows it.
    GameState step();
    GameState stepQuestion();
    GameState stepReview();

    const Rules rules;
    int numQuestionsSolved = 0;
    int reviewIndex = 0;
    GameState gameState = GameState::IDLE;
    GameStateReview gameStateReview = GameStateReview::LETS_REVIEW;
};
