/*
 * Checks that popping a scene runs a timed transition or ends the director, and that desktop
 * sharing opens an encoded mailto URL.
 */
#include "services/CustomDirector.h"
#include "services/NativeBridge.h"
#include "support/StageTest.h"

using namespace testing;
using BridgesTest = StageTest;

TEST_F(BridgesTest, PopReturnsToTheSceneBelowAndEndsTheAppAtTheLast) {
    director->pushScene(Scene::create());
    step();
    CustomDirector::popSceneWithTransition<FadeTransition>(0.5f);
    // After 0.4 of the 0.5 seconds the fade is still running; another 0.2 passes its end.
    runFor(0.4);
    EXPECT_TRUE(director->isChangingScene());
    runFor(0.2);
    EXPECT_EQ(director->getRunningScene(), scene);
    EXPECT_FALSE(director->hasEnded());

    CustomDirector::popSceneWithTransition<MoveInFromTopTransition>(0.5f);
    EXPECT_TRUE(director->hasEnded());
}

TEST_F(BridgesTest, DesktopShareOpensAWellFormedMailDraft) {
    platform::NativeBridge::executeNative_share();
    const std::string encoded = "([-._~A-Za-z0-9]|%[0-9A-F]{2})+";
    // %3A%2F%2F is the encoded form of ://, so the draft has to contain a link.
    EXPECT_THAT(openedUrls, ElementsAre(AllOf(MatchesRegex("mailto:\\?subject=" + encoded + "&body=" + encoded),
                                              HasSubstr("%3A%2F%2F"))));
}
