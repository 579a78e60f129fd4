/*
 * Tests the behaviour that modal windows share: pausing the scene, taking one answer, closing on a
 * touch outside and restoring the scene. The parameterised suite runs the same cases on the
 * confirm, notify and gate windows, reaching each through the button that accepts it. The
 * remaining tests cover what depends on several fingers, nested windows, nodes beneath, or
 * handlers that open windows and change scenes. Most feed touches without stepping, because the
 * order of events within one frame is what they check.
 */
#include "services/RandomGenerator.h"
#include "services/Widgets.h"
#include "windows/WindowTest.h"

namespace {

enum class Kind { CONFIRM, NOTIFY, GATE };

/// What all three windows promise.
class EveryWindowTest : public WindowTest, public testing::WithParamInterface<Kind> {
protected:
    /// Returns the button that accepts it: yes, OK or the right digit.
    Node* showWindow() {
        if (GetParam() == Kind::CONFIRM)
            return showConfirm()->getYesButton();
        if (GetParam() == Kind::NOTIFY) {
            showNotify();
            return findPicture("ok_button.png");
        }
        showGate();
        return rightDigit();
    }
};

} // namespace

// A new Kind needs an entry here and a branch in showWindow, which treats whatever it does not
// recognise as the gate.
INSTANTIATE_TEST_SUITE_P(Windows, EveryWindowTest, testing::Values(Kind::CONFIRM, Kind::NOTIFY, Kind::GATE));

TEST_P(EveryWindowTest, FreezesTheSceneFromItsPopInUntilItIsAccepted) {
    Node* accept = showWindow();
    // The pop-in must end between 0.25 and 0.35 seconds, and only then does the scene pause.
    runFor(0.25);
    EXPECT_FALSE(director->isPaused());
    runFor(0.1);
    EXPECT_TRUE(director->isPaused());
    // The finger ends outside the panel but began on the button, so it must not close the window
    // either.
    drag(centerOf(accept), outside, 0.1);
    EXPECT_TRUE(director->isPaused()) << "a release off the button is no answer";

    jab(accept);
    EXPECT_THAT(events, IsEmpty()) << "handlers wait for the next frame";
    step();
    EXPECT_THAT(events, ElementsAre("accepted"));
    // Closing is noted one frame after accepting, so the two handlers never share a frame here.
    step();
    EXPECT_THAT(events, ElementsAre("accepted", "closed"));
    EXPECT_TRUE(isBackToNormal());
}

TEST_P(EveryWindowTest, AcceptedHandlerRunsOnceWhateverFollowsInThatFrame) {
    const Node* button = showWindow();
    settle();
    const Vec2 accept = centerOf(button);
    // Five presses and releases arrive before a single frame is stepped. The first one decides,
    // and the touches outside must not turn the answer into a plain close.
    for (const Vec2& point : {accept, accept, outside, accept, outside})
        jab(point);
    settle();
    EXPECT_THAT(events, ElementsAre("accepted", "closed"));
    EXPECT_TRUE(isBackToNormal());
}

TEST_P(EveryWindowTest, TakesNoAnswerOnceItIsClosing) {
    Node* accept = showWindow();
    settle();
    // Both touches fall into the same frame, so the window must refuse answers from the moment it
    // is dismissed, not from the next step.
    jab(outside);
    jab(accept);
    settle();
    EXPECT_THAT(events, ElementsAre("closed"));
}

TEST_P(EveryWindowTest, ATapInAnyFrameOfThePopInNeverFreezesTheApp) {
    // The last round waits 21 / 60 = 0.35 seconds, when the pop-in is over, so the tap lands in
    // each stage of it and just after.
    for (int frames = 1; frames < 22; ++frames) {
        for (const bool accepts : {true, false}) {
            Node* accept = showWindow();
            runFor(frames * frameSeconds);
            jab(accepts ? centerOf(accept) : outside);
            settle();
            ASSERT_TRUE(isBackToNormal()) << "after " << frames << " frames";
        }
    }
}

TEST_P(EveryWindowTest, SurvivesDrummingWithSeveralFingers) {
    for (unsigned seed = 0; seed < 200; ++seed) {
        // A failure names its seed, with which the round can be repeated.
        SCOPED_TRACE(seed);
        RandomGenerator::getInstance()->setEngine(std::mt19937(seed));
        events.clear();
        showWindow();
        runFor(randomInt(5, 25) * frameSeconds);
        for (int move = 0; move < 60; ++move) {
            // Buttons are looked up again for each move, because a step may have removed the
            // window. With none left the range is -1 to -1, and the touch goes outside.
            const auto buttons = findAll<Button>();
            const int target = randomInt(-1, std::ssize(buttons) - 1), finger = randomInt(0, 2);
            const Vec2 point = target < 0 ? outside : centerOf(buttons[target]);
            // Presses and releases are drawn independently, so a finger may be released without a
            // press or pressed twice.
            randomInt(0, 1) ? director->touchBegan(finger, point) : director->touchEnded(finger, point);
            if (randomInt(0, 3) == 0)
                step();
        }
        // Closes the window if the drumming has left it open. Whatever came before, each handler
        // may have run at most once, and "closed" comes last.
        jab(outside);
        settle();
        ASSERT_THAT(events, testing::AnyOf(ElementsAre("closed"), ElementsAre("accepted", "closed")));
        ASSERT_TRUE(isBackToNormal());
    }
}

