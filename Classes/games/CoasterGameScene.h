#pragma once

#include "answers/CoasterAnswerItem.h"
#include "answers/CoasterCart.h"
#include "games/CoasterRide.h"
#include "games/GameScene.h"

/// Word Coaster: the mascot rides a train from stop to stop, and at each the child pops the cart whose word goes on
/// with the chain. Eight questions, unless a word ends the chain and sends the train off the rails.
///
/// Unlike in the other games, the steps follow the train and the camera, not the mascot. The layer scrolls: it follows
/// `cameraAnchor`, on which the background hangs.
class CoasterGameScene : public GameScene {
public:
    enum class GameState { NONE, INTRODUCTION, QUESTION, REACT_TO_ANSWER, RESULT = 5, STAMP, GOOD_BYE, RESULT_WINDOW };
    enum class GameStateIntroduction { SHOW_TRAIN, START_RIDE };
    /// What the mascot does next while a question is open.
    enum class ActorStateQuestion {
        NONE,
        RHYTHM_START,
        RHYTHM_REPEAT_FIRST,
        RHYTHM_REPEAT_SECOND,
        RHYTHM_END,
        WHICH_WORD_CONNECTS
    };
    enum class GameStateReactToAnswer { JUDGE_ANSWER, GO_ON, CHAIN_ENDED };
    /// Which kind of course comes next.
    enum class CourseStage { STAGE_1 = 1, STAGE_2, STAGE_3, STAGE_4, START, END, FALL };

    static Scene* createScene(void* param) { return createSceneAround(create(param)); }
    static CoasterGameScene* create(void* param) { return make<CoasterGameScene>(param); }
    bool init(void* param);

    /// The introduction always plays, since it starts the ride.
    void onEnterTransitionDidFinish() override;
    void updateGameLevel() override;
    void updateGameState() override;
    /// The mascot's next action, if a question is open: it asks, keeps a rhythm, and asks again.
    void updateActorAction();

    // The track

    /// Makes the next course current, and joins a new one to its end.
    void updateCourseData();
    /// A course of `courseStage` becomes `nextCourse`, not yet joined.
    void selectNextCourseData();
    void incrementStage();
    /// Lays the rails and pillars of a course, and takes away those of the last course but one.
    void drawCourseSegment(const Course& course);
    /// Draws `nextCourse` and sets the train off towards its stop. The next step follows the halt.
    void runNextCourse();

    // The chain

    /// Looks for a word cart that has landed.
    void update(float seconds) override;
    /// Makes `answeredCart`.
    void replaceAnswerItemWithCart(CoasterAnswerItem* item);
    bool checkLetterConnection(const std::string& word) const;
    /// Adds the word to the chain. False when that ends it.
    bool updateAndCheckWordTail(const std::string& word);
    /// Rolls the train up to `answeredCart` and couples it, or past it. The next step follows.
    void passByAnsweredCart(bool isConnected, bool isChainContinued);

    /// The character that the next word must begin with; empty before the first.
    const std::string& getWordTail() const { return wordTail; }
    /// The lead cart, and then those coupled behind it.
    std::vector<CoasterCart*> getTrain() const;

