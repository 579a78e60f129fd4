#pragma once

#include "characters/PemoroFlying.h"
#include "games/GameScene.h"

#include <queue>

/// Fly with Balloons: the mascot hangs under twenty balloons, and climbs when the five with the wanted letter are
/// popped. Six questions win the game; five wrong balloons in one of them drop the mascot into the sea.
///
/// A popped balloon sends a trace down its string, and is judged when that reaches the mascot. Everything is a child of
/// the background, which is far bigger than the window, so that the fall can zoom out.
class FlyGameScene : public GameScene {
public:
    enum class GameState {
        NONE,
        INTRODUCTION,
        QUESTION,
        REACT_TO_CORRECT,
        REACT_TO_FAIL,
        RESULT,
        STAMP_CARD,
        GOOD_BYE,
        RESULT_WINDOW
    };
    enum class GameStateQuestion {
        OPENING_DANGLE,
        DANGLE_RIGHT,
        DANGLE_RIGHT_AGAIN,
        DANGLE_LEFT,
        SEARCH,
        REMAINING_BALLOONS,
        SHOW_ANSWER_SIGN
    };
    enum class GameStateReactToCorrect { CLEAR_QUESTION, ASCEND };
    enum class GameStateReactToFail { FALL, FINISH };
    using Sprites = std::vector<Retained<Sprite>>;

    static constexpr int wrongBalloonsToFall = 5;

    static Scene* createScene(void* param) { return createSceneAround(create(param)); }
    static FlyGameScene* create(void* param) { return make<FlyGameScene>(param); }
    bool init(void* param);

    void onEnterTransitionDidFinish() override;
    void update(float seconds) override;
    void updateGameLevel() override { answerItemManager->setNumAnswerItems(20); }
    void updateGameState() override;
    void actorCustomEvent(const TrackEntry& entry, const SkeletonEvent& event) override;

    // Scenery

    void addBackgroundObjects();
    void addBackgroundClouds();
    /// A spot for a cloud, away from the others and from the next sky object; in a crowded sky, the roomiest of those
    /// tried. It lies above the window, or also in it when `initial`.
    Vec2 getEmptyBackgroundPos(bool initial);
    /// Puts the clouds that have sunk below the window back above it.
    void shiftHiddenBackgroundClouds();
    void descendBackgroundClouds();
    /// Slides the next sky object into view, and the last one out.
    void descendBackgroundObject();

    // Strings

    void drawStringLines();
    void removeAllStringLineAnchors();
    void removeParticleAnchor(Sprite* anchor);

    /// The traces on their way.
    virtual Sprites getParticleAnchors() const { return particleAnchors; }
    virtual void setParticleAnchors(const Sprites& anchors) { particleAnchors = anchors; }
    /// The strings' lower ends for the fall, each tagged like its balloon.
    virtual Sprites getStringLineAnchors() const { return stringLineAnchors; }
    virtual void setStringLineAnchors(const Sprites& anchors) { stringLineAnchors = anchors; }
    virtual Sprites getBackgroundClouds() const { return backgroundClouds; }
    virtual void setBackgroundClouds(const Sprites& clouds) { backgroundClouds = clouds; }
    virtual Sprites getBackgroundObjects() const { return backgroundObjects; }
    virtual void setBackgroundObjects(const Sprites& objects) { backgroundObjects = objects; }
    virtual DrawNode* getDrawNode() const { return drawNode; }
    virtual void setDrawNode(DrawNode* node) { drawNode = node; }
    virtual ParticleSystem* getDamageSmokeParticle() const { return damageSmokeParticle; }
    virtual void setDamageSmokeParticle(ParticleSystem* smoke) { damageSmokeParticle = smoke; }
    /// True until the last trace has arrived.
    virtual bool getIsTraceStringActive() const { return isTraceStringActive; }
    virtual void setIsTraceStringActive(bool isActive) { isTraceStringActive = isActive; }
    /// The balloons popped in this question, judged or not.
    virtual int getNumCorrectAnswers() const { return numCorrectAnswers; }
    virtual void setNumCorrectAnswers(int count) { numCorrectAnswers = count; }
    virtual int getNumWrongAnswers() const { return numWrongAnswers; }
    virtual void setNumWrongAnswers(int count) { numWrongAnswers = count; }
    virtual int getNumQuestionsSolved() const { return numQuestionsSolved; }
    virtual void setNumQuestionsSolved(int count) { numQuestionsSolved = count; }
    virtual GameState getGameState() const { return gameState; }
    virtual void setGameState(GameState state) { gameState = state; }
    virtual GameStateQuestion getGameStateQuestion() const { return gameStateQuestion; }
    virtual void setGameStateQuestion(GameStateQuestion state) { gameStateQuestion = state; }
    virtual GameStateReactToCorrect getGameStateReactToCorrect() const { return gameStateReactToCorrect; }
    virtual void setGameStateReactToCorrect(GameStateReactToCorrect state) { gameStateReactToCorrect = state; }
    virtual GameStateReactToFail getGameStateReactToFail() const { return gameStateReactToFail; }
    virtual void setGameStateReactToFail(GameStateReactToFail state) { gameStateReactToFail = state; }

private:
    using Main = PemoroFlyingMainActionType;
    using Sub = PemoroFlyingSubActionType;

