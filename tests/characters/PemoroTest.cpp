/*
 * Checks the walking mascot's choices by reading the animation names an action queues, often
 * without letting any time pass. That makes it cheap to start an action hundreds of times and
 * collect its random variants. Where the order over time matters, as for completions or a held
 * pose, the stage runs on. The mascot keeps state between actions, such as tension, rhythm, review
 * turn and position, and several tests rely on that.
 */
#include "characters/MascotTest.h"

#include <set>

using namespace testing;
using Main = PemoroMainActionType;
using Sub = PemoroSubActionType;

namespace {

class PemoroTest : public MascotTest<Pemoro> {
protected:
    /// What the action alone puts on the main track.
    Names queuedBy(Main action) {
        // Without the clearing, the list would also hold what earlier actions left on the track.
        mascot->clearMainTrack();
        mascot->runMainAction(action);
        return track(Actor::MAIN_TRACK);
    }

    /// Whether the frame shows that picture of the mascot's atlas.
    bool shows(const std::string& region) {
        const TextureArea area = loadSkeleton("Pemoro")->atlas->regions.at(region).area;
        // A quad carries no region name, so it is recognised by the left and top edge of its
        // texture area. Faded quads and quads whose opposite corners coincide do not count as
        // shown.
        return std::ranges::any_of(director->draw().getQuads(), [&](const Canvas::Quad& quad) {
            return quad.area.left == area.left && quad.area.top == area.top && quad.color.a > 0.99f &&
                   quad.corners[0] != quad.corners[2];
        });
    }
};

} // namespace

TEST_F(PemoroTest, AccessoriesStayOnThroughEverythingThatFollows) {
    const std::map<Sub, std::string> accessories = {
        {Sub::ATTACH_GLASSES, "glasses"},
        {Sub::ATTACH_MOUSTACHE, "moustache"},
        {Sub::ATTACH_HAT, "hat"},
        {Sub::ATTACH_HELMET, "helmet"},
        {Sub::ATTACH_NECKTIE, "necktie"},
        {Sub::ATTACH_SHOES, "shoe"},
        {Sub::ATTACH_GUITAR, "guitar"},
        {Sub::ATTACH_BOW, "bow"},
        {Sub::ATTACH_EYEBROW, "bushy-brow"},
        {Sub::ATTACH_NOSE, "big-nose"},
    };
    for (const auto& [action, picture] : accessories) {
        // Shows that the picture is absent until its own action runs; otherwise the later checks
        // would prove nothing.
        EXPECT_FALSE(shows(picture)) << picture;
        mascot->runSubAction(action);
        runFor(1);
    }
    mascot->runSubAction(Sub::OPEN_CLOSE_HELMET);
    // Sub actions take turns on twelve tracks, so thirteen taps use each of them and would push
    // out an accessory kept on one.
    for (int round = 0; round < 13; ++round)
        mascot->runSubAction(Sub::FACE_PEMORO);
    mascot->clearSubTracks();
    mascot->setActiveString("A");
    for (const Main action : {Main::SEARCH, Main::WALK_AROUND, Main::WRONG, Main::RESULT_COMMENT_BEST_AFTER_RESET}) {
        mascot->runMainAction(action);
        finishMainAction();
        for (const auto& [attach, picture] : accessories)
            EXPECT_TRUE(shows(picture)) << picture;
    }
}

TEST_F(PemoroTest, ARhythmSeriesKeepsItsRhythmAndItsOwnDummyUntilItsEnd) {
    // At the second tension level there are two rhythms to draw from, so a series that failed to
    // keep its rhythm could show it.
    mascot->incrementTensionLevel();
    const Names start = queuedBy(Main::TAKE_RHYTHM_SERIES_START);
    const std::string rhythm = start.front();
    // substr(3) drops the leading "MF ", so the series dummy is named after the rhythm itself.
    EXPECT_THAT(start, ElementsAre(rhythm, "SF dummy for " + rhythm.substr(3)));
    for (int round = 0; round < 8; ++round) {
        // A single rhythm taken in between must not replace the one the series remembers.
        queuedBy(Main::TAKE_RHYTHM_01);
        EXPECT_EQ(queuedBy(Main::REPEAT_RHYTHM), start);
    }
    EXPECT_THAT(queuedBy(Main::REPEAT_RHYTHM_SERIES_END), ElementsAre(rhythm, "SF dummy"));
}

