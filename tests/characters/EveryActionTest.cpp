/*
 * Sweeps the action ids of both mascots with random draws and compares what was played with the
 * animations in the skeleton data. A draw resets the mascot, sets its level, starts the action and
 * reads the animation names from the tracks. Only a combination of id and names not seen before in
 * that sweep is run through time, which keeps thousands of draws affordable. The names gathered in
 * played outlast the single sweep, so unplayed() has to come last in a test.
 */
#include "characters/Clips.h"
#include "characters/MascotTest.h"
#include "services/CommonUtils.h"

#include <set>

using namespace testing;

namespace {

constexpr int numLevels = 5;
constexpr int numTracks = 28;
/// Enough for the rarest variant, which is one in twelve.
constexpr int drawsPerLevel = 120;

// Gives the tension and both streaks the same number, so a sweep tries five settings instead of
// all combinations of the three.
void setLevel(Pemoro& mascot, int level) {
    mascot.setTensionLevel(static_cast<TensionLevel>(level));
    mascot.setContinuousCorrectCount(level);
    mascot.setContinuousWrongCount(level);
}

void setLevel(PemoroFlying& mascot, int level) {
    mascot.setAscendLevel(static_cast<AscendLevel>(level));
    mascot.setCorrectLevel(static_cast<CorrectLevel>(level));
    mascot.setBombLevel(static_cast<BombLevel>(level));
}

/// Starts each action again and again at each level, and plays every different outcome to its end. A missing animation,
/// voice, picture or particle file logs an error, which fails the test.
template <class Mascot>
class EveryActionTest : public MascotTest<Mascot> {
protected:
    using Ids = std::set<unsigned>;

    // prepare runs before each draw, after the reset, so whatever it leaves on the tracks would
    // count as part of the outcome. The early return skips the slow part for outcomes already
    // played to their end.
    void sweepMainActions(unsigned lastId, const Ids& gaps, const std::function<void(unsigned)>& prepare) {
        sweep(lastId, gaps, [&](unsigned id) {
            prepare(id);
            this->mascot->runMainAction(id);
            if (!isNewOutcome(id))
                return;
            SCOPED_TRACE(PrintToString(this->track(Actor::MAIN_TRACK)));
            EXPECT_TRUE(this->mascot->getIsBusy());
            ASSERT_TRUE(this->finishMainAction());
            // Has to come before the extra time below, because it takes the current clock time as
            // the end of the action.
            expectSpeechInTurnAndOver();
            // Leaves room for a wrong second completion to arrive. The counter was set to 0 before
            // the action, so 1 means exactly one.
            this->runFor(6);
            EXPECT_EQ(this->completions, 1);
        });
    }

    // The reset before each draw clears the busy flag and the counter, so a sub action that
    // touched either would show here.
    void sweepSubActions(unsigned lastId, const Ids& gaps) {
        sweep(lastId, gaps, [&](unsigned id) {
            this->mascot->runSubAction(id);
            if (!isNewOutcome(id))
                return;
            this->runFor(3);
            EXPECT_EQ(this->completions, 0) << "sub action " << id;
            EXPECT_FALSE(this->mascot->getIsBusy());
        });
    }

    /// What the data holds but no action has played, which also shows that the sweeps have met every variant.
    Names unplayed(const std::string& skeletonName) {
        this->mascot->initializeAction(true, true, true);
        for (const std::string& letter : alphabetLetters) {
            this->mascot->setActiveString(letter);
            this->mascot->speakActiveStringSeparate();
            // Noted letter by letter, since noteOutcome sees only what the tracks hold at that
            // moment.
            noteOutcome();
        }
        Names names;
        const auto data = loadSkeleton(skeletonName);
        for (const auto& [name, animation] : data->animations)
            if (!played.contains(name))
                names.push_back(name);
        return names;
    }

    /// What the tracks hold now.
    Names noteOutcome() {
        Names outcome;
        for (int index = 0; index < numTracks; ++index)
            std::ranges::copy(this->track(index), std::back_inserter(outcome));
        played.insert(outcome.begin(), outcome.end());
        return outcome;
    }

