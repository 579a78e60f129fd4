#pragma once

#include "answers/AnswerItemManager.h"
#include "characters/Pemoro.h"
#include "games/VariationManager.h"
#include "services/GameTypes.h"

enum SceneLayerTag : int { UI_LAYER = 1, GAME_LAYER = 2 };

/// What the six games share: the mascot and its events, touches, music, the home button, the stamps and the way out.
///
/// A game is a state machine that makes one step each time the mascot's main action ends. Touches and the other
/// animation events only set flags for the next step to read.
class GameScene : public Layer {
public:
    /// Replaces the running scene with the game that `param` names.
    static void loadGameScene(GameParam* param);
    /// The same game again, without its introduction.
    void reloadGameScene();
    /// Another of the title's five games.
    void loadRandomGameScene();
    void backToPreviousScene();
    void loadTitleScene() { backToPreviousScene(); }
    void restoreGameScene() {}
    /// The home button: fades the music, and on release asks whether to leave.
    void backBtnTouchEvent(Ref* sender, TouchEventType type);
    /// Opens the game end window.
    void onResult();

    /// `param` is a `GameParam*`.
    bool init(void* param);
    void onEnterTransitionDidFinish() override;

    /// Sets how many items the next question shows.
    virtual void updateGameLevel() = 0;
    /// One step of the state machine.
    virtual void updateGameState() = 0;
    /// Hands an event of the mascot to `controlEvents` or `actionEvents`, or plays its voice or sound.
    virtual void actorCustomEvent(const TrackEntry& entry, const SkeletonEvent& event);
    void soundEventHandler(const char* name);

    /// Starts the music of the mascot's tension level, unless music is to be heard already.
    void startBgm();
    /// One step of a fade.
    void fadeOutBgm(float seconds);

    /// Brings the stamp card down, presses the new stamps, saves them, shows any medal and takes the card away.
    void updateStampCard();
    void getStampPositionOnCardFromIndex(int index, float* x, float* y);
    void stampCustomEvent(const TrackEntry& entry, const SkeletonEvent& event);
    void showMedal(MedalType medal);

    virtual game_serial_id getGameSerialId() const { return gameSerialId; }
    virtual void setGameSerialId(game_serial_id id) { gameSerialId = id; }
    virtual bool getIsAnswerEnabled() const { return isAnswerEnabled; }
    virtual void setIsAnswerEnabled(bool isEnabled) { isAnswerEnabled = isEnabled; }
    virtual bool getEnableTouchPemoro() const { return enableTouchPemoro; }
    virtual void setEnableTouchPemoro(bool isEnabled) { enableTouchPemoro = isEnabled; }
    virtual int getScore() const { return score; }
    virtual void setScore(int newScore) { score = newScore; }
    virtual Actor* getActor() const { return actor; }
    virtual void setActor(Actor* mascot) { actor = mascot; }
    virtual VariationManager* getVariationManager() const { return variationManager; }
    virtual void setVariationManager(VariationManager* manager) { variationManager = manager; }
    virtual AnswerItemManager* getAnswerItemManager() const { return answerItemManager; }
    virtual void setAnswerItemManager(AnswerItemManager* manager) { answerItemManager = manager; }
    virtual AnswerItem* getReviewAnswer() const { return reviewAnswer; }
    virtual void setReviewAnswer(AnswerItem* item) { reviewAnswer = item; }
    virtual Sprite* getBackground() const { return background; }
    virtual void setBackground(Sprite* sprite) { background = sprite; }
    virtual Sprite* getStampCard() const { return stampCard; }
    virtual void setStampCard(Sprite* card) { stampCard = card; }
    virtual CallAction* getBackToPreviousSceneHandler() const { return backToPreviousSceneHandler; }
    virtual void setBackToPreviousSceneHandler(CallAction* handler) { backToPreviousSceneHandler = handler; }
    virtual CallAction* getRestoreGameSceneHandler() const { return restoreGameSceneHandler; }
    virtual void setRestoreGameSceneHandler(CallAction* handler) { restoreGameSceneHandler = handler; }
    /// The answer item manager keeps these two flags.
    virtual bool getIsAnswered() const { return answerItemManager->getIsAnswered(); }
    virtual void setIsAnswered(bool answered) { answerItemManager->setIsAnswered(answered); }
    virtual bool getIsAnswerItemExist() const { return answerItemManager->getIsAnswerItemExist(); }
    virtual void setIsAnswerItemExist(bool exists) { answerItemManager->setIsAnswerItemExist(exists); }

protected:
    using Main = PemoroMainActionType;
    using Sub = PemoroSubActionType;
    using EventHandlers = std::unordered_map<std::string, std::function<void()>>;

    // Building