    /// Answered, rightly or not.
    virtual int getNumQuestionsSolved() const { return numQuestionsSolved; }
    virtual void setNumQuestionsSolved(int count) { numQuestionsSolved = count; }
    virtual GameState getGameState() const { return gameState; }
    virtual void setGameState(GameState state) { gameState = state; }
    virtual GameStateIntroduction getGameStateIntroduction() const { return gameStateIntroduction; }
    virtual void setGameStateIntroduction(GameStateIntroduction state) { gameStateIntroduction = state; }
    virtual ActorStateQuestion getActorStateQuestion() const { return actorStateQuestion; }
    virtual void setActorStateQuestion(ActorStateQuestion state) { actorStateQuestion = state; }
    virtual GameStateReactToAnswer getGameStateReactToAnswer() const { return gameStateReactToAnswer; }
    virtual void setGameStateReactToAnswer(GameStateReactToAnswer state) { gameStateReactToAnswer = state; }
    virtual CoasterCart* getLeadCart() const { return leadCart; }
    virtual void setLeadCart(CoasterCart* cart) { leadCart = cart; }
    virtual Sprite* getCameraAnchor() const { return cameraAnchor; }
    virtual void setCameraAnchor(Sprite* anchor) { cameraAnchor = anchor; }
    virtual DrawNode* getDrawNodeString() const { return drawNodeString; }
    virtual void setDrawNodeString(DrawNode* node) { drawNodeString = node; }

protected:
    enum ZOrder { TRACK_Z, WORD_CART_Z = 2, LEAD_CART_Z, ANSWER_ITEMS_Z };

    /// In this layer's space. `nextCourse` begins on the last point of `currentCourse`, and holds the stop.
    Course currentCourse, nextCourse;
    CourseStage courseStage = CourseStage::START;
    /// When a run starts, the lead cart's point in `currentCourse`. From the halt until the pass-by, the point in
    /// `nextCourse` just behind the last cart.
    int trainPointIndex = 0;
    /// Front first.
    std::vector<Retained<CoasterCart>> trainCarts;

private:
    void addCamera();
    void addTrain();
    void handleMascotEvents();
    void answerAt(Vec2 location);

    // Steps

    void stepAfter(float seconds);
    void stepAfter(Tween* cameraMove);
    void stepIntroduction();
    void stepQuestion();
    void askQuestion();
    void stepReaction();
    void judgeAnswer();
    void goOn();
    void departFor(GameState stateOnArrival);

    // The run

    Course getRunPath() const;
    Action* makeRunEvents(const Course& path, const std::vector<RunStep>& steps);
    void actOnCourseEvent(CourseEvent event);
    void playRattle() const;
    void startWheels();
    /// Stills the wheels and makes the next step.
    void finishRun();
    int getTrainLength() const { return pointsBetweenCarts * static_cast<int>(trainCarts.size()); }

    // At a stop

    int getLeadPointAtStop() const { return trainPointIndex + 1 + getTrainLength(); }
    /// The first point of `nextCourse` ahead of the train that lies to the right of `x`, as long as the course leaves
    /// room to pass it.
    int findPointBeyond(float x) const;
    float getRailHeightAt(float x) const;
    /// Keeps the coupled carts behind a lead cart that goes from one point of `nextCourse` to another.
    void rollTrainCarts(int leadFrom, int leadTo, float seconds);
    void coupleAnsweredCart(int leadPoint, int cartPoint, bool isChainContinued);
    void leaveAnsweredCart(int leadPoint, int cartPoint);
    /// At the rear (`side` -1) or the front (1) of the newest cart.
    void showCoupling(float side);
    void reactToCoupling(bool isChainContinued);

    std::string wordTail;
    int numQuestionsSolved = 0;
    GameState gameState = GameState::NONE;
    GameStateIntroduction gameStateIntroduction = GameStateIntroduction::SHOW_TRAIN;
    ActorStateQuestion actorStateQuestion = ActorStateQuestion::NONE;
    GameStateReactToAnswer gameStateReactToAnswer = GameStateReactToAnswer::JUDGE_ANSWER;

    float cartCheckTimer = 0;
    /// From the lead cart to the camera anchor.
    Vec2 courseOrigin;
    /// The camera has stayed behind, and the train is no longer heard.
    bool viewStopped = false;
    /// From its landing until the pass-by. Not retained: it is a child.
    CoasterCart* answeredCart = nullptr;
    std::vector<Retained<CoasterCart>> leftBehindCarts;
    Retained<CoasterCart> leadCart;
    Retained<Sprite> cameraAnchor;
    Retained<DrawNode> drawNodeString;
    /// The pieces of the last two courses drawn.
    Retained<Node> olderTrack, newerTrack;
};
