/*
 * Drives one AnswerActor on a test stage and judges it by what its skeleton reports. Listeners
 * collect event strings and the names of completed animations in two lists, which the tests
 * compare with the names they expect. The lists only grow by themselves, so each round clears its
 * list before it starts an action.
 */
#include "characters/AnswerActor.h"

#include "support/StageTest.h"

using namespace testing;

namespace {

class AnswerActorTest : public StageTest {
protected:
    AnswerActorTest() {
        actor->setPosition(0.5f, 0.3f);
        show(skeleton)->setEventListener(
            [this](const TrackEntry&, const SkeletonEvent& event) { events.push_back(event.stringValue); });
        skeleton->setCompleteListener([this](const TrackEntry& entry) { completed.push_back(entry.animation->name); });
    }

    bool showsPicture(const std::string& fileName) {
        return std::ranges::any_of(director->draw().getQuads(), [&](const Canvas::Quad& quad) {
            return quad.texture && quad.texture->getFile().ends_with(fileName) && quad.color.a > 0;
        });
    }

    // Must stay declared before skeleton, whose initializer reads it.
    const Retained<AnswerActor> actor = AnswerActor::create();
    Skeleton* const skeleton = actor->getAnimation();
    std::vector<std::string> events, completed;
};

} // namespace

TEST_F(AnswerActorTest, EveryObjectPopsInIdlesAndLeavesWithinTheMascotsGaze) {
    for (int type = 0; type <= static_cast<int>(AnswerActorType::RACCOON); ++type) {
        actor->changeActorType(static_cast<AnswerActorType>(type));
        std::string word = actor->actorName;
        std::ranges::transform(word, word.begin(), ::tolower);
        SCOPED_TRACE(word);

        completed.clear();
        actor->runMainAction(AnsActorMainActionType::IDLE);
        EXPECT_EQ(skeleton->getScale(), Vec2(0, 0));
        // Each() also matches an empty list, so this wait for two completions is what gives the
        // next check something to test.
        ASSERT_TRUE(runUntil([&] { return completed.size() == 2; }, 20));
        EXPECT_THAT(completed, Each("MF " + word + " idle"));
        EXPECT_EQ(skeleton->getScale(), Vec2(1, 1));
        EXPECT_TRUE(showsPicture("_" + word + ".png"));

        completed.clear();
        actor->runMainAction(AnsActorMainActionType::CORRECT);
        // One frame more than two seconds, so that a completion due exactly at the two second mark
        // is still counted.
        runFor(2 + frameSeconds);
        EXPECT_THAT(completed, ElementsAre("MF " + word + " correct"));
    }
}

TEST_F(AnswerActorTest, ASubActionAlwaysEndsByAskingForItsTrackToBeCleared) {
    for (const auto action : {AnsActorSubActionType::HIDE, AnsActorSubActionType::NEUTRAL, AnsActorSubActionType{7}}) {
        events.clear();
        actor->runSubAction(action);
        runFor(1);
        EXPECT_THAT(events, ElementsAre("clear sub track"));
        // The event only asks for the clearing, so the test does it itself before the next sub
        // action starts.
        actor->clearSubTrack();
    }
    EXPECT_THAT(takeErrors(), SizeIs(1));
}