    /// A scene of `game` under an overlay with the home button. The overlay also takes the windows and the stamp card.
    static Scene* createSceneAround(GameScene* game);
    void identify(game_serial_id id, const std::string& nodeName, const std::string& title);
    void addBackground(const std::string& picture, int z = 0);
    void addAnswerItemManager(Node* parent, int z = 0);
    void setUpLevels(GameLevel start, GameLevel lowest, GameLevel highest);
    /// By tension level; the last name also serves the levels above it.
    void setBgmNames(const std::vector<std::string>& names);
    /// Makes `mascot` the actor and handles the events that both mascots send. `tapReaction` is its sub action for a
    /// tap on it, `spelling` the one that says the active string letter by letter.
    void addMascot(Actor* mascot, Node* parent, int z, unsigned tapReaction, unsigned spelling);
    /// As `addMascot`, with the walking mascot and the events that it sends in all its games.
    void addPemoro(Node* parent, int z);
    Sprite* addMascotShadow(int z);
    /// Has the mascot's "action" event of that name start a sub action.
    void runOnAction(const std::string& eventName, Sub subAction);

    // Touches

    /// Ignores a touch within 0.15 s of the last. Any other goes to `answer`, in points of the window, while answering
    /// is enabled, and then to `touchMascot`.
    void listenForTaps(std::function<void(Vec2)> answer);
    /// Lets the mascot react, if it is under that point of the window and has time for it. True if it did.
    bool touchMascot(Vec2 location);
    /// Enables answering, unless an answer is still waiting to be judged or the question is over.
    void openAnswering();
    /// Disables answering and has the walking mascot stop in surprise.
    void closeAnsweringOnHit();

    // Steps

    /// Runs `step`, and then the mascot's idle action if the step gave it none, so that another step follows.
    void stepWithMascot(const std::function<void()>& step);
    /// Runs a main action that says `text`.
    template <class ActionType>
    void speak(const std::string& text, ActionType mainAction) {
        actor->setActiveString(text);
        actor->runMainAction(mainAction);
    }
    /// The row for the mascot's tension level; null, and a failure, when there is none.
    template <class Row, std::size_t levels>
    const Row* findForTension(const Row (&table)[levels]) const {
        if (const auto level = static_cast<std::size_t>(actor->getTensionLevel()); level < levels)
            return &table[level];
        logFailure();
        return nullptr;
    }
    /// Fades the music by 0.1 in each of `repeats` + 1 steps.
    void scheduleBgmFade(int repeats);
    /// Counts a judged answer and tells the mascot how long its run is.
    void countAnswer(bool isCorrect);
    /// Raises the mascot's tension after two right answers in a row, and says whether it did.
    bool raiseTensionIfEarned();
    /// As `raiseTensionIfEarned`, with the walking mascot's main action for either outcome.
    void stepTension();
    /// Gives 3 stamps for no wrong answer, 2 for up to `mostWrongForGood`, else 1, and has the mascot comment.
    template <class ActionType = Main>
    void stepResult(int mostWrongForGood, std::array<ActionType, 3> commentByStamps = {
                                              ActionType::RESULT_COMMENT_NORMAL, ActionType::RESULT_COMMENT_GOOD,
                                              ActionType::RESULT_COMMENT_BEST}) {
        awardStamps(mostWrongForGood);
        actor->runMainAction(commentByStamps[numNewStamps - 1]);
    }
    /// Starts the stamp card the first time. True once the card has left.
    bool stepStampCard();
    template <class ActionType>
    void stepGoodBye(ActionType farewell) {
        actor->clearMainTrack();
        actor->runMainAction(farewell);
    }

    /// By the event's string. A game adds or replaces what is its own; a string that is missing is a failure.
    EventHandlers controlEvents, actionEvents;

    std::unordered_map<int, std::string> bgmNames;
    std::string gameTitle;
    game_serial_id gameSerialId{};
    Size winSize;
    bool isIntroductionEnabled = true;
    bool isAnswerEnabled = false;
    bool isStampCardShown = false, isStampCardFinished = false;
    int numStampsOnCard = 0, numNewStamps = 0;

    Retained<Actor> actor;
    Retained<VariationManager> variationManager;
    Retained<AnswerItemManager> answerItemManager;
    Retained<AnswerItem> reviewAnswer;
    Retained<Sprite> background;

private:
    Node* getOverlay() const { return getParent()->getChildByTag(SceneLayerTag::UI_LAYER); }

    void awardStamps(int mostWrongForGood);
    Vec2 getStampPosition(int index);
    void addStampCardTitle();
    void pressNewStamps();
    void finishStampCard(MedalType medal);
    void addMedalOrnament(bool isOnTheRight);

    int score = 0;
    int numStampsApplied = 0;
    bool enableTouchPemoro = false;
    unsigned mascotTapReaction = 0;
    Retained<Sprite> stampCard;
    Retained<CallAction> backToPreviousSceneHandler, restoreGameSceneHandler;
};
