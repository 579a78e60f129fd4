/*
 * Checks what the games share around their questions, mostly by way of the letter game: the stamp
 * card with its medals and saving, the buttons at the end, the home button and the changing level.
 * Most tests drive a launched app by its robot and then read the store, the pictures on screen or
 * the sounds. To prove that stamps are saved in time, one test reads the database file through a
 * second connection while the game runs. The level test uses a VariationManager on its own,
 * without an app.
 */
#include "games/GameTest.h"
#include "screens/TitleScene.h"
#include "services/Medals.h"
#include "support/TemporaryFolder.h"

#include <sqlite3.h>

namespace {

constexpr auto letterGame = game_serial_id::AIUEO_GAME;

// Matches the end of the path, so the folder does not matter. The slash in "/stamp.png" keeps out
// files whose longer names merely end in stamp.png.
int countPictures(const App& app, const std::string& ending) {
    return app.findAll<Sprite>([&](Sprite* sprite) { return sprite->getPicture().ends_with(ending); }).size();
}

TEST(StampCard, PressesSavesAndAwardsMedals) {
    // A game without mistakes adds three stamps, and the card stops at 20, so 18 becomes 20. A
    // medal shows when this game reaches it, as from 4 to 7, but not again from 7 to 10; a full
    // card still shows gold. A stored -5 counts as zero and gives 3, and INT_MAX must not overflow
    // when three are added.
    const struct {
        int before, after;
        MedalType medal;
    } cases[] = {{0, 3, MedalType::NONE},     {4, 7, MedalType::BRONZE},     {7, 10, MedalType::NONE},
                 {13, 16, MedalType::SILVER}, {18, 20, MedalType::GOLD},     {20, 20, MedalType::GOLD},
                 {-5, 3, MedalType::NONE},    {INT_MAX, 20, MedalType::GOLD}};
    for (const auto& [before, after, medal] : cases) {
        SCOPED_TRACE(before);
        PlayedApp app;
        CommonUtils::getInstance()->saveNumAcquiredStamps(letterGame, before);
        app.robot.openGame(letterGame);
        app.robot.finishGame();

        EXPECT_EQ(app.store->getIntegerForKey(settingKey::numStampsAiueoGame), after);
        EXPECT_EQ(countPictures(app, "/stamp.png"), after);
        // The comparison yields 1 for the medal expected and 0 for the others, so a wrong medal
        // fails as much as a missing one. With NONE all three counts must be 0.
        for (const auto each : {MedalType::BRONZE, MedalType::SILVER, MedalType::GOLD})
            EXPECT_EQ(countPictures(app, medalPicture(each)), each == medal);
    }
}

/// The file of the store as the next launch would find it, should the process die now.
class StoreOnDisk {
public:
    // A read-only connection of its own sees only what the game has committed, not what it holds
    // in memory or in an open transaction. The file must exist already, since this mode does not
    // create it.
    explicit StoreOnDisk(const std::filesystem::path& folder) {
        sqlite3_open_v2((folder / "store.sqlite").c_str(), &database, SQLITE_OPEN_READONLY, nullptr);
    }
    ~StoreOnDisk() { sqlite3_close(database); }

