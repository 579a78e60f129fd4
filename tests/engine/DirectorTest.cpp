/*
 * Drives the Director through scene changes, pauses and trips to the background, and reads the
 * results from two WatchedScenes. These count their entries and touches and add up the time they
 * were given, so a test can tell which scene was running, for how long, and whether a touch was
 * ended or cancelled. A scene change is requested first and carried out by a later step, which is
 * why steps follow the requests. The fixture retains both scenes, so their counters can be read
 * after the director has let them go.
 */
#include "EngineTest.h"

namespace {

struct WatchedScene : Scene {
    WatchedScene() {
        scheduleUpdate();
        // The count is never 0 here, so the listener's answer is true and the scene claims each
        // touch; later it hears of its end or cancellation.
        setTouchListener({.onBegan = [this](const Touch&) { return ++touches; },
                          .onEnded = [this](const Touch&) { ++releases; },
                          .onCancelled = [this](const Touch&) { ++cancellations; }});
    }
    void update(float seconds) override { age += seconds; }
    // Counts the entry first, then runs the hook, in which a test may ask for another scene.
    void onEnterTransitionDidFinish() override {
        ++entries;
        if (onEntry)
            onEntry();
    }

    std::function<void()> onEntry;
    float age = 0;
    int entries = 0, touches = 0, releases = 0, cancellations = 0;
};

struct DirectorTest : EngineTest {
    DirectorTest() {
        director->replaceScene(first);
        // A frame without any time brings the scene up and leaves its age at 0.
        step(0);
    }

    Retained<WatchedScene> first = make<WatchedScene>(), second = make<WatchedScene>();
};

} // namespace

TEST_F(DirectorTest, BothScenesRunDuringATransitionAndTheEntryStepComesAtItsEnd) {
    director->pushScene(second, FadeTransition::create(1));
    EXPECT_EQ(director->getRunningScene(), first.get());
    runFor(0.9);
    EXPECT_NEAR(first->age, 0.9, 0.001);
    EXPECT_NEAR(second->age, 0.9, 0.001);
    EXPECT_EQ(second->entries, 0);
    runFor(1);
    EXPECT_EQ(second->entries, 1);
    // The first scene stops ageing when the transition ends, although 1.9 s have passed by now;
    // the tolerance covers the last frame.
    EXPECT_NEAR(first->age, 1, 0.02);
}

TEST_F(DirectorTest, ACoveredSceneKeepsItsActionsFrozen) {
    first->run(sequence(delay(1), say("done")));
    director->pushScene(second);
    runFor(5);
    director->popScene();
    // The 5 s under the other scene must not count: 0.9 s leave the delay of 1 s unfinished, and
    // the next 0.2 s complete it.
    runFor(0.9);
    EXPECT_THAT(heard, IsEmpty());
    runFor(0.2);
    EXPECT_THAT(heard, ElementsAre("done"));
    EXPECT_EQ(first->entries, 2);
    EXPECT_EQ(second->getReferenceCount(), 1);
}

TEST_F(DirectorTest, NoTouchAndNoPauseFromTheRequestToTheEndOfTheTransition) {
    director->touchBegan(1, {5, 5});
    director->pause();
    director->pushScene(second, CrossFadeTransition::create(0.5f));
    // Both a pause and a new touch are tried in every frame of the change and must be ignored. The
    // limit of 60 frames keeps a transition that never ends from hanging the test.
    for (int frame = 0; director->isChangingScene(); ++frame) {
        ASSERT_LT(frame, 60);
        director->pause();
        director->touchBegan(2, {5, 5});
        step();
    }
    director->touchEnded(1, {5, 5});
    director->touchEnded(2, {5, 5});
    EXPECT_FALSE(director->isPaused());
    // The push cancels the finger that was already down, so its later release reaches nobody. The
    // second finger never counts as a touch in either scene.
    EXPECT_THAT((std::array{first->touches, first->cancellations, first->releases}), ElementsAre(1, 1, 0));
    EXPECT_THAT((std::array{second->touches, second->releases}), Each(0));
}

TEST_F(DirectorTest, TwoFingersOnTwoBackButtonsPopOneScene) {
    writePicture("back.png", 100, 100);
    director->pushScene(Scene::create());
    step();
    director->pushScene(second);
    step();
    for (const int finger : {1, 2}) {
        Button* back = Button::create("back.png", [&] { director->popScene(); });
        back->setPosition(200 * finger, 200);
        second->addChild(back);
        director->touchBegan(finger, back->getPosition());
    }
    director->touchEnded(1, {200, 200});
    // Takes the top one of three scenes away while finger 2 is still down on its button. If that
    // finger's release still worked, a second pop would leave one scene instead of two.
    step();
    director->touchEnded(2, {400, 200});
    step();
    EXPECT_EQ(director->getNumScenes(), 2);
}

TEST_F(DirectorTest, CallbacksMayChangeTheScene) {
    const Retained last = Scene::create();
    second->onEntry = [&] { director->replaceScene(last, FadeTransition::create(0.1f)); };
    Scene* unheld = Scene::create();
    // Apart from the director nobody holds this scene, yet it has to outlive the replacement it
    // asks for until its sequence is through.
    unheld->run(sequence(call([&] { director->replaceScene(second); }), say("still alive")));
    director->replaceScene(unheld);
    runFor(1);
    EXPECT_EQ(director->getRunningScene(), last.get());
    EXPECT_THAT(heard, ElementsAre("still alive"));
    EXPECT_FALSE(director->hasEnded());
    // Popping the last scene ends the director at once, without a further step.
    director->popScene();
    EXPECT_TRUE(director->hasEnded());
}

TEST_F(DirectorTest, PauseStopsTimeButNotTouches) {
    const auto tick = [&](float) { heard.push_back("timer"); };
    first->run(say("action"));
    first->schedule("tick", tick, 0, 0, 0);
    director->pause();
    tap({5, 5});
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_EQ(first->age, 0);
    EXPECT_EQ(first->releases, 1);
    director->resume();
    step();
    EXPECT_THAT(heard, ElementsAre("action", "timer"));
}

TEST_F(DirectorTest, TheBackgroundCancelsTouchesAndTheLongFrameAfterItIsClamped) {
    director->touchBegan(0, {5, 5});
    // Going to the background cancels the open touch, and the tap that follows must not begin one
    // until the animation starts again.
    director->stopAnimation();
    EXPECT_EQ(first->cancellations, 1);
    tap({5, 5});
    EXPECT_EQ(first->touches, 1);
    director->startAnimation();
    // An hour in one frame counts as the longest step only.
    step(3600);
    EXPECT_FLOAT_EQ(first->age, Director::longestStep);
}
