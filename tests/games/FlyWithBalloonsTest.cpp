/*
 * Plays the balloon flight and checks its ending in the sea, the counting and recording of pops,
 * the timing of voices, the help for a stuck child and the layout on different screens. Most tests
 * wait for the first question and then pop right and wrong balloons from a string of ones and
 * zeros. A question takes five right balloons, and five wrong ones end the flight. Checks that
 * must hold throughout run on each frame, either in the callback of the app or inside the
 * condition being waited for.
 */
#include "games/FlyGameScene.h"
#include "games/GameEndWindow.h"
#include "games/GameTest.h"

using testing::Contains;
using testing::ElementsAre;
using GameState = FlyGameScene::GameState;

namespace {

constexpr auto flyGame = game_serial_id::FLY_GAME;
constexpr const char* widestScreen = "2400x1080@6.7";

// Waits up to 20 seconds of game time for answers to be enabled, since balloons can be picked by
// findAnswer only once a question is up. The downcast relies on flyGame opening a FlyGameScene.
FlyGameScene& openAtFirstQuestion(PlayedApp& app) {
    auto& game = static_cast<FlyGameScene&>(app.robot.openGame(flyGame));
    EXPECT_TRUE(app.runUntil([&] { return game.getIsAnswerEnabled(); }, 20));
    return game;
}

/// Taps a right balloon for each '1' and a wrong one for each '0', faster than their traces travel.
void pop(PlayedApp& app, const FlyGameScene& game, const std::string& answers) {
    for (const char answer : answers) {
        app.tap(findAnswer(game, answer == '1'));
        app.runFor(0.15);
    }
}

// Transforms the whole content box to the window, so scaling and movement of the parents count
// too, which a bounding box within the parent would miss.
Rect boundsInWindow(const Node* node) {
    return boundsOf(transformRect(node->getNodeToWorldTransform(), {{}, node->getContentSize()}));
}

TEST(FlyWithBalloons, MistakesDecideTheStamps) { expectRatings(flyGame, {{0, 3}, {8, 2}, {9, 1}}); }

TEST(FlyWithBalloons, FiveWrongBalloonsEndInTheSeaWithNoStampsAndNoBareEdge) {
    for (const char* screen : screensToCover) {
        SCOPED_TRACE(screen);
        PlayedApp app({.screen = screen});
        FlyGameScene& game = openAtFirstQuestion(app);
        const Size window = app.director->getWinSize();
        // Counts faults rather than expecting in the callback, which would report the same gap
        // frame after frame. One frame can add up to three: one for the sky and one for each wave.
        int bareFrames = 0;
        app.onFrame = [&] {
            const Rect sky = boundsInWindow(game.getBackground());
            // Tests two opposite corners of the window, drawn in by 0.1 so that rounding at the
            // very edge is not taken for a gap.
            bareFrames += !sky.contains({0.1f, 0.1f}) || !sky.contains(window.at(1, 1) - 0.1f);
            for (const char* picture : {"wave1.png", "wave2.png"})
                if (const Sprite* wave = app.findPicture(picture))
                    bareFrames += boundsInWindow(wave).left() > 0 || boundsInWindow(wave).right() < window.width;
        };
        // Four right and five wrong balloons make the nine answers expected below. The fifth wrong
        // one ends the flight, so the tenth tap is not counted, though it would have been the
        // fifth right one.
        pop(app, game, "1111000001"); // the last comes too late
        ASSERT_TRUE(app.runUntil([&] { return app.find<GameEndWindow>(); }, 12));

        EXPECT_EQ(bareFrames, 0);
        // The sky has come down to rest with its lower edge on that of the window, and the mascot
        // has sunk below it.
        EXPECT_NEAR(boundsInWindow(game.getBackground()).bottom(), 0, 0.1);
        EXPECT_LT(app.centerOf(game.getActor()->getAnimation()).y, 0);
        EXPECT_THAT(app.soundsFrom("ogg"), Contains("balloon_pop_water"));
        EXPECT_EQ(game.getVariationManager()->getNumTotalAnswers(), 9);
        EXPECT_EQ(CommonUtils::getInstance()->loadNumAcquiredStamps(flyGame), 0);
    }
}

TEST(FlyWithBalloons, AQuestionWaitsForItsLastTraceAndRecordsEveryBalloonForTheWantedLetter) {
    for (const double wait : {0.0, 0.25, 0.5, 0.75, 2.0, 2.5, 3.0}) { // so that the mascot's steps fall everywhere
        SCOPED_TRACE(wait);
        PlayedApp app;
        FlyGameScene& game = openAtFirstQuestion(app);
        const std::string wanted = findAnswer(game, true)->answerString, wrong = findAnswer(game, false)->answerString;
        app.runFor(wait);
        // Five right balloons with two wrong ones between them; the last tap completes the
        // question while traces are still travelling.
        pop(app, game, "1010111");
        // Runs on each poll, so it also proves that answers stay disabled from the last pop until
        // the state changes.
        const auto isOver = [&] {
            EXPECT_FALSE(game.getIsAnswerEnabled());
            return game.getGameState() != GameState::QUESTION;
        };
        ASSERT_TRUE(app.runUntil(isOver, 5));

        EXPECT_EQ(game.getGameState(), GameState::REACT_TO_CORRECT);
        // All seven results go under the wanted letter in the order of the taps, the wrong ones as
        // 0. The letter on the wrong balloons gets no record.
        EXPECT_EQ(CommonUtils::getInstance()->getSettingString(wanted), "1010111");
        EXPECT_EQ(CommonUtils::getInstance()->getSettingString(wrong), "");
    }
}

TEST(FlyWithBalloons, APoppedBalloonCountsOnce) {
    PlayedApp app;
    FlyGameScene& game = openAtFirstQuestion(app);
    const AnswerItem* balloon = findAnswer(game, true);
    // The balloon is kept and tapped again at the same place; only the first of the five taps may
    // count.
    for (int tap = 0; tap < 5; ++tap) {
        app.tap(balloon);
        app.runFor(0.3);
    }
    EXPECT_EQ(game.getVariationManager()->getNumTotalAnswers(), 1);
}

TEST(FlyWithBalloons, SaysTheWantedAndAPoppedLetterOneAfterTheOtherWheneverThePopComes) {
    bool hasPoppedAfterAsking = false;
    // Each round starts a new app and pops one frame later than the round before. The loop ends
    // after the first round in which the wanted letter had already been voiced before the pop, so
    // both orders are covered.
    for (int frames = 0; !hasPoppedAfterAsking; ++frames) { // from "where is" to just after its letter
        SCOPED_TRACE(frames);
        PlayedApp app;
        FlyGameScene& game = openAtFirstQuestion(app);
        const auto wanted = findAnswer(game, true)->answerString, wrong = findAnswer(game, false)->answerString;
        // The third line spoken marks the start of the sweep; the sounds are then cleared so that
        // only the two letters are counted.
        ASSERT_TRUE(app.runUntil([&] { return app.soundsFrom("pemoro_lines").size() == 3; }, 10));
        app.sounds.clear();
        // Fails the test if the wanted letter is not voiced within 120 frames, which would
        // otherwise keep the loop going forever.
        ASSERT_LT(frames, 120);
        for (int frame = 0; frame < frames; ++frame)
            app.step();
        hasPoppedAfterAsking = !app.soundsFrom("letter_voices").empty();
        app.tap(findAnswer(game, false));
        app.runFor(0.25);
        // A quarter of a second after the pop just one letter may have started, whichever came
        // first. Two seconds later both must have been said, in either order.
        EXPECT_EQ(app.soundsFrom("letter_voices").size(), 1u) << "it talks over itself";
        app.runFor(2);
        EXPECT_THAT(app.soundsFrom("letter_voices"), testing::UnorderedElementsAre(wrong, wanted));
    }
}

TEST(FlyWithBalloons, HelpsAChildWhoIsStuck) {
    PlayedApp app({.isLowercase = true});
    FlyGameScene& game = openAtFirstQuestion(app);
    app.sounds.clear();
    // Two of the five right balloons leave three to go, which is the number said at once and again
    // with the hint.
    pop(app, game, "11");
    ASSERT_TRUE(app.runUntil([&] { return app.findPicture("wood_sign.png"); }, 30));
    app.runFor(0.3);

    EXPECT_THAT(app.soundsFrom("pemoro_lines"),
                ElementsAre("three_more_to_go", "where_is", "three_more_to_go", "hint"));
    // The letter on the sign must equal the label of the right balloon, not its answer string,
    // because this app shows lowercase letters.
    const auto* letter = static_cast<Label*>(app.findPicture("wood_sign.png")->getChildren().front().get());
    EXPECT_EQ(letter->getString(), findAnswer(game, true)->getQuestionLabel()->getString());
}

TEST(FlyWithBalloons, EveryBalloonIsInTheWindowAndClearOfTheHomeButton) {
    for (const char* screen : screensToCover) {
        PlayedApp app({.screen = screen});
        const auto balloons = openAtFirstQuestion(app).getAnswerItemManager()->getAnswerItems();
        const Rect window{{}, app.director->getWinSize()}, home = boundsInWindow(app.findPicture("home_button.png"));
        // A balloon is within reach if two opposite corners of its box lie in the window and the
        // box does not touch the home button.
        const auto isOutOfReach = [&](const AnswerItem* balloon) {
            const Rect box = boundsInWindow(balloon);
            return box.intersects(home) || !window.contains(box.origin) || !window.contains({box.right(), box.top()});
        };
        EXPECT_EQ(balloons.size(), 20u);
        // Watches the drifting balloons for six seconds; the wait is expected to time out without
        // finding one out of reach.
        EXPECT_FALSE(app.runUntil([&] { return std::ranges::any_of(balloons, isOutOfReach); }, 6)) << screen;
    }
}

TEST(FlyWithBalloons, ATapOnTheMascotFloatsASmallBalloonBesideIt) {
    for (const char* screen : {phoneScreen, tabletScreen}) {
        PlayedApp app({.screen = screen});
        FlyGameScene& game = openAtFirstQuestion(app);
        ASSERT_TRUE(app.runUntil([&] { return game.getEnableTouchPemoro(); }, 5));
        // A point half the hit height above the origin of the animation, converted to the window
        // where taps are given.
        const Vec2 belly = game.getActor()->getAnimation()->convertToWorldSpace({0, game.getActor()->hitHeight / 2});
        app.tap(belly);
        const Sprite* balloon = app.findPicture("pemoro_balloon.png");
        ASSERT_TRUE(balloon);
        EXPECT_LT(glm::distance(app.centerOf(balloon), belly), game.getActor()->hitHeight);
    }
}

TEST(FlyWithBalloons, ACrowdedSkyGivesACloudTheRoomiestSpotFound) {
    PlayedApp app({.screen = widestScreen});
    auto& game = static_cast<FlyGameScene&>(app.robot.openGame(flyGame));
    for (int dozens = 0; dozens < 4; ++dozens) // far more than fit at the usual spacing
        game.addBackgroundClouds();
    const auto clouds = game.getBackgroundClouds();
    // Visits each pair of clouds once. A distance of 150 must remain even though the sky is
    // overfilled.
    for (std::size_t one = 0; one < clouds.size(); ++one)
        for (std::size_t other = 0; other < one; ++other)
            EXPECT_GT(glm::distance(clouds[one]->getPosition(), clouds[other]->getPosition()), 150);
}

TEST(FlyWithBalloons, NothingPilesUpFromQuestionToQuestion) {
    PlayedApp app;
    FlyGameScene& game = openAtFirstQuestion(app);
    // Taken at the first question and compared at the sixth, when the game is in the same phase,
    // so leftovers of the five questions between would show as extra nodes.
    const auto numNodes = app.findAll<Node>().size();
    app.robot.playUntil([&] { return game.getNumQuestionsSolved() == 5; }, 20);
    ASSERT_TRUE(app.runUntil([&] { return game.getIsAnswerEnabled(); }, 20));
    EXPECT_EQ(app.findAll<Node>().size(), numNodes - 4); // four sky objects have gone by
    EXPECT_FALSE(game.getDamageSmokeParticle()->isVisible());
}

} // namespace
