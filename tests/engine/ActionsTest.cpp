/*
 * Runs actions and timers on nodes of a live stage, moves time on in frames of chosen length, and
 * checks what was called, in which order, and where nodes ended up. Several tests repeat over the
 * frame lengths of the fixture, because results must depend on the time that passed and not on how
 * it was cut into frames. Callbacks leave their trace in counters or in the fixture's list of
 * texts. The later tests let callbacks stop, remove or restart the very thing that is calling
 * them.
 */
#include "EngineTest.h"

using ActionsTest = EngineTest;

TEST_F(ActionsTest, LongSequencesKeepTimeAndOrderAtAnyFrameLength) {
    for (const double frameLength : frameLengths) {
        SCOPED_TRACE(frameLength);
        Node *stepper = show(Node::create()), *glider = show(Node::create());
        std::vector<engine::Action*> steps;
        int calls = 0;
        // Each step lasts 0.002 s, less than the shortest frame of 1/240 s, so a frame has to
        // finish several steps and carry the rest of its time into the next one. The glider makes
        // the same journey in one action, as a measure for the sum of the small ones.
        for (int index = 0; index < 1000; ++index)
            steps.push_back(sequence(moveBy(0.002f, {1, 0}), call([&, index] { EXPECT_EQ(calls++, index); })));
        stepper->run(sequenceOf(steps));
        glider->run(moveBy(2, {1000, 0}));

        // Call 500 is due at 1.000 s and call 501 at 1.002 s; stopping halfway between them keeps
        // rounding from changing the count.
        runInFrames(frameLength, 1.001);
        EXPECT_EQ(calls, 500);
        EXPECT_THAT(stepper->getPosition(), IsAt(glider->getPosition()));
        runInFrames(frameLength, 1.1);
        EXPECT_EQ(calls, 1000);
        EXPECT_EQ(stepper->getNumRunningActions(), 0);
    }
}

TEST_F(ActionsTest, RepeatsCarryTimeOverAndNeverHang) {
    int counted = 0, endless = 0, instant = 0;
    scene->run(repeat(sequence(delay(0.01f), call([&] { ++counted; })), 3));
    scene->run(repeatForever(sequence(delay(0.03f), call([&] { ++endless; }))));
    scene->run(repeatForever(call([&] { ++instant; })));
    // Ten frames of 0.1 s. The 0.03 s round fits 33 times into 1 s only if leftover time is
    // carried over. The round without any length runs once a frame, since otherwise it would never
    // let the frame end.
    runInFrames(0.1, 1);
    EXPECT_THAT((std::array{counted, endless, instant}), ElementsAre(3, 33, 10));
}

TEST_F(ActionsTest, AnActionWaitsForTheNextFrameOfARunningScene) {
    const Retained<CallAction> greeting = say("hello");
    const Retained node = Node::create();
    node->run(greeting);
    // The node is not in the scene yet, so this frame must not start its action.
    step();
    show(node.get());
    EXPECT_THAT(heard, IsEmpty());
    step();
    node->run(greeting);
    // An action started from within a callback waits for the following frame, so this step brings
    // the count from 1 to 2 and the next one to 3.
    node->run(call([&] { node->run(greeting); }));
    step();
    EXPECT_THAT(heard, SizeIs(2));
    step();
    EXPECT_THAT(heard, SizeIs(3));
}

TEST_F(ActionsTest, MovesAndJumpsAddUp) {
    Node* node = show(Node::create());
    node->run(moveTo(1, {100, 0}));
    node->run(moveBy(1, {0, 40}));
    node->run(jumpBy(1, {10, 0}, 50, 1));
    runFor(0.5);
    // Halfway, x is 50 from the move plus 5 from the jump, and y is 20 from the second move plus
    // 50 at the top of the jump. Each action adds just its own change, so none overwrites another.
    EXPECT_THAT(node->getPosition(), IsAt(Vec2(55, 70)));
    runFor(0.6);
    EXPECT_THAT(node->getPosition(), IsAt(Vec2(110, 40)));
}

TEST_F(ActionsTest, RotateToGoesTheShortWayUnlessTheTargetIsBeyondAFullTurn) {
    const struct {
        float from, to, halfway;
    } turns[] = {{350, 10, 360}, {10, 350, 0}, {0, 360, 0}, {0, 1080, 540}, {1080, 0, 1080}};
    for (const auto [from, to, halfway] : turns) {
        Node* node = show(Node::create());
        node->setRotation(from);
        node->run(rotateTo(1, to));
        runFor(0.5);
        EXPECT_NEAR(node->getRotation(), halfway, 0.01) << from << " to " << to;
    }
}

