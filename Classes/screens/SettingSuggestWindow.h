#pragma once

#include "windows/ModalWindow.h"

/// A tip that points at the title's settings button.
class SettingSuggestWindow : public ModalWindow {
public:
    static SettingSuggestWindow* create() { return make<SettingSuggestWindow>(); }
    bool init() override;
    virtual void close() { ModalWindow::close(); }
};
