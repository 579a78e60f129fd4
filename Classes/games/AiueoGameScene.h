#pragma once

#include "games/QuizGameScene.h"

/// Find a Letter: the mascot asks for a letter, and the child pops the balloon that carries it.
class AiueoGameScene : public QuizGameScene {
public:
    enum class GameStateQuestion { RHYTHM, RHYTHM_SERIES_START, RHYTHM_SERIES_END, WALK_FIRST, WALK_SECOND, SEARCH };
    enum class GameStateAnswer { READ_HIT_LETTER, JUDGE, TENSION };

    static Scene* createScene(void* param) { return createSceneAround(create(param)); }
    static AiueoGameScene* create(void* param) { return make<AiueoGameScene>(param); }
    AiueoGameScene();
    bool init(void* param);

    void updateGameLevel() override;

    virtual GameStateQuestion getGameStateQuestion() const { return gameStateQuestion; }
    virtual void setGameStateQuestion(GameStateQuestion state) { gameStateQuestion = state; }
    virtual GameStateAnswer getGameStateAnswer() const { return gameStateAnswer; }
    virtual void setGameStateAnswer(GameStateAnswer state) { gameStateAnswer = state; }

private:
    void addQuestion() override { answerItemManager->addLetterAnswerItems(); }
    void prompt() override { gameStateQuestion = runPrompt(); }
    void restartPrompts() override { gameStateQuestion = GameStateQuestion::RHYTHM; }
    bool stepAnswer() override;
    void review(int questionIndex) override;

    /// Returns the prompt that follows.
    GameStateQuestion runPrompt();
    void judgeAnswer();

    GameStateQuestion gameStateQuestion = GameStateQuestion::RHYTHM;
    GameStateAnswer gameStateAnswer = GameStateAnswer::READ_HIT_LETTER;
};
