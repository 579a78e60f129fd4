/*
 * Opens the screen through its gate in each test, drives it with simulated presses and drags, and
 * reads the outcome from openedUrls, the store, the scene count and the button positions.
 */
#include "screens/ToParentsScene.h"
#include "screens/ScreenTest.h"
#include "services/AppInfo.h"

using ToParentsSceneTest = ScreenTest;

TEST_F(ToParentsSceneTest, SharesAndRatesWithoutEndingTheRatingRequests) {
    openBehindGate<ToParentsScene>("info_button.png");
    press("share_button.png");
    press("rate_button.png");
    EXPECT_THAT(openedUrls, testing::ElementsAre(testing::StartsWith("mailto:"), APP_STORE_URL));
    EXPECT_FALSE(store->getBoolForKey(settingKey::noMoreReviewRequest));
    goHome();
    EXPECT_EQ(director->getNumScenes(), 1);
}

TEST_F(ToParentsSceneTest, ADragFromAButtonScrollsThePageButNotTheHomeButton) {
    openBehindGate<ToParentsScene>("info_button.png");
    const Vec2 rate = placeOf("rate_button.png"), home = placeOf("home_button.png");
    drag(rate, rate + Vec2(0, 300), 0.5);
    settle();
    // The finger moves 300, but the page comes to rest only a tenth of the window height higher,
    // so the position is read after settle().
    EXPECT_NEAR(placeOf("rate_button.png").y, rate.y + 0.1f * director->getWinSize().height, 0.5f);
    EXPECT_EQ(placeOf("home_button.png"), home);
    EXPECT_THAT(openedUrls, testing::IsEmpty());
}