TEST_F(PemoroTest, GesturesWidenWithTheTensionWhichStopsAtTheTop) {
    const auto countVariants = [&](Main action, std::size_t place) {
        std::set<std::string> variants;
        // With the rarest variant at one in twelve, the chance that 200 draws miss any of them is
        // below one in a million.
        for (int draw = 0; draw < 200; ++draw)
            variants.insert(queuedBy(action).at(place));
        return variants.size();
    };
    EXPECT_THAT(queuedBy(Main::SEARCH), ElementsAre("SF neutral", "MF search 01", "SF mouth normal", "SF dummy"));

    struct Counts {
        std::size_t rhythms, searches, questions, cheers;
    };
    // Each row belongs to one tension level, from the lowest up. The increment after the fifth row
    // goes past the top and must leave the level at TENSION_05. The place is 1 for SEARCH because
    // "SF neutral" comes first in its queue.
    for (const Counts counts : {Counts{1, 4, 1, 1}, {2, 4, 1, 1}, {1, 7, 5, 6}, {1, 11, 11, 12}, {4, 11, 11, 12}}) {
        EXPECT_EQ(countVariants(Main::TAKE_RHYTHM, 0), counts.rhythms);
        EXPECT_EQ(countVariants(Main::SEARCH, 1), counts.searches);
        EXPECT_EQ(countVariants(Main::WHAT_IS_THIS, 0), counts.questions);
        EXPECT_EQ(countVariants(Main::CORRECT, 0), counts.cheers);
        mascot->incrementTensionLevel();
    }
    EXPECT_EQ(mascot->getTensionLevel(), TensionLevel::TENSION_05);
}

TEST_F(PemoroTest, LetterAndWordReviewsShareOneCycle) {
    Names reviews;
    for (const Main action :
         {Main::REVIEW, Main::REVIEW, Main::REVIEW_WORD, Main::REVIEW_01, Main::REVIEW, Main::REVIEW})
        reviews.push_back(queuedBy(action).front());
    // After 01 and 02, a word review and a directly requested 01 come in between; REVIEW then goes
    // on with 03 and starts over at 01.
    EXPECT_THAT(reviews, ElementsAre("MF review 01", "MF review 02", "MF review word 01", "MF review 01",
                                     "MF review 03", "MF review 01"));
}

TEST_F(PemoroTest, AStreakAndTheWordObjectChooseCheerAndGaze) {
    const Retained<AnswerActor> wordObject = AnswerActor::create();
    wordObject->changeActorType(AnswerActorType::JUICE);
    mascot->setActiveAnswerActor(wordObject);
    mascot->setContinuousCorrectCount(7);
    EXPECT_FALSE(mascot->getCorrectParticle()->isEmitting());
    // The streak of 7 selects the cheer and JUICE the drinking gaze. No time passes between the
    // two particle checks, so the particles must start within the call itself.
    EXPECT_THAT(queuedBy(Main::CORRECT_AND_GAZE),
                ElementsAre("MF correct continuous 02", "MF gaze left to middle and drink", "SF dummy"));
    EXPECT_TRUE(mascot->getCorrectParticle()->isEmitting());
}

TEST_F(PemoroTest, WalksWhereItFacesAndTurnsBackAfterTwoSteps) {
    std::set<int> visited;
    for (int walk = 0; walk < 100; ++walk) {
        // Read before the walk is queued, because the position changes as soon as the action
        // starts. A move from 1 to 2 must therefore give the walk and the face to the right.
        const int before = mascot->getCurrentPosition();
        const std::string gait = queuedBy(Main::WALK_AROUND).front();
        const std::string side = mascot->getCurrentPosition() > before ? "right" : "left";
        EXPECT_EQ(gait, "MF walk " + side + " 01");
        EXPECT_THAT(track(Actor::MOUTH_TRACK), ElementsAre("SF face " + side));
        visited.insert(mascot->getCurrentPosition());
    }
    // A std::set is sorted, so this also proves that no walk left the range from -2 to 2.
    EXPECT_THAT(visited, ElementsAre(-2, -1, 0, 1, 2));
}

