#pragma once

#include "screens/GameButton.h"

/// The home screen, at the bottom of the scene stack for the whole run: a paged selector of games, and corner buttons
/// that lead through the parental gate to the parents' screens.
class TitleScene : public Layer {
public:
    static Scene* createScene() { return Scene::createWith(create()); }
    /// A title that opens `game` at once. Its music and its popups wait until the child comes home.
    static Scene* createSceneLeadingTo(game_serial_id game);
    static TitleScene* create() { return make<TitleScene>(); }
    bool init() override;

    /// Unlocks the controls, starts the music, refreshes the medals and opens the popup that is due at this launch.
    void onEnterTransitionDidFinish() override;
    /// Watches whether the selector is moving.
    void update(float seconds) override;

    /// Glides to the page `currentScrollPos`, and greys out an arrow that has nowhere to go.
    void syncScrollViewPosition();
    /// A tap brings a side button to the centre and opens the centred one.
    void gameBtnTouchEvent(Ref* sender, TouchEventType type, GameButton* button);

    void loadToParentsScene();
    void loadSettingScene();
    void loadScoreBoardScene();
    void goBackToTitleScene();

    virtual int getCurrentScrollPos() const { return currentScrollPos; }
    virtual void setCurrentScrollPos(int page) { currentScrollPos = page; }
    virtual float getTouchBeganX() const { return touchBeganX; }
    virtual void setTouchBeganX(float x) { touchBeganX = x; }
    virtual float getStrokeThreshold() const { return strokeThreshold; }
    virtual void setStrokeThreshold(float points) { strokeThreshold = points; }
    virtual CallAction* getToParentsButtonHandler() const { return toParentsButtonHandler; }
    virtual void setToParentsButtonHandler(CallAction* handler) { toParentsButtonHandler = handler; }
    virtual CallAction* getSettingButtonHandler() const { return settingButtonHandler; }
    virtual void setSettingButtonHandler(CallAction* handler) { settingButtonHandler = handler; }
    virtual CallAction* getScoreBoardButtonHandler() const { return scoreBoardButtonHandler; }
    virtual void setScoreBoardButtonHandler(CallAction* handler) { scoreBoardButtonHandler = handler; }
    virtual std::vector<Retained<GameButton>> getGameButtons() const { return gameButtons; }
    virtual void setGameButtons(const std::vector<Retained<GameButton>>& buttons) { gameButtons = buttons; }
    virtual Button* getRightArrowButton() const { return rightArrowButton; }
    virtual void setRightArrowButton(Button* button) { rightArrowButton = button; }
    virtual Button* getLeftArrowButton() const { return leftArrowButton; }
    virtual void setLeftArrowButton(Button* button) { leftArrowButton = button; }
    virtual ScrollView* getGameSelectScrollView() const { return gameSelectScrollView; }
    virtual void setGameSelectScrollView(ScrollView* view) { gameSelectScrollView = view; }

private:
    void addTitleLogo();

    // The selector

    void addGameSelector();
    void addRightArrowButton();
    void addLeftArrowButton();
    /// Placed at `screenFactors` of the window plus `sizeFactors` of its own size. A tap turns `step` pages.
    Button* createAndPlaceArrowButton(const std::string& picture, Vec2 screenFactors, Vec2 sizeFactors, int step);
    void selectorTouchEvent(TouchEventType type);
    void finishSwipe(float distance);
    void showPage(int page);
    void openGame(GameButton* button);

    // For parents

    void addToParentsButton();
    void addSettingsButton();
    void addScoreBoardButton();
    /// Placed at `corner` plus `sizeFactors` of its own size. `handler` runs once the gate is passed.
    Button* createButtonWithParentalGate(const std::string& picture, Corner corner, Vec2 sizeFactors,
                                         CallAction* handler);
    void openLaunchPopup();

    std::optional<game_serial_id> gameToOpen;
    bool isScrolling = false;
    bool isScrollingLatched = false; ///< `isScrolling` as it stood when the last touch began
    float lastInnerContainerX = 0;
    float scrollCheckTime = 0;
    bool isLoadingGame = false; ///< locks every control until the title is entered again
    bool isReviewRequestShown = false;
    bool isSettingSuggestShown = false;
    int currentScrollPos = 0;
    float touchBeganX = 0;
    float strokeThreshold = 0; ///< a swipe longer than this turns the page
    Retained<CallAction> toParentsButtonHandler, settingButtonHandler, scoreBoardButtonHandler;
    std::vector<Retained<GameButton>> gameButtons;
    Retained<Button> rightArrowButton, leftArrowButton;
    Retained<ScrollView> gameSelectScrollView;
};
