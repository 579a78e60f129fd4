/*
 * Plays the sum gate as a user would: reads the sum or asks the window for its answer, taps digit
 * labels, and compares the handlers' notes in `events`. The cases cover right and wrong digits, a
 * gate that does not close itself, and one without handlers.
 */
#include "services/RandomGenerator.h"
#include "windows/WindowTest.h"

#include <set>

using MathCheckWindowTest = WindowTest;

TEST_F(MathCheckWindowTest, TheSumOnScreenOpensTheGate) {
    // A default-constructed mt19937 has a fixed seed, so the sums do not depend on chance.
    RandomGenerator::getInstance()->setEngine(std::mt19937());
    std::set<int> results;
    // Each round notes "accepted" and "closed", so 400 events stop the search after 200 rounds if
    // some result from 0 to 9 never comes up.
    while (results.size() < 10 && events.size() < 400) {
        showGate();
        settle();
        const Label* sum = find<Label>([](Label* label) { return label->getString().ends_with(" = "); });
        ASSERT_THAT(sum->getString(), testing::MatchesRegex("[0-9] \\+ [0-9] = "));
        // In "3 + 4 = " the digits stand at 0 and 4, which gives 7.
        const int result = (sum->getString()[0] - '0') + (sum->getString()[4] - '0');
        ASSERT_LE(result, 9);
        results.insert(result);
        tap(digit(result));
        ASSERT_EQ(events.back(), "accepted");
        settle();
    }
    EXPECT_EQ(results.size(), 10u);
}

TEST_F(MathCheckWindowTest, AWrongDigitShakesThenClosesAndGivesNoSecondTry) {
    // At 0.2 seconds the window is still popping in; at 1.0 it has come to rest.
    for (const double secondsOpen : {0.2, 1.0}) {
        events.clear();
        const Node* panel = showGate()->getBackground();
        runFor(secondsOpen);
        jab(wrongDigit());
        runFor(0.05);
        // The shake has moved the panel left by 0.015 * 1920 = 28.8 points, to 931.2.
        EXPECT_NEAR(panel->getPosition().x, 960 - 0.015f * 1920, 0.1f);
        // For 22 more frames, about 0.37 seconds, the right digit is pressed and must count for
        // nothing.
        for (int frame = 0; frame < 22; ++frame, step())
            jab(rightDigit());
        EXPECT_THAT(events, IsEmpty());
        runFor(0.1);
        EXPECT_THAT(events, ElementsAre("closed"));
        EXPECT_TRUE(isBackToNormal());
    }
}

TEST_F(MathCheckWindowTest, WithoutAutoCloseItStaysOpenOverARunningScene) {
    showGate(false);
    runFor(0.2);
    tap(rightDigit());
    settle();
    tap(rightDigit());
    EXPECT_THAT(events, ElementsAre("accepted"));
    EXPECT_FALSE(director->isPaused());
    tap(findPicture("close_button.png"));
    EXPECT_THAT(events, ElementsAre("accepted", "closed"));
}

TEST_F(MathCheckWindowTest, AMissingHandlerIsLogged) {
    show(MathCheckWindow::create(nullptr, nullptr, true));
    settle();
    tap(rightDigit());
    settle();
    EXPECT_THAT(takeErrors(), ElementsAre(testing::HasSubstr("MathCheckWindow function:onAnswerProvided")));
    EXPECT_TRUE(isBackToNormal());
}