TEST_F(PemoroTest, AnInterruptingActionTakesOverTheCompletionOfTheOneItCutsOff) {
    for (const Main action : {Main::TENSION_UP_NOW, Main::WRONG_CONNECTION, Main::ISNT_IT_N, Main::WHICH_WORD_CONNECTS,
                              Main::RESULT_COMMENT_GOOD_AFTER_RESET}) {
        completions = 0;
        mascot->runMainAction(Main::TAKE_RHYTHM);
        runFor(0.3);
        mascot->runMainAction(action);
        runFor(5);
        // A count of 2 would mean that the interrupted rhythm still reported its end, and 0 that
        // nobody did.
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(PemoroTest, TheRidePoseHoldsUntilTheNextQuestion) {
    mascot->runSubAction(Sub::RIDE_POSE);
    runFor(20);
    EXPECT_THAT(track(Actor::COASTER_SUB_TRACK), ElementsAre("SF ride pose"));
    mascot->runMainAction(Main::WHICH_WORD_CONNECTS);
    // Checked with no time in between, so the question itself has to clear the pose.
    EXPECT_THAT(track(Actor::COASTER_SUB_TRACK), IsEmpty());
}

TEST_F(PemoroTest, SubActionsTakeTurnsOnTwelveTracksAndEveryThirdTapDiffers) {
    for (int tap = 0; tap < 14; ++tap) {
        mascot->clearSubTracks();
        mascot->runSubAction(Sub::FACE_PEMORO);
        // Taps 0 to 11 use tracks 1 to 12, and tap 12 is back on track 1; clearing the tracks does
        // not restart the turn. Taps 2, 5, 8 and 11 show the second face.
        EXPECT_THAT(track(1 + tap % 12),
                    ElementsAre(tap % 3 == 2 ? "SF face pemoro 02" : "SF face pemoro 01", "SF clear track"));
    }
}

TEST_F(PemoroTest, TheHitBoxStandsOnItsFeet) {
    const Vec2 feet = skeleton()->getPosition();
    EXPECT_FLOAT_EQ(mascot->hitHeight, 409.6f);
    EXPECT_FLOAT_EQ(mascot->halfHitWidth, 81.92f);
    // The box reaches 81.92 to either side of the feet and 409.6 up from them, so these points lie
    // just inside, and those below just outside.
    for (const Vec2& inside : {Vec2(0, 0), Vec2(-81, 409), Vec2(81, 409)})
        EXPECT_TRUE(mascot->checkHit(feet + inside));
    for (const Vec2& outside : {Vec2(0, -1), Vec2(-83, 10), Vec2(83, 10), Vec2(0, 411)})
        EXPECT_FALSE(mascot->checkHit(feet + outside));
}

TEST_F(PemoroTest, AnActionThatCannotRunIsLoggedAndTheGameGoesOn) {
    const auto loggedIn = [](const std::string& function) { return HasSubstr(" function:" + function + " line:"); };
    // Three ways to fail: an id past the last one, 45; a repeat with no rhythm taken; and a gaze
    // with no word object set. Each must log one error and still complete.
    for (const Main action : {Main{46}, Main::REPEAT_RHYTHM, Main::CORRECT_AND_GAZE}) {
        mascot->runMainAction(action);
        EXPECT_THAT(takeErrors(), ElementsAre(action == Main{46} ? loggedIn("runMainAction") : HasSubstr("function:")));
        EXPECT_TRUE(finishMainAction());
    }
    // 9 and 10 are gaps among the ids, and 29 is one past the last.
    for (const unsigned id : {9, 10, 29})
        mascot->runSubAction(id);
    EXPECT_THAT(takeErrors(), AllOf(SizeIs(3), Each(loggedIn("runSubAction"))));
}
