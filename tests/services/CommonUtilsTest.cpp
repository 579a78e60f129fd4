/*
 * Exercises the shared CommonUtils object against a staged store, clock and sound list. Tests set
 * switches in the store, move time on with step() or runFor(), call the object, and then compare
 * the sounds heard, the strings stored or the errors logged. Sounds pile up in one list, so a test
 * that looks at a single call clears it first. Expected errors are matched by failureIn() against
 * what takeErrors() returns.
 */
#include "services/CommonUtils.h"
#include "services/AppInfo.h"
#include "services/Medals.h"
#include "support/StageTest.h"

using namespace testing;

namespace {

class CommonUtilsTest : public StageTest {
protected:
    // Records one answer per character, oldest first: '1' is a right answer and any other
    // character a wrong one.
    void answer(const std::string& letter, std::string_view results) {
        for (const char result : results)
            utils->addLetterResult(letter, result == '1');
    }

    CommonUtils* const utils = CommonUtils::getInstance();
};

// Matches one log entry by function name. The file name may carry a suffix after CommonUtils and
// the line number is left open, so moving code about does not break the tests, but renaming a
// function does.
auto failureIn(const std::string& function) {
    return MatchesRegex("Classes/services/CommonUtils[A-Za-z]* function:" + function + " line:[0-9]+");
}

} // namespace

TEST_F(CommonUtilsTest, SwitchesSilenceMusicAndEffectsButNeverVoices) {
    const auto playEachType = [this] {
        sounds.clear();
        // Lets more time pass than the throttle blocks, so that the throttled sound of the second
        // round is not refused because of the first.
        runFor(0.1);
        utils->playSound("title_bgm", SoundType::BGM);
        utils->playSound("pop_up", SoundType::EFFECT);
        utils->playSound("twinkle", SoundType::EFFECT_THROTTLED);
        utils->playSound("letter_voices/A", SoundType::VOICE);
        utils->playSound("letter_voices/B", SoundType::VOICE_ALT);
        return sounds;
    };
    const std::string a = "sounds/ogg/letter_voices/A.ogg", b = "sounds/ogg/letter_voices/B.ogg";
    store->setBoolForKey("SETTING_KEY_BGM", true);
    // Only the music switch has been set so far, so both kinds of effect are absent while both
    // kinds of voice are heard.
    EXPECT_THAT(playEachType(), ElementsAre("sounds/ogg/title_bgm.ogg", a, b));
    store->setBoolForKey("SETTING_KEY_BGM", false);
    store->setBoolForKey("SETTING_KEY_SOUND_EFFECT", true);
    // With music switched off, a request for background music plays mute.ogg in place of the
    // title.
    EXPECT_THAT(playEachType(),
                ElementsAre("sounds/ogg/mute.ogg", "sounds/ogg/pop_up.ogg", "sounds/ogg/twinkle.ogg", a, b));
    EXPECT_EQ(Audio::getInstance()->getMusicVolume(), 0.5f);
}

TEST_F(CommonUtilsTest, ThrottleCountsFromTheLastPopThatPassed) {
    const auto isHeardAfter = [this](double seconds, bool areEffectsOn = true) {
        step(seconds);
        sounds.clear();
        store->setBoolForKey(settingKey::soundEffect, areEffectsOn);
        utils->playSound("pop_up", SoundType::EFFECT_THROTTLED);
        return !sounds.empty();
    };
    EXPECT_TRUE(isHeardAfter(0));
    EXPECT_FALSE(isHeardAfter(0.05));
    // This is 0.07 after the pop that was heard but only 0.02 after the refused one, so a refused
    // pop must not restart the wait.
    EXPECT_TRUE(isHeardAfter(0.02));
    // Nothing is heard because effects are off, yet this pop passes the throttle and restarts the
    // wait, which is why the next one, 0.05 later, is refused.
    EXPECT_FALSE(isHeardAfter(1, false));
    EXPECT_FALSE(isHeardAfter(0.05)) << "a pop that was switched off still counts";
}

