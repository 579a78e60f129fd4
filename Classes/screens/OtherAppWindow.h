#pragma once

#include "windows/ModalWindow.h"

/// Tells of the other app. The link to its store page lies behind the parental gate.
class OtherAppWindow : public ModalWindow {
public:
    static OtherAppWindow* create() { return make<OtherAppWindow>(); }
    bool init() override;
    virtual void close() { ModalWindow::close(); }

    virtual CallAction* getLinkHandler() const { return linkHandler; }
    virtual void setLinkHandler(CallAction* handler) { linkHandler = handler; }
    virtual CallAction* getCancelHandler() const { return cancelHandler; }
    virtual void setCancelHandler(CallAction* handler) { cancelHandler = handler; }

private:
    void openGate();

    bool isMathCheckWindowOpened = false;
    Retained<CallAction> linkHandler;
    Retained<CallAction> cancelHandler; ///< runs however the gate closes
};