TEST_F(ActionsTest, AnOvershootingFadeDoesNotWrapAround) {
    scene->setOpacity(0);
    scene->run(easeBackOut(fadeIn(1)));
    // At this moment the ease has run past its end value, and an opacity above 255 must stop there
    // instead of starting again from 0 in eight bits.
    runFor(0.6);
    EXPECT_EQ(scene->getOpacity(), 255);
}

TEST_F(ActionsTest, FollowCentresTheChildInTheFrameInWhichItMoves) {
    Node *layer = show(Layer::create()), *cart = Node::create();
    layer->addChild(cart);
    layer->run(follow(cart));
    // The cart is at (2500, 150) within the layer after half a second. The follow was started
    // first and on the parent, so if it used the cart's place from before this frame's move, the
    // picture would lag one frame behind.
    cart->run(moveBy(1, {5000, 300}));
    runFor(0.5);
    EXPECT_THAT(centerOf(cart), IsAt(Vec2(960, 512)));
}

TEST_F(ActionsTest, ACallbackMayEndItsOwnActionOrNode) {
    const std::function<void(Node*)> endings[] = {[](Node* node) { node->stopAllActions(); },
                                                  [](Node* node) { node->removeFromParent(); },
                                                  [](Node* node) { node->getParent()->removeFromParent(); }};
    for (const auto& end : endings) {
        Node* node = Node::create();
        show(Node::create())->addChild(node);
        // The test holds no reference to the node, so the callback may drop the last one outside
        // the running action. Neither the rest of the sequence, nor another round, nor the action
        // started after it may run.
        node->run(repeatForever(sequence(say("before"), call([&] { end(node); }), say("after"))));
        node->run(say("beside"));
        runFor(0.1);
        EXPECT_THAT(takeHeard(), ElementsAre("before"));
    }
}

TEST_F(ActionsTest, ARemovedNodeIsLetGoAndCanStartAgainElsewhere) {
    const Retained node = show(Node::create());
    node->run(sequence(delay(1), say("stale")));
    node->run(removeSelf());
    step();
    // The node has already removed itself, so this second removal must do nothing. The count of 1
    // is the test's own reference: neither the old parent nor the unfinished sequence holds on to
    // the node.
    node->removeFromParent();
    EXPECT_EQ(node->getReferenceCount(), 1);
    show(Node::create())->addChild(node);
    node->run(say("fresh"));
    // Longer than the delay of 1 s, so the old sequence would be heard if it had survived the
    // removal.
    runFor(2);
    EXPECT_THAT(heard, ElementsAre("fresh"));
}

TEST_F(ActionsTest, ATimerFiresOnceMoreThanItRepeatsAtAnyFrameLength) {
    for (const double frameLength : frameLengths) {
        int calls = 0;
        const auto count = [&](float) { ++calls; };
        // Nine repeats make ten calls, from 0.50 s to 0.68 s. By 0.59 s those at 0.50, 0.52, 0.54,
        // 0.56 and 0.58 have come. The timer must be finished before the next round, which
        // schedules the same name again.
        scene->schedule("tick", count, 0.02f, 9, 0.5f);
        runInFrames(frameLength, 0.49);
        EXPECT_EQ(calls, 0);
        runInFrames(frameLength, 0.1);
        EXPECT_EQ(calls, 5);
        runInFrames(frameLength, 1);
        EXPECT_EQ(calls, 10);
    }
}

TEST_F(ActionsTest, SchedulingARunningTimerOnlyChangesItsInterval) {
    const auto first = [&](float) { heard.push_back("first"); };
    const auto second = [&](float) { heard.push_back("second"); };
    scene->schedule("tick", first, 10, 1, 0.1f);
    // Only the interval of 0.1 s is taken over: the first callback, its delay and its single
    // repeat remain, so it fires at 0.1 s and 0.2 s.
    scene->schedule("tick", second, 0.1f, 5, 10);
    runFor(1);
    EXPECT_THAT(heard, ElementsAre("first", "first"));
}

TEST_F(ActionsTest, ATimerMayStopOrRestartItself) {
    int stopped = 0, restarted = 0;
    const auto stop = [&](float) {
        scene->unschedule("stop");
        ++stopped;
    };
    // A std::function, because the callback names itself to schedule itself again. By its last
    // call the timer must count as finished, or the new schedule would merely change its interval
    // and the chain would stop after one call.
    const std::function<void(float)> restart = [&](float) {
        if (++restarted < 3)
            scene->schedule("restart", restart, 0, 0, 0);
    };
    scene->schedule("stop", stop, 0, 100, 0);
    scene->schedule("restart", restart, 0, 0, 0);
    runFor(1);
    EXPECT_EQ(stopped, 1);
    EXPECT_EQ(restarted, 3);
}