    /// The background's children, from back to front.
    enum ZOrder { SCENERY_Z, STRINGS_Z, BALLOONS_Z, MASCOT_Z, FAR_WAVE_Z = 100, NEAR_WAVE_Z, ISLAND_Z };

    PemoroFlying* getMascot() const { return static_cast<PemoroFlying*>(actor.get()); }
    const std::string& getWantedLetter() const { return answerItemManager->getCorrectAnswerItem()->answerString; }
    int getNumBalloonsToFind() const { return AnswerItemManager::numCorrectFlyItems - numCorrectAnswers; }
    /// Whether the balloon that solves or loses the question has been popped.
    bool isQuestionDecided() const { return getNumBalloonsToFind() <= 0 || numWrongAnswers >= wrongBalloonsToFall; }
    /// The point at these fractions of the window, in the background's space.
    Vec2 skyPoint(float x, float y) const { return background->convertToNodeSpace(winSize.at(x, y)); }
    /// Where the strings meet when the mascot is at rest.
    Vec2 getSeatPoint() const { return skyPoint(0.5f, 0.12f); }
    /// Where balloons come from and traces go.
    Vec2 getLapPoint() const { return skyPoint(0.5f, 0.2f); }

    void addFlyingMascot();
    void handleMascotEvents();
    /// At once, or else after the letters that came before it.
    void sayLetter(const std::string& letter);
    void sayNextLetterIfSilent();

    // Each step returns the state that follows it.
    GameState step();
    GameState stepQuestion();
    GameStateQuestion prompt();
    GameState stepReactToCorrect();
    GameState stepReactToFail();
    void addQuestion();
    void tellRemainingBalloons();
    void ascend();

    void addSky();
    float distanceToScenery(Vec2 point) const;
    Action* descend() const;

    void addStringLineAnchors();
    Sprite* findStringLineAnchor(const AnswerItem& balloon) const;
    void popBalloonAt(Vec2 location);
    void sendTrace(Vec2 from, bool isCorrect);
    void judgeTrace(bool isCorrect);
    void endTrace(Sprite* trace);

    void fall();
    void letGoOfStrings();
    void dropMascot();
    void addSea();
    void zoomOutToSea();

    /// The rounds of prompts in this question.
    int promptRepeatCount = 0;
    /// The next sky object to come into view.
    int backgroundObjectIndex = 0;
    Sprites particleAnchors, stringLineAnchors, backgroundClouds, backgroundObjects;
    Retained<DrawNode> drawNode;
    Retained<ParticleSystem> damageSmokeParticle;
    std::queue<std::string> lettersToSay;
    bool isTraceStringActive = false;
    int numCorrectAnswers = 0, numWrongAnswers = 0, numQuestionsSolved = 0;

    GameState gameState = GameState::NONE;
    GameStateQuestion gameStateQuestion = GameStateQuestion::OPENING_DANGLE;
    GameStateReactToCorrect gameStateReactToCorrect = GameStateReactToCorrect::CLEAR_QUESTION;
    GameStateReactToFail gameStateReactToFail = GameStateReactToFail::FALL;
};
