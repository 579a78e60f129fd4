/*
 * Plays small animations on a one-slot skeleton and checks which events are heard, in which order,
 * and where the slot's picture is drawn. The fixture writes the picture, atlas and skeleton files
 * before it loads them, then joins event names and completions into one string, so a single
 * comparison covers both order and number. A test can also hang a reaction on an event, which runs
 * inside the listener and so changes tracks while the skeleton is still updating them.
 */
#include "EngineTest.h"

namespace {

// Keys of a bone are added to its own place: the arm stands at (100, 100), so a key of 200 puts it
// at 300. The length 0.0625 is a power of two, so repeated plays add up without rounding errors.
constexpr const char* puppet = R"({
  "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "x": 100, "y": 100}],
  "attachments": {"small": {"region": "all", "width": 10, "height": 10},
                  "big": {"region": "all", "width": 30, "height": 30}},
  "slots": [{"name": "hand", "bone": "arm", "attachment": "small"}],
  "animations": {
    "empty": {"duration": 0},
    "blink": {"duration": 0, "events": [{"name": "blink"}]},
    "count": {"duration": 0.0625,
              "events": [{"name": "1"}, {"time": 0.03, "name": "2"}, {"time": 0.0625, "name": "3"}]},
    "reach": {"duration": 1, "bones": {"arm": {"x": [[0, 0], [1, 200]], "y": [[0, 0], [1, 200]]}}},
    "lift": {"duration": 0, "bones": {"arm": {"y": [[0, 500]]}}, "slots": {"hand": {"attachment": [[0, "big"]]}}},
    "turn": {"duration": 0, "bones": {"root": {"x": [[0, 50]], "y": [[0, 300]], "rotation": [[0, 90]]}}}
  }})";

struct SkeletonTest : EngineTest {
    SkeletonTest() {
        writePicture("puppet.png", 4, 4);
        folder.write("puppet.atlas", "page puppet.png 4 4\nregion all 0 0 4 4\n");
        folder.write("puppet.json", puppet);
        skeleton = show(Skeleton::create("puppet.json", "puppet.atlas"));
        skeleton->setEventListener([this](auto&, const SkeletonEvent& event) { hear(event.name); });
        skeleton->setCompleteListener([this](auto&) { hear("."); });
    }
    void hear(const std::string& name) {
        story += name;
        // The reaction is taken out of the map before it runs, so it runs once. Otherwise one that
        // restarts "count" on "2" would meet its own "2" again and restart it without end.
        if (auto reaction = reactions.extract(name))
            reaction.mapped()();
    }
    Rect hand() { return drawnBoxes().at(0); }

    Skeleton* skeleton;
    std::string story; ///< the events so far, and a full stop for each completion
    std::map<std::string, std::function<void()>> reactions;
};

} // namespace

TEST_F(SkeletonTest, EveryEventFiresOncePerPlayAtAnyFrameLength) {
    for (const double frameLength : frameLengths) {
        for (const char* name : {"count", "blink", "count", "count"})
            skeleton->addAnimation(0, name);
        runInFrames(frameLength, 1);
        EXPECT_EQ(std::exchange(story, ""), "123.blink.123.123.") << frameLength;

        // 0.2 s hold 3.2 plays of 0.0625 s: three whole ones and 0.0125 s of the fourth, enough
        // for "1" at 0 but not for "2" at 0.03. After clearTrack the same time again must add
        // nothing.
        skeleton->setAnimation(0, "count", true);
        runInFrames(frameLength, 0.2);
        skeleton->clearTrack(0);
        runInFrames(frameLength, 0.2);
        EXPECT_EQ(std::exchange(story, ""), "123.123.123.1") << frameLength;
    }
}

TEST_F(SkeletonTest, ListenersMayChangeTheirOwnTrack) {
    // An animation that is replaced or cleared from its own event gets no full stop, while one
    // that is merely followed by another does. The case that removes the skeleton has to stay
    // last, as the others need it in the scene.
    const struct {
        const char* trigger;
        std::function<void()> reaction;
        const char* story;
    } cases[] = {{"2", [&] { skeleton->clearTrack(0); }, "12"},
                 {"2", [&] { skeleton->setAnimation(0, "count"); }, "12123."},
                 {"3", [&] { skeleton->setAnimation(0, "blink"); }, "123blink."},
                 {"1", [&] { skeleton->addAnimation(0, "blink"); }, "123.blink."},
                 {".", [&] { skeleton->addAnimation(0, "blink"); }, "123.blink."},
                 {".", [&] { skeleton->setAnimation(7, "blink"); }, "123.blink."},
                 {".", [&] { skeleton->removeFromParent(); }, "123."}};
    for (const auto& [trigger, reaction, expected] : cases) {
        reactions[trigger] = reaction;
        skeleton->setAnimation(0, "count");
        runInFrames(0.1, 1);
        EXPECT_EQ(std::exchange(story, ""), expected);
    }
}

TEST_F(SkeletonTest, AnimationsWithoutLengthThatRestartEachOtherDoNotHangTheFrame) {
    // This replaces the fixture's listener, so no full stops are recorded. Each play takes no time
    // and starts the next, so step() returns only if the plays within a frame are limited.
    skeleton->setCompleteListener([&](auto&) { skeleton->setAnimation(0, "blink"); });
    skeleton->setAnimation(0, "blink");
    step();
    EXPECT_THAT(story, StartsWith("blinkblink"));
}

TEST_F(SkeletonTest, AHigherTrackWinsOnWhatItKeysUntilAnEmptyAnimationEndsIt) {
    skeleton->setTimeScale(2);
    skeleton->setAnimation(0, "reach");
    skeleton->setAnimation(1, "lift");
    // At double speed this is 0.5 s of "reach", so x = 100 + 100 = 200. Track 1 keys y and wins
    // there: 100 + 500 = 600.
    runFor(0.25);
    EXPECT_THAT(hand().center(), IsAt(Vec2(200, 600)));
    EXPECT_FLOAT_EQ(hand().size.width, 30);
    // "empty" keys nothing, so y falls back to "reach" and the slot to its small picture.
    skeleton->addAnimation(1, "empty");
    runFor(5);
    EXPECT_THAT(hand().center(), IsAt(Vec2(300, 300))) << "the finished reach holds its last pose";
    EXPECT_FLOAT_EQ(hand().size.width, 10);
    skeleton->setAnimation(0, "turn");
    // The root is at (50, 300). A clockwise quarter turn takes the arm's (100, 100) to (100,
    // -100), which gives (150, 200).
    EXPECT_THAT(hand().center(), IsAt(Vec2(150, 200))) << "a bone inherits its parent's clockwise turn";
}

TEST_F(SkeletonTest, AnUnknownAnimationIsLoggedAndChangesNothing) {
    skeleton->setAnimation(0, "reach");
    skeleton->setAnimation(0, "fly");
    skeleton->addAnimation(0, "swim");
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("fly"), HasSubstr("swim")));
    EXPECT_THAT(skeleton->getAnimationNames(0), ElementsAre("reach"));
}