    // Returns 0 when the key has no entry, so a missing total cannot be told from a stored zero.
    int getInteger(const std::string& key) const {
        sqlite3_stmt* row = nullptr;
        sqlite3_prepare_v2(database, "SELECT value FROM entries WHERE key = ?", -1, &row, nullptr);
        sqlite3_bind_text(row, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        const int value = sqlite3_step(row) == SQLITE_ROW ? sqlite3_column_int(row, 0) : 0;
        // The statement has to be finalized on each call, as an open one would keep its read lock
        // and stop the connection from closing.
        sqlite3_finalize(row);
        return value;
    }
    /// Whether the game has committed anything since the last call.
    bool hasChanged() {
        sqlite3_stmt* row = nullptr;
        // SQLite changes this number when another connection commits, and this connection writes
        // nothing itself.
        sqlite3_prepare_v2(database, "PRAGMA data_version", -1, &row, nullptr);
        sqlite3_step(row);
        const int version = sqlite3_column_int(row, 0);
        sqlite3_finalize(row);
        // Stores the new version and compares it with the old one in one step. The first call
        // compares with the initial 0 and so says nothing about the game.
        return std::exchange(dataVersion, version) != version;
    }

private:
    sqlite3* database = nullptr;
    int dataVersion = 0;
};

TEST(StampCard, TheTotalIsOnDiskAtEveryFrameOfTheCardAndSavedOnce) {
    const struct { int before, after; } cases[] = {{4, 7}, {18, 20}, {20, 20}};
    for (const auto& [before, after] : cases) {
        SCOPED_TRACE(before);
        const TemporaryFolder data;
        PlayedApp app({.dataFolder = data.path});
        // The earlier total is saved before the disk is opened and before the callback is set, so
        // this write is not taken for a save by the game.
        CommonUtils::getInstance()->saveNumAcquiredStamps(letterGame, before);
        StoreOnDisk disk(data.path);
        const GameScene& game = app.robot.openGame(letterGame);
        int framesOfTheCard = 0, framesWithoutTheTotal = 0, framesThatSaved = 0;
        app.onFrame = [&] {
            // Asked on each frame, also before the card is there. This uses up the first answer
            // and any earlier commits, so that only a save made with the card is counted.
            const bool hasChanged = disk.hasChanged();
            if (!game.getStampCard())
                return;
            if (framesOfTheCard++ == 0) { // no stamp is pressed yet
                EXPECT_EQ(countPictures(app, "/stamp.png"), std::min(before, stampsPerCard));
            }
            // The new total has to be on disk from the first frame of the card, before the stamps
            // are pressed, so that a child who quits midway loses none.
            framesWithoutTheTotal += disk.getInteger(settingKey::numStampsAiueoGame) != after;
            framesThatSaved += hasChanged;
        };
        app.robot.finishGame();
        // Makes sure the card was really watched for a while; without frames the zero below would
        // prove nothing.
        EXPECT_GT(framesOfTheCard, 200);
        EXPECT_EQ(framesWithoutTheTotal, 0);
        EXPECT_EQ(framesThatSaved, 1);
    }
}

TEST(GameEnd, PlayAgainSkipsTheIntroductionAndTheRecordsSurviveARestart) {
    const TemporaryFolder data;
    {
        PlayedApp app({.dataFolder = data.path});
        app.robot.play(letterGame);
        for (int again = 0; again < 5; ++again) {
            app.sounds.clear();
            app.robot.press("play_again_button.png");
            app.robot.finishGame(1);
            EXPECT_THAT(app.soundsFrom("pemoro_lines"), testing::Not(testing::Contains("together")));
        }
    }
    // The first app is destroyed at the end of the block above, so this one has only the files in
    // the folder to go by.
    PlayedApp app({.dataFolder = data.path});
    app.robot.goHome();
    // The first game gives 3 stamps and five more with one mistake give 2 each: 3 + 5 * 2 = 13.
    EXPECT_EQ(app.store->getIntegerForKey(settingKey::numStampsAiueoGame), 13);
    EXPECT_EQ(countPictures(app, medalPicture(MedalType::BRONZE)), 1);

    app.robot.openParentsScreen("check_button.png");
    EXPECT_GT(countPictures(app, "score_board_face_good.png"), 0);
}

TEST(GameEnd, AnotherGameReachesEachOfTheFiveAndNeverRepeatsTheLast) {
    PlayedApp app;
    std::set<game_serial_id> reached;
    game_serial_id last = app.robot.openGame(letterGame).getGameSerialId();
    // The next game varies, so up to 40 rounds are allowed for all five to come up.
    for (int round = 0; round < 40 && reached.size() < 5; ++round) {
        app.robot.finishGame();
        app.tap(Vec2(5, 5)); // beside the buttons
        EXPECT_TRUE(app.director->isPaused());
        app.robot.press("another_game_button.png");
        const game_serial_id next = app.robot.awaitGame().getGameSerialId();
        // Compares with the previous game and puts the new one in its place in the same step.
        EXPECT_NE(next, std::exchange(last, next));
        EXPECT_LE(next, game_serial_id::WRITE_GAME);
        reached.insert(next);
    }
    EXPECT_EQ(reached.size(), 5u);
    // However many games were played, the stack of scenes must not have grown.
    EXPECT_EQ(app.director->getNumScenes(), 2);
}

TEST(HomeButton, AsksFirstAndTheMusicComesBackAfterNo) {
    PlayedApp app;
    app.robot.openGame(letterGame);
    const auto isMusicOn = [] { return Audio::getInstance()->getMusicVolume() == 0.5f; };
    ASSERT_TRUE(app.runUntil(isMusicOn, 10));

    app.robot.press("home_button.png");
    app.runFor(0.5);
    EXPECT_TRUE(app.director->isPaused());
    app.robot.press("no_button.png");
    // The music starts again from silence after the refusal and then returns to its usual volume,
    // so zero has to be seen before 0.5.
    EXPECT_TRUE(app.runUntil([] { return Audio::getInstance()->getMusicVolume() == 0; }, 2));
    EXPECT_TRUE(app.runUntil(isMusicOn, 10));

    app.robot.press("home_button.png");
    app.runFor(0.5);
    app.robot.press("yes_button.png");
    EXPECT_TRUE(app.getScreen<TitleScene>());
}

TEST(VariationManager, MovesTheLevelWithinItsBoundsAndCountsRuns) {
    const Stage stage;
    auto* levels = VariationManager::create();
    levels->setGameLevel(2);
    levels->setMinGameLevel(1);
    levels->setMaxGameLevel(3);
    using enum AnswerResult;
    // Starts at level 2 within 1 to 3. The second right answer leaves the level at 3 but still
    // makes the run 2, and the third wrong one stays at 1 with a run of 3. An answer of the other
    // kind sets the opposite run back to 0.
    const struct {
        AnswerResult result;
        int level, rightInARow, wrongInARow;
    } steps[] = {{CORRECT, 3, 1, 0}, {CORRECT, 3, 2, 0}, {WRONG, 2, 0, 1}, {WRONG, 1, 0, 2},
                 {WRONG, 1, 0, 3},   {CORRECT, 2, 1, 0}, {WRONG, 1, 0, 1}};
    for (const auto& step : steps) {
        levels->addAnswerResult(step.result);
        EXPECT_EQ(levels->getGameLevel(), step.level);
        EXPECT_EQ(levels->getNumContinuousCorrectAnswers(), step.rightInARow);
        EXPECT_EQ(levels->getNumContinuousWrongAnswers(), step.wrongInARow);
    }
}

} // namespace
