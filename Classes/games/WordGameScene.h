/*
 * Declares the word game on top of the shared quiz course. The base class decides when a question,
 * a prompt, an answer or a review is due and calls the private overrides, which keep their own
 * place in two sub-states: one for the prompts, one for the reaction to an answer. The word object
 * is a second animated figure beside the mascot, and its animation events come back into the scene
 * to trigger accessories, particles and sounds.
 */
#pragma once

#include "characters/AnswerActor.h"
#include "games/QuizGameScene.h"

// Declared only, since pointers to it are all that is needed here.
class WordAnswerItem;

/// Find a Word: a thing appears beside the mascot, and the child pops the row of balloons that spells it.
class WordGameScene : public QuizGameScene {
public:
    enum class GameStateQuestion { RHYTHM, RHYTHM_SERIES_START, RHYTHM_SERIES_END, WHAT_IS_THIS };
    // Passed through in this order for right and wrong answers alike; the last one leads back to
    // the first for the next hit.
    enum class GameStateAnswer { READ_WORD_SEPARATE, READ_WORD_CONTINUOUS, JUDGE, TENSION };

    static Scene* createScene(void* param) { return createSceneAround(create(param)); }
    static WordGameScene* create(void* param) { return make<WordGameScene>(param); }
    WordGameScene();
    bool init(void* param);

    // Turns the level into the number of rows, which takes effect with the next question.
    void updateGameLevel() override;
    /// The events of the word object's animations.
    void ansActorCustomEvent(const TrackEntry& entry, const SkeletonEvent& event);

    virtual AnswerActor* getAnswerActor() const { return answerActor; }
    virtual void setAnswerActor(AnswerActor* wordObject) { answerActor = wordObject; }
    virtual ParticleSystem* getSmokeParticle() const { return smokeParticle; }
    virtual void setSmokeParticle(ParticleSystem* smoke) { smokeParticle = smoke; }
    virtual GameStateQuestion getGameStateQuestion() const { return gameStateQuestion; }
    virtual void setGameStateQuestion(GameStateQuestion state) { gameStateQuestion = state; }
    virtual GameStateAnswer getGameStateAnswer() const { return gameStateAnswer; }
    virtual void setGameStateAnswer(GameStateAnswer state) { gameStateAnswer = state; }

private:
    void addQuestion() override;
    void prompt() override { gameStateQuestion = runPrompt(); }
    // Called when an answer comes in, so the prompts start over after it even if the question
    // stays the same.
    void restartPrompts() override { gameStateQuestion = GameStateQuestion::RHYTHM; }
    bool stepAnswer() override;
    void review(int questionIndex) override;

    void handleMascotEvents();
    /// Returns the prompt that follows.
    GameStateQuestion runPrompt();
    // Meant for the time after a hit, when the manager has an item to return.
    WordAnswerItem* getHitWord() const;
    void reactToRightWord();
    void reactToWrongWord();
    void showThoughtBubble(const std::string& word);

    void addWordObject();
    void handleWordObjectAction(const std::string& action);
    void reviewWordObject(AnswerActorType type);
    ParticleSystem* addParticlesAtWordObject(const std::string& file, Vec2 offset = {});
    void addSmoke();
    /// Stops the smoke, if there is any, and lets it drift away.
    void endSmoke();

    Retained<AnswerActor> answerActor;
    // Null until the first smoke is added, so it has to be tested before use.
    Retained<ParticleSystem> smokeParticle;
    GameStateQuestion gameStateQuestion = GameStateQuestion::RHYTHM;
    GameStateAnswer gameStateAnswer = GameStateAnswer::READ_WORD_SEPARATE;
};
