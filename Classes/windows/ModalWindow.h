#pragma once

#include "services/Common.h"

#include <map>

/// The base of every popup. It dims the screen, takes every touch, freezes the scene while it waits, and closes when a
/// touch that began outside its panel ends.
///
/// A subclass's `init` calls this one, builds the panel and ends with `open()`. Handlers run as actions, so in the
/// frame after the touch that asked for them.
class ModalWindow : public Layer {
public:
    static ModalWindow* create() { return make<ModalWindow>(); }
    bool init() override;

    /// Cancels the touches under way, pops the panel in and then pauses the director; without a panel, pauses at once.
    void open();
    /// Resumes the director; the on-close handler and the removal follow. Only the first call counts.
    /// A touch outside the panel comes here, never to a subclass's own `close`.
    void close();

    virtual bool onTouchBegan(const Touch& touch);
    virtual void onTouchEnded(const Touch& touch);

    virtual CallAction* getOnCloseHandler() const { return onCloseHandler; }
    virtual void setOnCloseHandler(CallAction* handler) { onCloseHandler = handler; }
    /// The panel, or null.
    virtual Node* getBackground() const { return background; }
    virtual void setBackground(Node* panel) { background = panel; }

protected:
    /// Adds `picture` at the centre of the screen and makes it the panel.
    Sprite* addPanel(const std::string& picture);
    /// Adds the panel of a message box, with `text` wrapped and centred in its upper half.
    Sprite* addMessagePanel(const std::string& text, const std::string& font);
    /// Adds a close button over the panel's top right corner. It has no callback yet.
    Button* addCloseButton();

    /// A window takes one answer, and none once it is closing.
    bool isAwaitingAnswer() const { return state == State::AWAITING_ANSWER; }
    /// Takes the answer: resumes the director and runs `reaction` on the panel. It begins before any later `close`
    /// takes effect.
    void acceptAnswer(Action* reaction);

private:
    enum class State { AWAITING_ANSWER, ANSWERED, CLOSING };

    void _setupEventListener();
    void freezeScene();
    bool hasOtherBusyWindow(const Node* node) const;

    ColorLayer* dimLayer = nullptr;
    std::map<int, bool> touchStartedInside; ///< by finger
    Retained<CallAction> onCloseHandler;
    Retained<Node> background;
    State state = State::AWAITING_ANSWER;
};
