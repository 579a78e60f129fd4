/*
 * Checks that the key-value store keeps whole frames of values in an SQLite file, and goes on from
 * memory when the file is out of reach. Values set during a frame are committed by step(), and
 * opening the store again shows what really reached the file. The tests damage the file, lock it
 * from a second connection, and kill a process in the middle of its writing. The recorded warnings
 * show that trouble is reported once and not in each frame.
 */
#include "EngineTest.h"

#include <sqlite3.h>

#include <chrono>
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

/// Another program that holds the file locked while this lives: for writing, or for reading as well.
class Lock {
public:
    enum Kind { WRITES, ALL };

    Lock(const std::filesystem::path& folder, Kind kind) {
        sqlite3_open((folder / "store.sqlite").c_str(), &database);
        // In SQLite's WAL mode an exclusive transaction alone still lets others read. The
        // exclusive locking mode, set before the file is first used, shuts readers out too.
        const char* sql = kind == WRITES ? "BEGIN EXCLUSIVE" : "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE";
        EXPECT_EQ(sqlite3_exec(database, sql, nullptr, nullptr, nullptr), SQLITE_OK);
    }
    // Closing the connection rolls back the open transaction, which frees the file and leaves its
    // contents as they were.
    ~Lock() { sqlite3_close(database); }

private:
    sqlite3* database = nullptr;
};

struct StoreTest : EngineTest {
    // All keys get the same number, so a frame that was saved in part would show as keys that
    // differ.
    void writeFrame(int number) {
        for (int key = 0; key < keysPerFrame; ++key)
            store->setIntegerForKey(std::to_string(key), number);
        step();
    }

    /// Kills a process that writes frame after frame. Returns a frame that it is known to have finished.
    int killWriterAfter(int microseconds) {
        int pipeEnds[2], finished = 0;
        EXPECT_EQ(pipe(pipeEnds), 0);
        // An SQLite connection must not be carried across a fork, so the store is closed first and
        // the child opens its own.
        store->close();
        const pid_t writer = fork();
        if (writer == 0) {
            store->open(folder.path);
            // The first number sent is the one found in the file, and each later one follows its
            // finished writeFrame(). Numbering goes on from the file, so it keeps rising from
            // round to round.
            for (int frame = store->getIntegerForKey("0"); write(pipeEnds[1], &frame, sizeof frame) > 0;)
                writeFrame(++frame);
            // _exit leaves without running the test program's cleanup in the child.
            _exit(1);
        }
        // Without this the parent would itself hold the pipe open for writing, and the draining
        // loop below would wait forever instead of meeting the end.
        close(pipeEnds[1]);
        for (int report = 0; report < 2; ++report) // the store is open; one frame is saved
            EXPECT_GT(read(pipeEnds[0], &finished, sizeof finished), 0);
        usleep(microseconds);
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        // Reads the reports still in the pipe, so that `finished` ends as the last one sent before
        // the kill.
        while (read(pipeEnds[0], &finished, sizeof finished) > 0) {
        }
        close(pipeEnds[0]);
        return finished;
    }

    static constexpr int keysPerFrame = 200;
};

} // namespace

TEST_F(StoreTest, CommittedValuesComeBackAndOthersReadAsTheDefault) {
    store->open(folder.path / "new/folder");
    store->setBoolForKey("flag", true);
    store->setIntegerForKey("count", -7);
    // The quote in the key would break an SQL statement put together from plain text.
    store->setStringForKey("it's", "あ");
    step();
    store->setIntegerForKey("uncommitted", 1);
    // No step() has come since the last set, so opening again drops that value.
    store->open(folder.path / "new/folder");
    EXPECT_TRUE(store->getBoolForKey("flag"));
    EXPECT_EQ(store->getIntegerForKey("count"), -7);
    EXPECT_EQ(store->getStringForKey("it's"), "あ");
    EXPECT_EQ(store->getIntegerForKey("uncommitted"), 0);
    // The type counts as well: a bool read as an integer, or the reverse, gives the default.
    EXPECT_EQ(store->getIntegerForKey("flag"), 0);
    EXPECT_FALSE(store->getBoolForKey("count"));
    EXPECT_THAT(warnings, IsEmpty());
}

