/*
 * Plays the word game and checks its words, voices, pictures, smoke and layout. Some tests let the
 * robot play whole games under different seeds, while others tap a chosen row and compare the
 * sounds and saved records that follow. The layout test bypasses the flow of the game and fills an
 * answer manager of its own, so that it can go through many questions quickly. Those rows are
 * measured in window coordinates by a shared helper.
 */
#include "games/GameTest.h"
#include "games/WordGameScene.h"

namespace {

constexpr auto wordGame = game_serial_id::WORD_GAME;

std::string lowercase(const std::string& word) { return CommonUtils::getInstance()->convUppercaseToLowercase(word); }

WordGameScene& openWordGame(PlayedApp& app) { return static_cast<WordGameScene&>(app.robot.openGame(wordGame)); }

// Spans from the left edge of the first letter to the right edge of the last, with the height of
// the first. The box is built in the coordinates of the row and then transformed, so scale or tilt
// of the row and its parents is included. A row without children would break the calls to front
// and back.
Rect boxInWindow(const AnswerItem& row) {
    const auto& letters = row.getChildren(); // the last letter comes first
    const Rect first = letters.back()->getBoundingBox(), last = letters.front()->getBoundingBox();
    const Rect inRow{first.origin, {last.right() - first.left(), first.size.height}};
    return boundsOf(transformRect(row.getNodeToWorldTransform(), inRow));
}

TEST(FindAWord, MistakesDecideTheStamps) { expectRatings(wordGame, {{0, 3}, {3, 2}, {4, 1}}); }

TEST(FindAWord, EveryWordObjectIsAskedAnsweredAndVoiced) {
    std::set<std::string> answered;
    // One game asks only some of the words, so new seeds are played until 62 different ones have
    // come up. The limit of 100 seeds ends the test if some word never appears.
    for (unsigned seed = 1; answered.size() < 62; ++seed) {
        ASSERT_LT(seed, 100u);
        PlayedApp app({.seed = seed});
        WordGameScene& game = openWordGame(app);
        app.robot.finishGame(2);
        for (AnswerItem* word : game.getAnswerItemManager()->getQuestionHistory()) {
            answered.insert(word->answerString);
            // Once when it is found, and once in the review.
            EXPECT_GE(std::ranges::count(app.soundsFrom("word_voices"), lowercase(word->answerString)), 2);
        }
        // Smoke may be absent after the game, but if it exists it must have stopped emitting.
        EXPECT_FALSE(game.getSmokeParticle() && game.getSmokeParticle()->isEmitting());
    }
}

TEST(FindAWord, AWrongWordIsSpelledPicturedAndHeldAgainstTheLettersThatDiffer) {
    PlayedApp app;
    WordGameScene& game = openWordGame(app);
    const auto isThinking = [&] { return app.findPicture("imagination_markup.png"); };
    app.runUntil([&] { return game.getIsAnswerEnabled(); }, 20);
    const std::string wanted = findAnswer(game, true)->answerString, wrong = findAnswer(game, false)->answerString;
    app.tap(findAnswer(game, false));
    ASSERT_TRUE(app.runUntil(isThinking, 10));

    // The letters of the wrong word are voiced one by one in order, and then the word as a whole.
    EXPECT_EQ(app.soundsFrom("letter_voices"), splitUtf8(wrong));
    EXPECT_THAT(app.soundsFrom("word_voices"), testing::ElementsAre(lowercase(wrong)));
    // Words in the table have a picture of their own; the others share the one named unknown.
    const bool isAThing = game.getAnswerItemManager()->wrongAnswerImageTable.contains(wrong);
    EXPECT_TRUE(app.findPicture("wrong_answer_" + (isAThing ? lowercase(wrong) : "unknown") + ".png"));
    std::map<std::string, std::string> records;
    // Compares the words position by position and stops at the end of the shorter one. With CAT
    // wanted and COT tapped, A gets "0", while C and T match and get nothing. A wanted letter that
    // differs in two places gets "00".
    for (std::size_t index = 0; index < std::min(wanted.size(), wrong.size()); ++index)
        records[wanted.substr(index, 1)] += wanted[index] == wrong[index] ? "" : "0";
    // Goes through the whole alphabet, so a record under a letter that should have none fails as
    // well; the map yields an empty string for those.
    for (const auto& letter : alphabetLetters)
        EXPECT_EQ(CommonUtils::getInstance()->getSettingString(letter), records[letter]) << letter;

    app.runUntil([&] { return game.getIsAnswerEnabled(); }, 20);
    // The wrong row stays, so there is still a wrong word to tap a second time.
    EXPECT_EQ(game.getAnswerItemManager()->getAnswerItems().size(), 2u);
    app.tap(findAnswer(game, false));
    EXPECT_FALSE(app.runUntil(isThinking, 10)) << "only the first wrong word in a row is pictured";
}

TEST(FindAWord, SmokeEventsDoNothingWithoutSmoke) {
    PlayedApp app;
    WordGameScene& game = openWordGame(app);
    // The events are sent by hand right after opening, while the game has no smoke, and must
    // neither crash nor create any.
    for (const char* action : {"speed up smoke particle", "remove smoke particle"})
        game.ansActorCustomEvent({}, {.name = "action", .stringValue = action});
    EXPECT_FALSE(game.getSmokeParticle());
}

TEST(FindAWord, TheSmokeOfAReviewedThingIsGoneBeforeTheNextThingComes) {
    PlayedApp app;
    WordGameScene& game = openWordGame(app);
    app.robot.playUntil([&] { return game.getGameState() == WordGameScene::GameState::REVIEW; });
    // Overwrites the history that the review goes by, so that each of eight things comes with
    // smoke and leftovers would overlap.
    game.getAnswerItemManager()->setAnswerActorTypeHistory(std::vector(8, AnswerActorType::SMOKE));
    std::size_t mostSmokes = 0;
    app.onFrame = [&] {
        const auto smokes = app.findAll<ParticleSystem>(
            [](ParticleSystem* smoke) { return smoke->getFile().ends_with("smoke_particle.plist"); });
        // Keeps the highest number of smokes seen in one frame. Expecting exactly 1 also proves
        // that smoke appeared at all.
        mostSmokes = std::max(mostSmokes, smokes.size());
    };
    app.robot.finishGame();
    EXPECT_EQ(mostSmokes, 1u);
}

TEST(FindAWord, RowsStayApartAndOnScreen) {
    for (const char* screen : screensToCover) {
        for (int numRows = 2; numRows <= 4; ++numRows) {
            PlayedApp app({.screen = screen});
            WordGameScene& game = openWordGame(app);
            const Rect window{{}, app.director->getWinSize()};
            // A second manager, apart from the one of the running game, lets the test choose the
            // number of rows. It is added to the game so that its rows are placed and animated
            // within the scene.
            auto* manager = AnswerItemManager::create();
            game.addChild(manager);
            manager->setNumAnswerItems(numRows);
            // The rows are removed after each round, or those of earlier questions would be
            // measured again.
            for (int question = 0; question < 62; ++question, manager->removeAllAnswerItems()) {
                manager->addWordAnswerItems(game.getAnswerActor());
                app.runFor(0.3);
                // Starting the list with the home button checks the rows against it as well as
                // against each other. Each row is compared only with the boxes before it, which
                // covers every pair once.
                std::vector<Rect> boxes{app.findPicture("home_button.png")->getBoundingBox()};
                for (AnswerItem* row : manager->getAnswerItems()) {
                    const Rect box = boxInWindow(*row);
                    EXPECT_TRUE(window.contains(box.origin) && window.contains({box.right(), box.top()})) << screen;
                    for (const Rect& other : boxes)
                        EXPECT_FALSE(box.intersects(other)) << screen << " " << numRows << " " << row->answerString;
                    boxes.push_back(box);
                }
            }
        }
    }
}

} // namespace
