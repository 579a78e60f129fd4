/*
 * Tests the logo screen from the launch to the title, and how it treats events sent straight to
 * it.
 */
#include "screens/CompanyLogoScene.h"
#include "screens/ScreenTest.h"

using CompanyLogoSceneTest = ScreenTest;

TEST_F(CompanyLogoSceneTest, PlaysItsThreeSoundsAndGivesWayToTheTitleAndItsMusic) {
    await<TitleScene>();
    for (const char* sound : {"balloon_inflate", "pop_up", "kids_laugh"})
        EXPECT_TRUE(hasPlayed(sound)) << sound;
    EXPECT_EQ(Audio::getInstance()->getMusic(), "sounds/ogg/title_bgm.ogg");
    // The logo must have been replaced, not left beneath the title.
    EXPECT_EQ(director->getNumScenes(), 1);
}

TEST_F(CompanyLogoSceneTest, ReportsAnUnknownSoundAndIgnoresOtherEvents) {
    step();
    auto* logo = getScreen<CompanyLogoScene>();
    // Forgets what the first frame may have played, so that the last check sees the two events
    // alone.
    sounds.clear();
    logo->actorCustomEvent({}, {.name = "voice", .stringValue = "pop"});
    EXPECT_THAT(errors, testing::IsEmpty());
    // This is a file name and not a value the event knows. Taking the error keeps TearDown from
    // failing on it.
    logo->actorCustomEvent({}, {.name = "sound", .stringValue = "kids_laugh"});
    EXPECT_THAT(takeErrors(), testing::ElementsAre(testing::HasSubstr("actorCustomEvent")));
    EXPECT_THAT(sounds, testing::IsEmpty());
}
