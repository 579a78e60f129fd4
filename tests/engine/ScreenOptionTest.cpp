/*
 * Checks how a text of the form WIDTHxHEIGHT@INCHES becomes a frame size in pixels and a whole
 * number of dots per inch, and which texts give no result at all.
 */
#include "engine/host/ScreenOption.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(ScreenOptionTest, GivesPixelsAndWholeDotsPerInch) {
    const auto view = engine::parseScreen("1920x1200@10.1");
    ASSERT_TRUE(view);
    EXPECT_EQ(view->frameSize, (engine::Size{1920, 1200}));
    // The diagonal is about 2264.2 pixels, and 2264.2 / 10.1 = 224.2, which is rounded to 224.
    EXPECT_EQ(view->dpi, 224);
}

TEST(ScreenOptionTest, TheDiagonalIsTheOneAskedForOnEitherSideOfATablet) {
    constexpr double smallestTablet = 6.5;
    const struct {
        const char* text;
        double inches;
    } screens[] = {{"1920x1080@5.5", 5.5},   {"800x480@6.49", 6.49}, {"1280x800@6.45", 6.45},
                   {"1920x1200@6.49", 6.49}, {"1920x1200@6.5", 6.5}, {"2048x1536@6.51", 6.51},
                   {"1024x600@7", 7},        {"2048x1536@9.7", 9.7}, {"2732x2048@12.9", 12.9}};
    for (const auto& [text, inches] : screens) {
        const auto view = engine::parseScreen(text);
        ASSERT_TRUE(view) << text;
        const double diagonal = std::hypot(view->frameSize.width, view->frameSize.height) / view->dpi;
        EXPECT_NEAR(diagonal, inches, 0.02) << text;
        EXPECT_EQ(diagonal >= smallestTablet, inches >= smallestTablet) << text;
    }
}

TEST(ScreenOptionTest, RejectsWhatIsMalformedOrImpossible) {
    // The last but two is well formed, but taller than it is wide.
    for (const char* text : {"", "1920x1080", "1920x1080@", "1920*1080@5", "1920x1080@5in", "1920x1080@0", "0x0@5",
                             "1920x-1080@5", "1080x1920@5", "99999999999x1080@5", "1920x1080@nan"})
        EXPECT_FALSE(engine::parseScreen(text)) << text;
}