TEST(CommonUtilsDeathTest, FirstTapAndFirstPopPassWhileTheClockStillReadsZero) {
    GTEST_FLAG_SET(death_test_style, "threadsafe"); // a new process, in which nothing has been tapped yet
    const auto tapAtOnce = [] {
        Stage stage;
        // Turns the clock back to exactly zero once the stage exists, so that a stored time of
        // zero could be mistaken for an earlier tap or pop.
        Clock::advance(-Clock::now());
        stage.store->setBoolForKey(settingKey::soundEffect, true);
        CommonUtils::getInstance()->playSound("pop_up", SoundType::EFFECT_THROTTLED);
        // The child process reports through its exit code: 0 only if the pop was heard and the
        // first tap counts as more than a second after any other. _Exit leaves at once, without
        // running destructors or exit handlers.
        std::_Exit(stage.sounds.size() == 1 && CommonUtils::getInstance()->getElapsedTime() > 1 ? 0 : 1);
    };
    EXPECT_EXIT(tapAtOnce(), ExitedWithCode(0), "");
}

TEST_F(CommonUtilsTest, TapClockRestartsAtEveryCallAndRunsWhilePaused) {
    // The result is dropped because the call is needed only to restart the clock; the 0.25 below
    // is measured from here.
    utils->getElapsedTime();
    director->pause();
    step(0.25);
    EXPECT_NEAR(utils->getElapsedTime(), 0.25, 1e-6);
    // No time has passed since the call on the line before, which restarted the clock, so this one
    // reads zero.
    EXPECT_EQ(utils->getElapsedTime(), 0);
}

TEST_F(CommonUtilsTest, EveryPreloadListNamesSoundsThatExistAndStopsTheMusic) {
    using enum SceneId;
    const SceneId unlisted{2};
    for (const SceneId sceneId :
         {COMPANY_LOGO, TITLE, unlisted, AIUEO_GAME, FLY_GAME, WHAC_GAME, WORD_GAME, WRITE_GAME}) {
        // Music is started anew for every scene, so an empty name afterwards shows that this very
        // preload stopped it, the unlisted scene included.
        utils->playSound("title_bgm", SoundType::BGM);
        utils->preloadAudioFiles(sceneId);
        EXPECT_EQ(Audio::getInstance()->getMusic(), "") << static_cast<int>(sceneId);
    }
    // The one error belongs to the unlisted id 2; an error from any of the seven listed scenes
    // would make the list longer and fail here.
    EXPECT_THAT(takeErrors(), ElementsAre(failureIn("preloadAudioFiles")));
}

TEST_F(CommonUtilsTest, RecordKeepsTheLastSevenAnswersAndIsJudgedFromThree) {
    EXPECT_EQ(utils->getLetterResultCorrectRatio("Q"), 0);
    answer("Q", "01");
    // Two answers are too few to judge by; the third, added next, makes the record available.
    EXPECT_FALSE(utils->getLetterResultAvailability("Q"));
    answer("Q", "1");
    EXPECT_TRUE(utils->getLetterResultAvailability("Q"));
    // The answers so far are 01, 1 and 11110, eight in all. The oldest, a 0, drops out, which
    // leaves 1111110 with six right out of seven.
    answer("Q", "11110");
    EXPECT_EQ(store->getStringForKey("SCORE_RESULT_Q"), "1111110");
    EXPECT_FLOAT_EQ(utils->getLetterResultCorrectRatio("Q"), 6 / 7.0f);
}

