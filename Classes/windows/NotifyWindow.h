#pragma once

#include "windows/ModalWindow.h"

/// A message with an OK button. OK runs `onOk`, if there is one; a touch outside the panel closes without it.
class NotifyWindow : public ModalWindow {
public:
    static NotifyWindow* create(const std::string& text, CallAction* onOk = nullptr) {
        return make<NotifyWindow>(text, onOk);
    }
    virtual bool init(const std::string& text, CallAction* onOk = nullptr);
    /// What the OK button does.
    virtual void close();

    virtual CallAction* getOnOkHandler() const { return onOkHandler; }
    virtual void setOnOkHandler(CallAction* handler) { onOkHandler = handler; }

private:
    Retained<CallAction> onOkHandler;
};
