#pragma once

#include "windows/ModalWindow.h"

/// Asks the parents to rate the app: now, behind the parental gate, later or never.
class ReviewRequestWindow : public ModalWindow {
public:
    static ReviewRequestWindow* create() { return make<ReviewRequestWindow>(); }
    bool init() override;
    virtual void close() { ModalWindow::close(); }

    /// Opens the store page, and ends the requests for good.
    void openReviewUrl();
    /// Closes the window once the gate that led to the store page has gone.
    void update(float seconds) override;

    virtual CallAction* getOpenReviewUrlHandler() const { return openReviewUrlHandler; }
    virtual void setOpenReviewUrlHandler(CallAction* handler) { openReviewUrlHandler = handler; }

private:
    void addChoices(Node* panel);
    void openGate();

    bool isReviewUrlOpened = false;
    Retained<CallAction> openReviewUrlHandler;
};
