#include "engine/host/ScreenOption.h"

#include <gtest/gtest.h>

TEST(ScreenOptionTest, GivesPixelsAndWholeDotsPerInch) {
    const auto view = engine::parseScreen("1920x1200@10.1");
    ASSERT_TRUE(view);
    EXPECT_EQ(view->frameSize, (engine::Size{1920, 1200}));
    EXPECT_EQ(view->dpi, 224);
}

TEST(ScreenOptionTest, RejectsWhatIsMalformedOrImpossible) {
    for (const char* text : {"", "1920x1080", "1920x1080@", "1920*1080@5", "1920x1080@5in", "1920x1080@0", "0x0@5",
                             "1920x-1080@5", "1080x1920@5", "99999999999x1080@5", "1920x1080@nan"})
        EXPECT_FALSE(engine::parseScreen(text)) << text;
}