TEST_F(StoreTest, RowsThatMakeNoSenseReadAsTheDefault) {
    store->open(folder.path);
    // The first open has created the table that these rows go into, and the second one reads them.
    // 1 << 40 does not fit into an int.
    sqlite3* database = nullptr;
    sqlite3_open((folder.path / "store.sqlite").c_str(), &database);
    const char* rows = "INSERT INTO entries VALUES ('huge', 'int', 1 << 40), ('text', 'int', '12 eggs'),"
                       "('null', 'int', NULL), (NULL, NULL, NULL), ('sound', 'int', 3)";
    EXPECT_EQ(sqlite3_exec(database, rows, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(database);
    store->open(folder.path);
    for (const char* key : {"huge", "text", "null"})
        EXPECT_EQ(store->getIntegerForKey(key), 0) << key;
    EXPECT_EQ(store->getIntegerForKey("sound"), 3);
}

TEST_F(StoreTest, AKillLeavesEveryFinishedFrameAndNoHalfOfOne) {
    for (int round = 0; round < 30; ++round) {
        const int finished = killWriterAfter(round * 700);
        store->open(folder.path);
        const int saved = store->getIntegerForKey("0");
        // The kill may fall between a commit and its report, so the file can be ahead of the last
        // report, but not behind it.
        ASSERT_GE(saved, finished);
        for (int key = 0; key < keysPerFrame; ++key)
            ASSERT_EQ(store->getIntegerForKey(std::to_string(key)), saved);
    }
    EXPECT_THAT(warnings, IsEmpty());
}

TEST_F(StoreTest, ADamagedFileIsKeptAsideAndANewOneWorks) {
    store->open(folder.path);
    writeFrame(1);
    store->close();
    const std::string sound = folder.read("store.sqlite");
    // The cut to 50 bytes falls within SQLite's 100-byte header. The last case keeps the first
    // 4096 bytes, header included, and spoils the next 4096, so the start of the file still looks
    // right.
    const std::string damaged[] = {"not a database", sound.substr(0, sound.size() / 2), sound.substr(0, 50),
                                   std::string(sound).replace(4096, 4096, 4096, 'x')};
    for (int number = 0; const std::string& bytes : damaged) {
        const std::string keptAs = "store.sqlite.damaged-" + std::to_string(++number);
        folder.write("store.sqlite", bytes);
        store->open(folder.path);
        EXPECT_THAT(std::exchange(warnings, {}), ElementsAre(HasSubstr(keptAs)));
        EXPECT_TRUE(folder.read(keptAs) == bytes) << keptAs;
        EXPECT_EQ(store->getIntegerForKey("0"), 0);
        writeFrame(2);
        store->open(folder.path);
        EXPECT_EQ(store->getIntegerForKey("0"), 2);
        store->close();
    }
}

TEST_F(StoreTest, AFolderThatCannotBeWrittenGetsOneMessageAndMemoryServes) {
    // The parent of this path is a plain file, so no folder can be made there.
    const auto belowAFile = folder.write("file", "") / "data";
    store->open(belowAFile);
    writeFrame(1);
    writeFrame(2);
    EXPECT_EQ(store->getIntegerForKey("0"), 2);
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("cannot save in " + belowAFile.string())));
}

TEST_F(StoreTest, WritesThatALockKeptOutArriveAtTheNextCommitAndTheFramesMeanwhileDoNotWait) {
    store->open(folder.path);
    writeFrame(1);
    {
        const Lock lock(folder.path, Lock::WRITES);
        writeFrame(2);
        // The clock starts after frame 2, whose own commit may wait for the lock.
        const auto start = std::chrono::steady_clock::now();
        runFor(1);
        // Were each of these 60 frames to wait a quarter of a second for the lock, they would take 15 s.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
    }
    // Sets nothing new: the values of frame 2 are still pending and go out with this commit.
    step();
    store->open(folder.path);
    EXPECT_EQ(store->getIntegerForKey("0"), 2);
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("cannot save in " + folder.path.string())));
}

TEST_F(StoreTest, AFileLockedAtTheOpenIsOpenedLaterAndWhatTheSessionWroteWinsOverIt) {
    store->open(folder.path);
    writeFrame(1);
    store->setStringForKey("setting", "chosen");
    step();
    store->close();
    {
        const Lock lock(folder.path, Lock::ALL);
        store->open(folder.path);
        // The launch finds the store empty, and writes what a first launch does.
        store->setStringForKey("setting", "default");
        store->setStringForKey("counter", "first");
        store->setStringForKey("new", "at launch");
        step();
        store->setStringForKey("counter", "played");
        writeFrame(2);
        runFor(Store::secondsBetweenOpenings); // tries in vain
    }
    step(); // not before its time
    EXPECT_EQ(store->getStringForKey("setting"), "default");
    runFor(Store::secondsBetweenOpenings);

    // What was set before the first step() gives way to a value in the file, so "setting" is
    // "chosen" again. "new" stays, as the file has none. "counter" and the numbered keys were set
    // after that step and win, so "0" is 2 and not the file's 1.
    const auto expectTheSessionOverTheFile = [&] {
        EXPECT_EQ(store->getIntegerForKey("0"), 2);
        EXPECT_EQ(store->getIntegerForKey(std::to_string(keysPerFrame - 1)), 2);
        EXPECT_EQ(store->getStringForKey("counter"), "played");
        EXPECT_EQ(store->getStringForKey("new"), "at launch");
        EXPECT_EQ(store->getStringForKey("setting"), "chosen");
    };
    expectTheSessionOverTheFile();
    // Opening again proves that the merged values are in the file and not just in memory.
    store->open(folder.path);
    expectTheSessionOverTheFile();
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("cannot save in " + folder.path.string())));
}
