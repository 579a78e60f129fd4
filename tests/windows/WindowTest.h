/*
 * Common ground for the window tests: factories that show each window with noting handlers,
 * touches that do or do not let a frame pass, and lookups for the gate's digits. A test shows a
 * window, lets it settle, touches it and steps on, then compares `events`, which keeps the order
 * in which handlers ran.
 */
#pragma once

#include "support/StageTest.h"
#include "windows/ConfirmWindow.h"
#include "windows/MathCheckWindow.h"
#include "windows/NotifyWindow.h"

using testing::ElementsAre;
using testing::IsEmpty;

/// Opens windows whose handlers note in `events` that they ran.
class WindowTest : public StageTest {
protected:
    WindowTest() { Files::getInstance()->addSearchPath("images"); }

    CallAction* note(const std::string& event) {
        return call([this, event] { events.push_back(event); });
    }
    ConfirmWindow* showConfirm() {
        return show(ConfirmWindow::create(note("accepted"), note("closed"), "Sure?", FontSize::SIZE_2X));
    }
    NotifyWindow* showNotify() {
        NotifyWindow* window = show(NotifyWindow::create("Done.", note("accepted")));
        window->setOnCloseHandler(note("closed"));
        return window;
    }
    MathCheckWindow* showGate(bool autoClose = true) {
        return show(MathCheckWindow::create(note("accepted"), note("closed"), autoClose));
    }

    /// Long enough for any pop-in or shake.
    void settle() { runFor(1); }
    /// Down and up between two frames.
    void jab(Vec2 point) {
        // No step follows, so a caller must advance time itself before it expects the accept
        // handler's note.
        director->touchBegan(0, point);
        director->touchEnded(0, point);
    }
    void jab(const Node* node) { jab(centerOf(node)); }

    Node* digit(int value) const { return findLabel(std::to_string(value)); }
    // A gate must be open, as the window found is used without a null check.
    Node* rightDigit() const { return digit(find<MathCheckWindow>()->getMathAnswer()); }
    // The remainder keeps it a single digit: 4 gives 5, and 9 gives 0.
    Node* wrongDigit() const { return digit((find<MathCheckWindow>()->getMathAnswer() + 1) % 10); }
    bool isBackToNormal() const { return !find<ModalWindow>() && !director->isPaused(); }

    // On the stage of 1920 x 1024, `outside` lies by a corner and `inside` 48 points above the
    // centre.
    static constexpr Vec2 outside{20, 20}, inside{960, 560};
    std::vector<std::string> events;
};
