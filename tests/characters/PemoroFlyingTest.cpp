/*
 * Checks the flying mascot by the state of the stage around its actions: the height it reaches,
 * the particle effects and pictures that appear and go, and the errors it logs. Tests start an
 * action, look at once at what it added, let time pass and look again. Particle effects are told
 * apart by file name, and the two belonging to the mascot itself are left out.
 */
#include "characters/MascotTest.h"

using namespace testing;
using Main = PemoroFlyingMainActionType;
using Sub = PemoroFlyingSubActionType;

namespace {

class PemoroFlyingTest : public MascotTest<PemoroFlying> {
protected:
    /// The effects that actions have added, without the two that the mascot always carries.
    Names effects() const {
        Names names;
        for (ParticleSystem* particles : findAll<ParticleSystem>())
            if (particles != mascot->getCorrectParticle() && particles != mascot->getTensionUpParticle())
                names.push_back(std::filesystem::path(particles->getFile()).stem());
        return names;
    }
};

} // namespace

TEST_F(PemoroFlyingTest, EachFlightHasArrivedWhenItsActionCompletes) {
    const std::map<Main, float> heightsRisen = {
        {Main::LETS_FIND_ALL_LETTERS, 2.5f}, {Main::SKIP_INTRODUCTION, 2.5f}, {Main::ASCEND, 0}};
    for (const auto& [action, heights] : heightsRisen) {
        // The flights follow one another on the same mascot, so each rise is measured from where
        // the last one ended.
        const float start = skeleton()->getPosition().y;
        mascot->runMainAction(action);
        ASSERT_TRUE(finishMainAction());
        // One height is 307.2 units, so 2.5 heights are a rise of 768, while ASCEND has to end
        // where it began.
        EXPECT_NEAR(skeleton()->getPosition().y - start, heights * 307.2f, 0.1f);
        // A movement still running would mean that the completion came before the arrival.
        EXPECT_EQ(skeleton()->getNumRunningActions(), 0);
    }
}

TEST_F(PemoroFlyingTest, EachAscentBringsItsOwnEffectsAndLeavesNoneBehind) {
    const std::string boost = "rocket_boost", twinkle = "rocket_boost_twinkle", wind = "helicopter_wind";
    std::map<std::string, Names> expected = {
        {"MF ascend 01", {boost, boost}},       {"MF ascend additional 01", {boost, boost}},
        {"MF ascend 02", {boost, boost}},       {"MF ascend additional 02", {}},
        {"MF ascend 03", {boost, boost}},       {"MF ascend additional 03", {}},
        {"MF ascend 04", {boost, boost, wind}}, {"MF ascend additional 04", {wind}},
        {"MF ascend 05", {twinkle, twinkle}},   {"MF ascend additional 05", {twinkle, twinkle}},
    };
    std::map<std::string, Names> seen;
    // Fifty ascents over five levels give each level ten tries to show both its plain and its
    // additional animation.
    for (int ascent = 0; ascent < 50; ++ascent) {
        mascot->setAscendLevel(static_cast<AscendLevel>(ascent % 5));
        mascot->runMainAction(Main::ASCEND);
        // Read before any time passes, while the new effects are still on the stage. The ascent is
        // the last name in the queue, hence back().
        seen[track(Actor::MAIN_TRACK).back()] = effects();
        EXPECT_EQ(findPicture("hit_cloud.png") != nullptr, mascot->getAscendLevel() == AscendLevel::ASCEND_03);
        runFor(6);
        // Effects left over here would also be counted in the next ascent.
        EXPECT_THAT(effects(), IsEmpty());
    }
    EXPECT_EQ(seen, expected);
}

TEST_F(PemoroFlyingTest, TheSignShowsTheWantedLetterInTheChildsCaseForASecond) {
    mascot->setCorrectAnswerLetter("G");
    for (const auto& [isLowercase, letter] : {std::pair{true, "g"}, {false, "G"}}) {
        // The wanted letter is set once as a capital; the stored setting decides the case shown,
        // so it has to be written before the action starts.
        store->setBoolForKey(settingKey::lowercaseMode, isLowercase);
        mascot->runMainAction(Main::SHOW_ANSWER_SIGN);
        // Just short of the second for which the sign must stay; once the action completes it has
        // to be gone.
        runFor(0.9);
        EXPECT_TRUE(findPicture("wood_sign.png"));
        EXPECT_TRUE(findLabel(letter));
        finishMainAction();
        EXPECT_FALSE(findPicture("wood_sign.png"));
    }
}

TEST_F(PemoroFlyingTest, GoodByeEndsInAStarWhereTheMascotVanished) {
    mascot->runMainAction(Main::GOOD_BYE);
    ASSERT_TRUE(finishMainAction());
    EXPECT_EQ(skeleton()->getScale(), Vec2(0, 0));
    const Sprite* star = findPicture("disappearing_star.png");
    // The star has shrunk to nothing like the mascot but is still on the stage, so its position
    // can be compared.
    ASSERT_TRUE(star);
    EXPECT_EQ(star->getPosition(), skeleton()->getPosition());
    EXPECT_EQ(star->getScale(), Vec2(0, 0));
}

TEST_F(PemoroFlyingTest, AnUnknownActionOrLevelIsLoggedAndTheGameGoesOn) {
    const auto loggedIn = [](const std::string& function) { return HasSubstr(" function:" + function + " line:"); };
    // The levels run from 0 to 4, so 5 is the first one outside. ASCEND itself is a known action,
    // and its error therefore comes from ascend and not from runMainAction.
    mascot->setAscendLevel(AscendLevel{5});
    for (const Main action : {Main{5}, Main{20}, Main::ASCEND}) {
        mascot->runMainAction(action);
        EXPECT_THAT(takeErrors(), ElementsAre(action == Main::ASCEND ? loggedIn("ascend") : loggedIn("runMainAction")));
        // Even a failed action has to report completion, or a game waiting for it would stand
        // still.
        EXPECT_TRUE(finishMainAction());
    }
    mascot->setCorrectLevel(CorrectLevel{5});
    mascot->setBombLevel(BombLevel{-1});
    // The first two ids are unknown and fail in runSubAction. CORRECT and BOMB get through it and
    // fail in playSubAction, because of the levels set above.
    for (const Sub action : {Sub{5}, Sub{10}, Sub::CORRECT, Sub::BOMB})
        mascot->runSubAction(action);
    EXPECT_THAT(takeErrors(), ElementsAre(loggedIn("runSubAction"), loggedIn("runSubAction"), loggedIn("playSubAction"),
                                          loggedIn("playSubAction")));
}