TEST_F(CommonUtilsTest, EachCaseModeHasItsOwnRecords) {
    answer("Z", "110");
    store->setBoolForKey("SETTING_KEY_LOWERCASE_MODE", true);
    answer("Z", "0");
    EXPECT_EQ(store->getStringForKey("SCORE_RESULT_LOWERCASE_Z"), "0");
    // Clearing works on the records of the current mode only: the lowercase record of Z goes,
    // while the uppercase 110 is still there after switching back.
    utils->clearAllLetterResults();
    EXPECT_EQ(utils->getSettingString("Z"), "");
    store->setBoolForKey("SETTING_KEY_LOWERCASE_MODE", false);
    EXPECT_EQ(utils->getSettingString("Z"), "110");
}

TEST_F(CommonUtilsTest, EachGameHasItsOwnStamps) {
    const std::map<int, std::string> names{{0, "AIUEO"}, {1, "FLY"},   {2, "WHAC"},
                                           {3, "WORD"},  {4, "WRITE"}, {6, "COASTER"}};
    // Every game is saved before any is read, each with its own number, such as 16 for COASTER
    // with id 6. Two games sharing a key would overwrite each other and show up in the loop below.
    for (const auto& [id, name] : names)
        utils->saveNumAcquiredStamps(game_serial_id{id}, 10 + id);
    for (const auto& [id, name] : names) {
        EXPECT_EQ(store->getIntegerForKey("SETTING_KEY_NUM_STAMPS_" + name + "_GAME"), 10 + id);
        EXPECT_EQ(utils->loadNumAcquiredStamps(game_serial_id{id}), 10 + id);
    }
    EXPECT_EQ(utils->loadNumAcquiredStamps(game_serial_id::OTHER_APP), 0);
}

TEST_F(CommonUtilsTest, MedalsComeAtTheirStampAndHavePictures) {
    using enum MedalType;
    // Each limit is tested together with the count just below it: 7 for bronze, 14 for silver and
    // 20 for gold.
    const std::map<int, MedalType> medals{{6, NONE}, {7, BRONZE}, {13, BRONZE}, {14, SILVER}, {19, SILVER}, {20, GOLD}};
    for (const auto& [stamps, medal] : medals) {
        EXPECT_EQ(medalForStamps(stamps), medal) << stamps;
        EXPECT_TRUE(medal == NONE || Files::getInstance()->exists("images/" + medalPicture(medal)));
    }
}

TEST_F(CommonUtilsTest, BadValuesAreLoggedWhereTheyAreCheckedAndGiveNeutralResults) {
    // The numbers cast to enums in this test name no usable value, and each call must still return
    // normally with a harmless result.
    utils->playSound("pop_up", SoundType{5});
    utils->preloadAudioFile("pop_up", SoundType{7});
    utils->preloadAudioFiles(SceneId{2});
    utils->saveNumAcquiredStamps(game_serial_id::OTHER_APP, 3);
    EXPECT_EQ(utils->loadNumAcquiredStamps(game_serial_id{7}), 0);
    EXPECT_EQ(utils->getMenuString(MenuString{40}), "");
    EXPECT_EQ(utils->getActiveFont(FontSize{2}, true), "fonts/ui_font_white.fnt");
    EXPECT_EQ(utils->getColor3B(ColorType{8}), Color3B::BLACK);
    EXPECT_EQ(utils->getWidthFactor(Corner{4}), 0);
    EXPECT_EQ(utils->getHeightFactor(Corner{4}), 0);
    EXPECT_THAT(sounds, IsEmpty());
    // One entry is expected for each of the ten calls, in the order they were made, and each names
    // the function that was called.
    EXPECT_THAT(takeErrors(),
                ElementsAre(failureIn("playSound"), failureIn("preloadAudioFile"), failureIn("preloadAudioFiles"),
                            failureIn("saveNumAcquiredStamps"), failureIn("loadNumAcquiredStamps"),
                            failureIn("getMenuString"), failureIn("getActiveFont"), failureIn("getColor3B"),
                            failureIn("getWidthFactor"), failureIn("getHeightFactor")));
}