using ModalWindowTest = WindowTest;

TEST_F(ModalWindowTest, EachFingerIsJudgedByWhereItBegan) {
    showConfirm();
    settle();
    director->touchBegan(0, inside);
    director->touchBegan(1, outside);
    director->touchBegan(2, outside);
    director->touchBegan(3, inside);
    // Finger 0 began on the panel, so letting go outside does not close. Finger 1 began outside
    // but was cancelled, which does not count as a release.
    director->touchEnded(0, outside);
    director->touchCancelled(1);
    settle();
    EXPECT_THAT(events, IsEmpty());
    // Finger 2 began outside and closes the window although it ends on the panel and finger 3
    // still rests there.
    director->touchEnded(2, inside);
    settle();
    EXPECT_THAT(events, ElementsAre("closed"));
}

TEST_F(ModalWindowTest, NothingBeneathReactsNotEvenToAFingerAlreadyResting) {
    for (const Vec2& place : {outside, inside})
        addAt(scene, Button::create("common/ui_parts/ok_button.png", [this] { events.push_back("beneath"); }), place);
    // This finger holds the button beneath before the window exists. Its release must neither fire
    // that button nor close the window; only a new tap outside does.
    director->touchBegan(1, outside);
    showConfirm();
    settle();
    director->touchEnded(1, outside);
    tap(inside);
    EXPECT_THAT(events, IsEmpty());
    tap(outside);
    EXPECT_THAT(events, ElementsAre("closed"));
}

TEST_F(ModalWindowTest, WithoutAPanelItPausesAtOnceAndNoTouchClosesIt) {
    // There is no pop-in to wait for, so the pause is expected before any frame has passed.
    show(ModalWindow::create())->open();
    EXPECT_TRUE(director->isPaused());
    tap(outside);
    EXPECT_TRUE(director->isPaused());
}

TEST_F(ModalWindowTest, ParentsPopInDoesNotStrandAWindowOpenedOnIt) {
    ModalWindow* parent = showNotify();
    // The parent is still popping in when the gate is added. The gate must nevertheless reach full
    // scale and not stay stuck part-way.
    runFor(0.25);
    MathCheckWindow* gate = MathCheckWindow::create(note("passed"), nullptr, true);
    parent->addChild(gate);
    settle();
    EXPECT_FLOAT_EQ(gate->getBackground()->getScale().x, 1);
    EXPECT_TRUE(director->isPaused());

    tap(outside);
    // The tap closes the gate on top and leaves its parent open.
    EXPECT_THAT(findAll<ModalWindow>(), ElementsAre(parent));
}

TEST_F(ModalWindowTest, AWindowOpenedByAHandlerPausesInItsTurn) {
    // The new window opens while the confirm window is still closing, whose return to normal must
    // not leave the scene running under it.
    CallAction* notify = call([this] { show(NotifyWindow::create("Done.")); });
    ConfirmWindow* confirm = show(ConfirmWindow::create(notify, nullptr, "Sure?", FontSize::SIZE_2X));
    settle();
    tap(confirm->getYesButton());
    settle();
    EXPECT_FALSE(find<ConfirmWindow>());
    EXPECT_TRUE(director->isPaused());
    tap(findPicture("ok_button.png"));
    EXPECT_TRUE(isBackToNormal());
}

TEST_F(ModalWindowTest, AHandlerMayChangeTheScene) {
    for (const bool fades : {true, false}) {
        events.clear();
        // `fades` is captured by reference, so the action has to run within this round, which the
        // second settle sees to.
        CallAction* push =
            call([&] { director->pushScene(Scene::create(), fades ? FadeTransition::create(0.5f) : nullptr); });
        show(MathCheckWindow::create(push, note("closed"), true));
        settle();
        tap(rightDigit());
        settle();
        // The settle of one second outlasts the half-second fade, so both variants have finished
        // the change here.
        EXPECT_EQ(director->getNumScenes(), 2);
        EXPECT_FALSE(director->isPaused());
        director->popScene();
        // One frame after the return, the window must be gone and its pause must not have come
        // back.
        step();
        EXPECT_THAT(events, ElementsAre("closed"));
        EXPECT_TRUE(isBackToNormal());
    }
}