    // Becomes the active string again before each draw, so a test can change it between two
    // sweeps.
    std::string spokenText = "W";

private:
    void sweep(unsigned lastId, const Ids& gaps, const std::function<void(unsigned)>& tryAction) {
        // Main and sub actions both count their ids from 0, so outcomes kept from an earlier sweep
        // could make a new one look known. With ids 0 to 45, five levels and 120 draws, a sweep
        // without gaps makes 46 * 5 * 120 = 27600 starts.
        outcomes.clear();
        for (unsigned id = 0; id <= lastId; ++id)
            for (int level = 0; level < numLevels && !gaps.contains(id); ++level)
                for (int draw = 0; draw < drawsPerLevel; ++draw) {
                    // One mascot serves all draws of a level, so what it remembers between actions
                    // carries on and variants that come in turn get their turn.
                    if (draw == 0)
                        this->summon();
                    // Without this, names left by the previous draw would mix into the outcome of
                    // this one.
                    forgetLastAction();
                    setLevel(*this->mascot, level);
                    tryAction(id);
                }
    }

    void forgetLastAction() {
        for (int index = 0; index < numTracks; ++index)
            this->skeleton()->clearTrack(index);
        this->skeleton()->stopAllActions();
        this->mascot->setIsBusy(false);
        this->voices.clear();
        this->completions = 0;
        this->mascot->setActiveString(spokenText);
    }

    // noteOutcome runs for repeated outcomes too; emplace then reports false because the pair of
    // id and names is already in the set.
    bool isNewOutcome(unsigned id) { return outcomes.emplace(id, noteOutcome()).second; }

    // silentFrom is the time at which the latest voice ends. A clip of 0.8 seconds started at 1.0
    // moves it to 1.8, and the next voice may start no earlier than that, less two frames of
    // slack. The same limit then applies to the current time.
    void expectSpeechInTurnAndOver() {
        constexpr double slack = 2 * Stage::frameSeconds;
        double silentFrom = 0;
        for (const auto& voice : this->voices) {
            EXPECT_GE(voice.time + slack, silentFrom) << voice.file << " talks over the line before it";
            silentFrom = voice.time + secondsOfClip(voice.file);
        }
        EXPECT_GE(Clock::now() + slack, silentFrom) << "the action ends while the mascot still talks";
    }

    std::set<std::pair<unsigned, Names>> outcomes;
    std::set<std::string> played;
};

using EveryWalkingAction = EveryActionTest<Pemoro>;
using EveryFlyingAction = EveryActionTest<PemoroFlying>;

} // namespace

TEST_F(EveryWalkingAction, PlaysOnTheRealDataAndEachMainActionCompletesOnce) {
    using enum PemoroMainActionType;
    const Retained<AnswerActor> wordObject = AnswerActor::create();
    int nextObject = 0;
    sweepMainActions(45, {}, [&](unsigned id) {
        const auto type = static_cast<PemoroMainActionType>(id);
        if (type == REPEAT_RHYTHM || type == REPEAT_RHYTHM_SERIES_END) {
            mascot->runMainAction(TAKE_RHYTHM);
            // Repeating needs a rhythm taken before. Clearing the track keeps that preparation out
            // of the outcome that is noted.
            mascot->clearMainTrack();
        }
        if (type == READ_WORD_SEPARATE || type == READ_WORD_CONTINUOUS)
            mascot->setActiveString("RAINBOW");
        // The counter moves on with each draw, so the 120 draws of one level pass through all 62
        // values.
        wordObject->changeActorType(static_cast<AnswerActorType>(nextObject++ % 62));
        mascot->setActiveAnswerActor(wordObject);
    });
    spokenText = "CAT";
    // Ids 9 and 10 are no sub actions; running them would log an error.
    sweepSubActions(28, {9, 10});

    // Only starts the mouth shapes of each word and notes them; no time needs to pass, as the
    // names are on the tracks at once.
    for (const auto& [word, shapes] : CommonUtils::getInstance()->stringToPronounceVectorTable) {
        mascot->setActiveString(word);
        mascot->speakActiveStringContinuous();
        noteOutcome();
    }
    // No word has this sound yet.
    EXPECT_THAT(unplayed("Pemoro"), ElementsAre("SF speak en pronounce TH"));
}

TEST_F(EveryFlyingAction, PlaysOnTheRealDataAndEachMainActionCompletesOnce) {
    sweepMainActions(19, {5}, [&](unsigned) { mascot->setCorrectAnswerLetter("W"); });
    sweepSubActions(9, {5, 6});
    // It never says a whole word.
    EXPECT_THAT(unplayed("PemoroFlying"), Each(StartsWith("SF speak en pronounce")));
}
