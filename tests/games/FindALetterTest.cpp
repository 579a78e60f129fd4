/*
 * Plays the letter game through a launched app and checks what a child would see and hear: stamps,
 * balloons, voices, records and the closing review. The tests open the game by its robot, let
 * simulated time pass until answers are enabled, then tap balloons by hand or leave the rest to
 * the robot. Sounds and records gather in the app as time passes, so a test clears or reads them
 * at a chosen moment.
 */
#include "games/AiueoGameScene.h"
#include "games/GameTest.h"

using testing::ElementsAre;

namespace {

constexpr auto letterGame = game_serial_id::AIUEO_GAME;

// The downcast is unchecked, so it holds only while letterGame opens an AiueoGameScene. Answers
// must be enabled within 20 seconds of game time; a timeout is reported, but the scene is still
// returned.
AiueoGameScene& openAtFirstQuestion(PlayedApp& app) {
    auto& game = static_cast<AiueoGameScene&>(app.robot.openGame(letterGame));
    EXPECT_TRUE(app.runUntil([&] { return game.getIsAnswerEnabled(); }, 20));
    return game;
}

TEST(FindALetter, MistakesDecideTheStamps) { expectRatings(letterGame, {{0, 3}, {2, 2}, {3, 2}, {4, 1}, {5, 1}}); }

TEST(FindALetter, TensionAddsBalloonsAndChangesTheMusic) {
    PlayedApp app;
    const AnswerItemManager* manager = app.robot.openGame(letterGame).getAnswerItemManager();
    std::vector<std::size_t> balloons;
    std::vector<bool> isSpecial;
    app.onFrame = [&] {
        // The history grows by one with a new question, so comparing sizes takes one sample per
        // question and skips its other frames.
        if (manager->getQuestionHistory().size() == balloons.size())
            return;
        balloons.push_back(manager->getAnswerItems().size());
        isSpecial.push_back(manager->getCurrentItemType() != ItemType::NORMAL);
    };
    app.robot.finishGame();

    EXPECT_THAT(balloons, ElementsAre(2, 2, 3, 3, 4, 4, 5, 5, 6, 6));
    EXPECT_THAT(isSpecial, ElementsAre(0, 0, 0, 1, 0, 0, 0, 1, 0, 0));
    EXPECT_THAT(app.soundsFrom("ogg"), testing::IsSupersetOf({"bgm_tension01", "bgm_tension03", "bgm_tension05"}));
}

TEST(FindALetter, SaysTheLetterThatItMeansAndRecordsTheOneAsked) {
    PlayedApp app;
    AiueoGameScene& game = openAtFirstQuestion(app);
    const std::string wanted = findAnswer(game, true)->answerString, wrong = findAnswer(game, false)->answerString;

    app.tap(findAnswer(game, false)); // while the question is being said
    app.runUntil([&] { return game.getIsAnswerEnabled(); }, 10);
    app.tap(findAnswer(game, true)); // while the mascot is still puzzled
    ASSERT_TRUE(app.runUntil([&] { return game.getNumQuestionsSolved() == 1; }, 10));

    // The first voice is the question itself; the other two are the balloons tapped, in the order
    // of the taps although both came early.
    EXPECT_THAT(app.soundsFrom("letter_voices"), ElementsAre(wanted, wrong, wanted));
    // Both results are filed under the letter asked for: 0 for the wrong balloon, then 1 for the
    // right one. The letter tapped by mistake gets no record.
    EXPECT_EQ(CommonUtils::getInstance()->getSettingString(wanted), "01");
    EXPECT_EQ(CommonUtils::getInstance()->getSettingString(wrong), "");
}

TEST(FindALetter, JudgesEveryPoppedBalloonExactlyOnce) {
    for (const double pause : {0.13, 0.2, 0.45, 0.9, 3.1}) {
        PlayedApp app({.seed = unsigned(pause * 100)});
        AiueoGameScene& game = openAtFirstQuestion(app);
        // Retained balloons outlive their removal from the game, so their answered flag can still
        // be read at the end.
        std::set<Retained<AnswerItem>> seen;
        for (std::size_t turn = 0; game.getGameState() != AiueoGameScene::GameState::REVIEW; ++turn) {
            ASSERT_LT(turn, 10000u);
            const auto items = game.getAnswerItemManager()->getAnswerItems();
            seen.insert(items.begin(), items.end());
            // Between questions there may be no balloon, and the modulo below would then divide by
            // zero.
            if (!items.empty())
                app.tap(items[turn % items.size()]);
            app.runFor(pause);
        }
        const auto numPopped = std::ranges::count_if(seen, [](AnswerItem* item) { return item->getIsAnswered(); });
        EXPECT_EQ(game.getVariationManager()->getNumTotalAnswers(), numPopped);
        EXPECT_EQ(game.getVariationManager()->getNumCorrectAnswers(), 10);
    }
}

TEST(FindALetter, ReviewsTheLettersInTheOrderAsked) {
    PlayedApp app;
    AiueoGameScene& game = openAtFirstQuestion(app);
    app.robot.playUntil([&] { return game.getGameState() == AiueoGameScene::GameState::REVIEW; });
    // Drops the voices of the questions, so that only those of the review are compared.
    app.sounds.clear();
    app.robot.finishGame();

    std::vector<std::string> asked;
    for (AnswerItem* item : game.getAnswerItemManager()->getQuestionHistory())
        asked.push_back(item->answerString);
    EXPECT_EQ(app.soundsFrom("letter_voices"), asked);
}

TEST(FindALetter, PopsAsTheFingerComesDown) {
    PlayedApp app;
    AnswerItem* balloon = findAnswer(openAtFirstQuestion(app), true);
    // The touch is begun but not ended, which shows that the pop does not wait for the finger to
    // lift.
    app.director->touchBegan(0, Stage::centerOf(balloon));
    EXPECT_EQ(balloon->getOpacity(), 0);
    EXPECT_EQ(app.soundsFrom("ogg").back(), "balloon_pop_normal");
    app.step();
    EXPECT_TRUE(app.find<ParticleSystem>([](ParticleSystem* burst) {
        return burst->getFile().ends_with("blast_normal.plist") && burst->getNumParticles() > 0;
    }));
}

TEST(FindALetter, IgnoresATouchThatFollowsAnotherTooSoon) {
    PlayedApp app;
    AiueoGameScene& game = openAtFirstQuestion(app);
    // A tap on the empty corner counts as a touch too, so the right balloon tapped in the same
    // instant is ignored. After 0.2 seconds the same tap is accepted.
    app.tap(Vec2(5, 5));
    app.tap(findAnswer(game, true));
    EXPECT_FALSE(game.getIsAnswered());
    app.runFor(0.2);
    app.tap(findAnswer(game, true));
    EXPECT_TRUE(game.getIsAnswered());
}

} // namespace
