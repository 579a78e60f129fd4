/*
 * Launches the application against a store on disk and checks which settings survive, how the
 * screen is classified and that actions pause in the background. Tests of persistence run each
 * session in a child process that is killed, then reopen the store in the parent to see what was
 * really written. Any logged error that a test has not taken fails it at the end.
 */
#include "app/GameApplication.h"
#include "screens/CompanyLogoScene.h"
#include "services/CommonUtils.h"
#include "support/Stage.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <climits>
#include <csignal>

using namespace testing;

namespace {

class GameApplicationTest : public Test, public Stage {
protected:
    void TearDown() override { EXPECT_THAT(errors, IsEmpty()); }

    /// Runs `session` in a process of its own, which is then killed, and reads what it has left on disk.
    void runAndKill(const std::function<void()>& session) {
        // Closed first, so that only the child has the store open while the session runs.
        store->close();
        // SIGKILL lets no destructor or exit handler run, so only what the session itself has
        // written remains.
        EXPECT_EXIT((store->open(dataFolder.path), session(), std::raise(SIGKILL)), KilledBySignal(SIGKILL), "");
        store->open(dataFolder.path);
    }

    void expectFirstLaunchSettings() const {
        for (const std::string name : {"DEFAULT_VALUE_ASSIGNED", "BGM", "SOUND_EFFECT", "CHECK_TRACE_ORDER"})
            EXPECT_TRUE(store->getBoolForKey("SETTING_KEY_" + name)) << name;
        for (const std::string& letter : alphabetLetters)
            EXPECT_TRUE(store->getBoolForKey("SETTING_KEY_" + letter + "_ENABLED")) << letter;
        for (const std::string name : {"LOWERCASE_MODE", "NO_MORE_REVIEW_REQUEST", "NO_MORE_SETTING_SUGGEST"})
            EXPECT_FALSE(store->getBoolForKey("SETTING_KEY_" + name)) << name;
        EXPECT_EQ(store->getStringForKey("SETTING_KEY_LANGUAGE"), "en");
        EXPECT_EQ(store->getIntegerForKey("SETTING_KEY_NUM_TIMES_PLAYED"), 1);
    }

    GameApplication application;
    TemporaryFolder dataFolder;
};

} // namespace

TEST_F(GameApplicationTest, FirstLaunchWritesTheDefaultsAndLaterOnesKeepWhatChanged) {
    runAndKill([this] { application.launch(); });
    expectFirstLaunchSettings();

    // The child works on a copy of this process's memory. `application` has therefore not been
    // launched yet in this session either, and what carries over from the one before comes from
    // the disk.
    runAndKill([this] {
        application.launch();
        store->setBoolForKey(settingKey::bgm, false);
        store->setStringForKey(settingKey::language, "ja");
        CommonUtils::getInstance()->saveNumAcquiredStamps(game_serial_id::FLY_GAME, 9);
        step();
    });
    runAndKill([this] { application.launch(); });
    EXPECT_FALSE(store->getBoolForKey(settingKey::bgm));
    EXPECT_EQ(store->getIntegerForKey(settingKey::numStampsFlyGame), 9);
    // Launching sets the language anew, so the "ja" saved by the second session does not last,
    // unlike the other changes.
    EXPECT_EQ(store->getStringForKey(settingKey::language), "en");
    EXPECT_EQ(store->getIntegerForKey(settingKey::numTimesPlayed), 3);
}

TEST_F(GameApplicationTest, TheLaunchCountDoesNotOverflow) {
    // With the defaults marked as assigned, this counts as a later launch and goes on from the
    // stored number.
    store->setBoolForKey(settingKey::defaultValueAssigned, true);
    store->setIntegerForKey(settingKey::numTimesPlayed, INT_MAX);
    application.launch();
    EXPECT_EQ(store->getIntegerForKey(settingKey::numTimesPlayed), INT_MAX);
}

TEST_F(GameApplicationTest, AKillDuringTheFirstLaunchLeavesNoHalfOfTheDefaults) {
    runAndKill([this] { application.applicationDidFinishLaunching(); }); // dies before `launch` has returned
    EXPECT_FALSE(store->getBoolForKey(settingKey::defaultValueAssigned));
    runAndKill([this] { application.launch(); });
    // The count of 1 checked in here also shows that the interrupted launch was not counted.
    expectFirstLaunchSettings();
}

TEST_F(GameApplicationTest, TabletsBeginAtSixAndAHalfInches) {
    const struct {
        int dpi;
        bool isTablet;
        float contentScale;
    } screens[] = {{400, true, 1.4f}, {401, false, 1}};
    // The diagonal of 2400 by 1000 is 2600 pixels: at 400 dpi that is exactly 6.5 inches, a
    // tablet, and at 401 just under. In both cases the height is scaled to 1024, which makes the
    // width 2400 * 1.024 = 2457.6.
    for (const auto& [dpi, isTablet, contentScale] : screens) {
        director->reset();
        director->setView({"", {2400, 1000}, dpi}); // 2600 pixels across
        application.launch();
        EXPECT_EQ(CommonUtils::isTablet(), isTablet);
        EXPECT_EQ(director->getContentScaleFactor(), contentScale);
        EXPECT_EQ(director->getWinSize(), (Size{2457.6f, 1024}));
    }
}

TEST_F(GameApplicationTest, ShowsTheLogoAndStandsStillInTheBackground) {
    ASSERT_TRUE(application.launch());
    step();
    Node* logo = find<CompanyLogoScene>();
    ASSERT_TRUE(logo);

    bool hasMoved = false;
    // Would run in the next frame, so a whole second without it shows that the background holds
    // actions back.
    logo->run(call([&] { hasMoved = true; }));
    application.applicationDidEnterBackground();
    runFor(1);
    EXPECT_FALSE(hasMoved);
    application.applicationWillEnterForeground();
    step();
    EXPECT_TRUE(hasMoved);
}