TEST_F(CommonUtilsTest, BuildSettingsReachTheTextsAndStorePages) {
    // APP_TITLE is joined to the neighbouring literals at compile time, so the macro has to expand
    // to a string literal.
    EXPECT_THAT(utils->getMenuString(MenuString::REVIEW_REQUEST), StartsWith("If you enjoy " APP_TITLE ", would"));
    EXPECT_THAT(utils->getMenuString(MenuString::OTHER_APP_PROMOTION), StartsWith("[" OTHER_APP_TITLE "!] Educ"));
    utils->openReviewUrl();
    utils->openNumberGameUrl();
    EXPECT_THAT(openedUrls, ElementsAre(APP_STORE_URL, OTHER_APP_STORE_URL));
}

TEST_F(CommonUtilsTest, AllFourMenuFontsExist) {
    for (const FontSize size : {FontSize::SIZE_2X, FontSize::SIZE_3X})
        for (const bool white : {false, true})
            EXPECT_TRUE(Files::getInstance()->exists(utils->getActiveFont(size, white)));
}

TEST_F(CommonUtilsTest, ReplacesLeftToRightWithoutSearchingWhatItInserted) {
    // In AAA the first two letters become B and the search goes on behind them, giving BA. In ABA
    // each A grows to AA, and searching the inserted text again would never end. An empty search
    // string leaves the text as it is.
    const struct {
        const char *text, *from, *to, *result;
    } cases[] = {{"BANANA", "AN", "an", "BananA"},
                 {"AAA", "AA", "B", "BA"},
                 {"ABA", "A", "AA", "AABAA"},
                 {"A", "AB", "C", "A"},
                 {"AB", "", "", "AB"}};
    for (const auto& [text, from, to, result] : cases)
        EXPECT_EQ(utils->replaceString(text, from, to), result);
}

TEST_F(CommonUtilsTest, OnlyEnglishLettersChangeCase) {
    // The characters @ and [ stand directly before A and after Z in ASCII, as ` and { do around a
    // and z, so a range that is off by one would change them. Letters outside ASCII stay
    // untouched.
    EXPECT_EQ(utils->convUppercaseToLowercase("@AZ[ `az{ 1É し"), "@az[ `az{ 1É し");
    EXPECT_EQ(utils->convLowercaseToUppercase("@AZ[ `az{ 1é し"), "@AZ[ `AZ{ 1é し");
    EXPECT_EQ(CommonUtils::inDisplayCase("HIPO"), "HIPO");
    store->setBoolForKey(settingKey::lowercaseMode, true);
    EXPECT_EQ(CommonUtils::inDisplayCase("HIPO"), "hipo");
}

TEST_F(CommonUtilsTest, EveryWordHasMouthShapesAndAVoice) {
    // Bound by reference, so that an entry added by looking up the missing "box" would be counted
    // in the size below.
    auto& shapes = utils->stringToPronounceVectorTable;
    EXPECT_THAT(shapes["box"], IsEmpty());
    EXPECT_EQ(shapes.size(), 174u) << "no word twice, and none added by looking it up";
    for (const auto& [word, row] : shapes) {
        EXPECT_THAT(row, SizeIs(AllOf(Ge(2u), Le(6u)))) << word;
        // Words are keyed in capitals, but their voice files have lowercase names, hence the
        // conversion.
        EXPECT_TRUE(utils->isAudioFileExist("word_voices/" + utils->convUppercaseToLowercase(word))) << word;
    }
    for (const auto& [type, word] : utils->answerActorTypeToNameTable)
        EXPECT_TRUE(shapes.contains(word)) << word;
    EXPECT_EQ(utils->answerActorTypeToNameTable[AnswerActorType::PLANE], "PLANE");
    EXPECT_EQ(utils->stringToAlphabetTable.at("Z"), Alphabet::Z);
    EXPECT_TRUE(utils->isWordPlural("TOYS"));
    EXPECT_FALSE(utils->isWordPlural("toys") || utils->isWordPlural("TOY"));
}
