#pragma once

#include "windows/ModalWindow.h"

/// The parental gate: a small sum and ten digits, of which only the first one tapped is judged.
class MathCheckWindow : public ModalWindow {
public:
    /// The right digit runs `onCorrect` and, with `autoClose`, closes the gate; a wrong one shakes it and closes it.
    /// Every way of closing runs `onClose`, which may be null.
    static MathCheckWindow* create(CallAction* onCorrect, CallAction* onClose, bool autoClose) {
        return make<MathCheckWindow>(onCorrect, onClose, autoClose);
    }
    virtual bool init(CallAction* onCorrect, CallAction* onClose, bool closesWhenPassed);
    virtual void close() { ModalWindow::close(); }

    void onAnswerProvided(int digit);

    virtual int getMathAnswer() const { return mathAnswer; }
    virtual void setMathAnswer(int answer) { mathAnswer = answer; }
    virtual CallAction* getOnCorrectHandler() const { return onCorrectHandler; }
    virtual void setOnCorrectHandler(CallAction* handler) { onCorrectHandler = handler; }

private:
    void addHeadings(Node* panel);
    void addSum(Node* panel);
    void addDigitButton(Node* panel, int digit);

    int mathAnswer = 0;
    bool autoClose = true;
    Retained<CallAction> onCorrectHandler;
};
