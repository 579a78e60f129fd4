/*
 * Declares the yes-or-no window, whose handlers and buttons are handed over in init and used when
 * a tap arrives. The accessors are virtual, so a subclass can step in wherever the code goes
 * through them.
 */
#pragma once

#include "services/GameTypes.h"
#include "windows/ModalWindow.h"

/// A yes-or-no question. Yes runs `onYes` and closes; every way of closing runs `onClose`, which may be null.
class ConfirmWindow : public ModalWindow {
public:
    static ConfirmWindow* create(CallAction* onYes, CallAction* onClose, const std::string& text, FontSize fontSize) {
        return make<ConfirmWindow>(onYes, onClose, text, fontSize);
    }
    virtual bool init(CallAction* onYes, CallAction* onClose, const std::string& text, FontSize fontSize);
    // The three buttons reach this through the window, so an override in a subclass applies to
    // them as well.
    virtual void close() { ModalWindow::close(); }

    virtual CallAction* getOnYesHandler() const { return onYesHandler; }
    virtual void setOnYesHandler(CallAction* handler) { onYesHandler = handler; }
    virtual Button* getYesButton() const { return yesButton; }
    virtual void setYesButton(Button* button) { yesButton = button; }
    virtual Button* getNoButton() const { return noButton; }
    virtual void setNoButton(Button* button) { noButton = button; }
    virtual Button* getCloseButton() const { return closeButton; }
    virtual void setCloseButton(Button* button) { closeButton = button; }

private:
    void answerYes();

    // Set in init but run at a later tap, so it is held in a Retained and not as a bare pointer.
    Retained<CallAction> onYesHandler;
    Retained<Button> yesButton, noButton, closeButton;
};
