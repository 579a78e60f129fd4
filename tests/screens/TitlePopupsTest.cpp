/*
 * Tests the windows that open over the title: the settings tip, the rating request and the window
 * for the other apps. Most tests set the launch count, build a new title that reads it, then press
 * a button and check which windows, links and stored keys remain. Time and again they check that
 * the title runs on afterwards, because a window can close and still leave something behind.
 */
#include "screens/OtherAppWindow.h"
#include "screens/ReviewRequestWindow.h"
#include "screens/ScreenTest.h"
#include "screens/SettingScene.h"
#include "screens/SettingSuggestWindow.h"
#include "screens/ToParentsScene.h"
#include "services/AppInfo.h"

#include <climits>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TitlePopupsTest : public ScreenTest {
protected:
    /// Shows a new title, as the launch with that number would.
    void enterTitleAtLaunch(int launch) {
        // The title is awaited first, so that the logo's own change of scene is over before this
        // one replaces it. The count is stored before the new title is created, since that is what
        // has to read it.
        await<TitleScene>();
        store->setIntegerForKey(settingKey::numTimesPlayed, launch);
        director->replaceScene(TitleScene::createScene());
        await<TitleScene>();
    }
    void openOtherAppWindow() {
        await<TitleScene>();
        for (int page = 0; page < 5; ++page)
            press("right_arrow_button.png");
        press("other_app_button.png");
        ASSERT_TRUE(find<OtherAppWindow>());
    }
    void expectTitleRunning() {
        EXPECT_TRUE(getScreen<TitleScene>());
        EXPECT_EQ(countWindows(), 0);
        // Checked besides the windows, because a paused director would leave a title that looks
        // free but stands still.
        EXPECT_FALSE(director->isPaused());
    }
};

TEST_F(TitlePopupsTest, TheLaunchCountDecidesWhichPopupOpens) {
    struct Case {
        int launch;
        bool hasTip, hasRequest;
    };
    // In these cases a positive count ending in 3 brings the tip and one ending in 5 the request.
    // INT_MAX - 2 is 2147483645 and so brings the request, while INT_MAX ends in 7. Negative
    // counts bring nothing, even -3 and -5.
    const Case cases[] = {{1, false, false},       {3, true, false},          {4, false, false},
                          {5, false, true},        {13, true, false},         {25, false, true},
                          {-3, false, false},      {-5, false, false},        {INT_MIN, false, false},
                          {INT_MAX, false, false}, {INT_MAX - 2, false, true}};
    for (const auto& [launch, hasTip, hasRequest] : cases) {
        SCOPED_TRACE(launch);
        enterTitleAtLaunch(launch);
        EXPECT_EQ(find<SettingSuggestWindow>() != nullptr, hasTip);
        EXPECT_EQ(find<ReviewRequestWindow>() != nullptr, hasRequest);
    }
}

TEST_F(TitlePopupsTest, APopupOpensOncePerRun) {
    for (const int launch : {3, 5}) {
        enterTitleAtLaunch(launch);
        ASSERT_EQ(countWindows(), 1);
        // The test leaves the count at 3 or 5, so the popup would be due again on the way back
        // from the parents' page.
        tapOutsidePanel();
        openBehindGate<ToParentsScene>("info_button.png");
        goHome();
        expectTitleRunning();
    }
}

TEST_F(TitlePopupsTest, TheRatingRequestReturnsUntilTheAnswerIsNever) {
    int launch = 5;
    for (const char* answer : {"review_later_button.png", "close_button.png", "review_never_button.png"}) {
        // The launches are 15, 25 and 35. The last one is answered with never, so 45 brings no
        // request although it ends in 5.
        enterTitleAtLaunch(launch += 10);
        press(answer);
        expectTitleRunning();
    }
    enterTitleAtLaunch(launch + 10);
    expectTitleRunning();
    EXPECT_THAT(openedUrls, IsEmpty());
}

TEST_F(TitlePopupsTest, RatingNowNeedsTheGateAndThenEndsTheRequests) {
    enterTitleAtLaunch(5);
    press("review_now_button.png");
    // A wrong answer must change nothing: the request stays open, no page is opened, and the key
    // that ends the requests stays unset.
    answerGate(false);
    EXPECT_TRUE(find<ReviewRequestWindow>());
    EXPECT_THAT(openedUrls, IsEmpty());
    EXPECT_FALSE(store->getBoolForKey(settingKey::noMoreReviewRequest));

    press("review_now_button.png");
    answerGate(true);
    EXPECT_THAT(openedUrls, ElementsAre(APP_STORE_URL));
    expectTitleRunning();
    // 15 would bring the request again if the right answer had not ended it.
    enterTitleAtLaunch(15);
    expectTitleRunning();
}

TEST_F(TitlePopupsTest, ClosingTheRequestWithAnotherFingerOnRateLeavesNoGateBehind) {
    enterTitleAtLaunch(5);
    // The close button is released first. The finger on the other button lifts after it, with no
    // time between, and must not open a gate over a request that is going away.
    tapTogether({placeOf("close_button.png"), placeOf("review_now_button.png")});
    settle();
    expectTitleRunning();
}

TEST_F(TitlePopupsTest, TheTipReturnsUntilTheSettingsHaveBeenVisited) {
    enterTitleAtLaunch(3);
    press("ok_button.png");
    expectTitleRunning();

    // The tip was closed with ok, which is no visit to the settings, so it is due again. Title and
    // tip both show the setting button, and `press` takes the last one found.
    enterTitleAtLaunch(13);
    ASSERT_TRUE(find<SettingSuggestWindow>());
    press("setting_button.png"); // the tip's copy: it opens no gate
    expectTitleRunning();

    openBehindGate<SettingScene>("setting_button.png");
    goHome();
    enterTitleAtLaunch(23);
    expectTitleRunning();
}

TEST_F(TitlePopupsTest, TheOtherAppsLinkWorksHoweverItsLastGateWasClosed) {
    openOtherAppWindow();
    // Four ways to close the gate, with the first one repeated at the end to show that the link
    // still works after a right answer. That answer comes once, so one page is opened in all.
    const std::function<void()> waysToClose[] = {[&] { tapOutsidePanel(); }, [&] { press("close_button.png"); },
                                                 [&] { answerGate(false); }, [&] { answerGate(true); },
                                                 [&] { tapOutsidePanel(); }};
    for (const auto& closeGate : waysToClose) {
        press("other_app_link_button.png");
        // A gate left over from the round before would make two.
        ASSERT_EQ(findAll<MathCheckWindow>().size(), 1);
        closeGate();
        EXPECT_EQ(countWindows(), 1);
    }
    EXPECT_THAT(openedUrls, ElementsAre(OTHER_APP_STORE_URL));

    press("ok_button.png");
    expectTitleRunning();
    // One page back from the last, page 5, shows that the title takes touches again.
    press("left_arrow_button.png");
    EXPECT_EQ(getScreen<TitleScene>()->getCurrentScrollPos(), 4);
}

} // namespace
