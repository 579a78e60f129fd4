/*
 * Plays the mole game and checks its stamps, rising difficulty, spelling, hits, voices and
 * drawing. The tests share an app that is already at its first question; many replace that
 * question with a word of their own and freeze the moles at a known height, so that a tap hits a
 * mole chosen beforehand. The order matters: ask for the word, hold the moles, then find and tap
 * them. Others let the moles move freely and check on each frame that the word can still be
 * solved.
 */
#include "answers/WhacAnswerItem.h"
#include "games/GameTest.h"
#include "games/WhacGameScene.h"

using testing::ElementsAre;

namespace {

constexpr auto whacGame = game_serial_id::WHAC_GAME;
using enum WhacAnsItemStatus;

/// An app at the first question of the game.
struct WhacApp : PlayedApp {
    // The game is opened by the member initializers below, after the base with its robot is ready,
    // so this body can already wait for the first question.
    explicit WhacApp(const AppOptions& options = {}) : PlayedApp(options) {
        EXPECT_TRUE(runUntil([&] { return game.getIsAnswerEnabled(); }, 20));
    }

    std::vector<WhacAnswerItem*> moles() const { return findAll<WhacAnswerItem>(); }
    /// Starts the question anew, with seven lettered moles for `word`.
    void ask(const std::string& word, int blanks) {
        // The old moles go first and the board gets its blanks and word before new moles are made,
        // because a mole is right only if its letter is among the blanks.
        manager.removeAllAnswerItems();
        board.setNumBlankLettersSetting(blanks);
        board.setQuestionString(word);
        manager.setNumAnswerItems(AnswerItemManager::numHoles);
        manager.addWhacAnswerItems();
    }
    /// Holds every mole still, that many of its own heights above where it lies when sunk.
    void holdMoles(float rise) {
        runFor(0.3); // they grow to their size, but none rises yet
        for (WhacAnswerItem* mole : moles()) {
            // Stops the running movements, which would otherwise carry the moles away from the
            // height set here.
            mole->stopAllActions();
            // With a rise of 0 a mole stays sunk, with 0.75 a quarter of it is still hidden, and
            // with 1.5 it floats clear of its hole.
            mole->setPosition(mole->getPosition() + mole->getContentSize().at(0, rise));
            // Only a mole with this status can be hit, and findMole looks for it as well, so it
            // must be set by hand once the actions are stopped.
            mole->itemStatus = PEEKED;
        }
    }
    // Gives the first risen mole of that kind. A mole that has been hit must leave the status, or
    // the next call would return it again.
    WhacAnswerItem* findMole(bool isCorrect) const {
        return find<WhacAnswerItem>(
            [=](auto* mole) { return mole->itemStatus == PEEKED && mole->getIsCorrect() == isCorrect; });
    }
    int numAnswers() const { return game.getVariationManager()->getNumTotalAnswers(); }
    // Draws the current state without letting time pass, so two captures differ only by what the
    // test has changed between them.
    Image capture() {
        getWindow().render(director->draw());
        return getWindow().capture();
    }

    // Members are initialized in the order of their declaration, so the game has to stand before
    // the manager and the board that are taken from it.
    WhacGameScene& game = static_cast<WhacGameScene&>(robot.openGame(whacGame));
    AnswerItemManager& manager = *game.getAnswerItemManager();
    QuestionBoard& board = *game.getQuestionBoard();
};

TEST(WhacALetter, MistakesDecideTheStamps) { expectRatings(whacGame, {{0, 3}, {1, 2}, {5, 2}, {6, 1}}); }

TEST(WhacALetter, TensionBringsMoreAndFasterMolesAndMoreBlanks) {
    WhacApp app;
    using Word = std::tuple<int, float, int>;
    std::vector<Word> words;
    app.onFrame = [&] {
        // Takes one sample per word, on the first frame on which the history has grown.
        if (app.manager.getQuestionHistory().size() == words.size())
            return;
        // Moles without a letter are left out, as the difficulty is given by the lettered ones.
        // The tuple holds their number, their speed and the number of blanks.
        const auto lettered = app.findAll<WhacAnswerItem>([](auto* mole) { return !mole->getIsDummy(); });
        words.emplace_back(lettered.size(), lettered[0]->getPeekSpeed(), app.board.blankLetters.size());
    };
    app.robot.finishGame();
    EXPECT_THAT(words, ElementsAre(Word(3, 1, 1), Word(3, 1, 1), Word(4, 1.2f, 1), Word(4, 1.2f, 1), Word(5, 1.4f, 2),
                                   Word(6, 1.6f, 2), Word(7, 1.8f, 3), Word(7, 1.8f, 3)));
}

TEST(WhacALetter, EveryWordHasItsPictureAndIsSpelledAndSaid) {
    WhacApp app;
    std::set<std::string> words;
    for (int index = 0; index < 81; ++index) {
        app.manager.removeAllAnswerItems();
        // The number of questions solved decides which word comes next, so counting it up leads
        // through all 81 words without playing them.
        app.game.setNumQuestionsSolved(index);
        app.game.setGameState(WhacGameScene::GameState::QUESTION);
        ASSERT_TRUE(app.runUntil([&] { return app.game.getIsAnswerItemExist(); }, 10));
        const std::string word = app.board.questionString;
        const std::string name = CommonUtils::getInstance()->convUppercaseToLowercase(word);
        words.insert(word);
        EXPECT_EQ(app.findPicture(name + ".png"), app.board.getAnswerImage());
        // The picture must end to the left of the first letter frame, even for the longest word.
        EXPECT_LT(app.board.getAnswerImage()->getBoundingBox().right(),
                  app.board.getLetterFrames()[0]->getBoundingBox().left());

        app.sounds.clear();
        app.manager.removeAllAnswerItems();
        app.game.setGameState(WhacGameScene::GameState::REACT_TO_CORRECT);
        // Jumps straight to the reading of the solved word, so no mole has to be hit.
        app.game.setGameStateReactToCorrect(WhacGameScene::GameStateReactToCorrect::READ_LETTERS);
        ASSERT_TRUE(app.runUntil([&] { return !app.soundsFrom("word_voices").empty(); }, 10));
        std::string spelled;
        for (const std::string& letter : app.soundsFrom("letter_voices"))
            spelled += letter;
        EXPECT_EQ(spelled, word);
        EXPECT_THAT(app.soundsFrom("word_voices"), ElementsAre(name));
    }
    EXPECT_EQ(words.size(), 81u);
    // After 81 words the board holds two nodes for each slot and one more, so nothing is left over
    // from earlier words.
    EXPECT_EQ(app.board.getChildren().size(), 2u * QuestionBoard::numSlots + 1);
}

TEST(WhacALetter, QuickHitsAreEachReadAndRecordedAndFillTheirOwnBlanks) {
    WhacApp app;
    app.ask("BEE", 3);
    app.holdMoles(1.5f);
    std::vector<std::string> expectedVoices;
    // Keeps the moles that were hit alive, since their landing places are checked after the game
    // may have removed them.
    std::vector<Retained<WhacAnswerItem>> hit;
    // One wrong mole and then the three right ones, 0.13 seconds apart, which is faster than their
    // letters can be read out.
    for (const bool isCorrect : {false, true, true, true}) {
        app.tap(hit.emplace_back(app.findMole(isCorrect)));
        expectedVoices.push_back(hit.back()->answerString);
        app.runFor(0.13);
    }
    app.tap(app.findMole(false)); // too late: the word is solved, although its moles are still in the air
    ASSERT_TRUE(app.runUntil([&] { return !app.soundsFrom("word_voices").empty(); }, 15));

    // The fifth tap is not counted. The voices are the four letters hit, in order, followed by the
    // spelling of the word.
    EXPECT_EQ(app.numAnswers(), 4);
    expectedVoices.insert(expectedVoices.end(), {"B", "E", "E"});
    EXPECT_EQ(app.soundsFrom("letter_voices"), expectedVoices);
    EXPECT_EQ(CommonUtils::getInstance()->getSettingString(hit[0]->answerString), "0");
    // E was hit twice for its two blanks, so it has two records of success.
    EXPECT_EQ(CommonUtils::getInstance()->getSettingString("E"), "11");
    for (int slot = 0; slot < 3; ++slot) {
        const Vec2 blank = app.board.getBlankLetterPosition(slot);
        // Exactly one mole must lie within a distance of 1 from each blank; two on the same E
        // would leave the other without any.
        const auto hasLanded = [&](WhacAnswerItem* mole) { return glm::distance(mole->getPosition(), blank) < 1; };
        EXPECT_EQ(std::ranges::count_if(hit, hasLanded), 1);
        EXPECT_TRUE(app.board.getQuestionLabels()[slot]->isVisible());
    }
}

TEST(WhacALetter, ReadsTheLetterHitEvenWhenAPromptComesBetween) {
    WhacApp app;
    app.ask("CAT", 1);
    app.holdMoles(1.5f);
    const std::string letter = app.findMole(false)->answerString;
    app.tap(app.findMole(false));
    // Puts another letter in place of the active one on each frame, as a prompt would. The voice
    // must still say the letter that was hit.
    app.onFrame = [&] { app.game.getActor()->setActiveString(app.board.blankLetters[0]); };
    app.runFor(0.6);
    EXPECT_THAT(app.soundsFrom("letter_voices"), ElementsAre(letter));
}

TEST(WhacALetter, TheQuestionWaitsForTheReadingOfALetterHitJustBefore) {
    for (int frames = 0; frames < 15; ++frames) { // through the pause before the reading, and into the reading
        SCOPED_TRACE(frames);
        WhacApp app;
        app.ask("CAT", 1);
        app.holdMoles(1.5f);
        app.sounds.clear();
        const std::string letter = app.findMole(false)->answerString;
        app.tap(app.findMole(false));
        for (int frame = 0; frame < frames; ++frame)
            app.step();
        // Raises by hand the event that makes the mascot ask, at a different frame in each round.
        app.game.actorCustomEvent({}, {.name = "action", .stringValue = "speak search whac item comment"});
        app.runFor(0.25);
        // After a quarter of a second only the letter has been said; the question is put off, not
        // dropped, and follows within the next second.
        EXPECT_THAT(app.soundsFrom("letter_voices"), ElementsAre(letter));
        EXPECT_THAT(app.soundsFrom("pemoro_lines"), testing::IsEmpty());
        app.runFor(1);
        EXPECT_THAT(app.soundsFrom("pemoro_lines"), ElementsAre(testing::StartsWith("where_is_whac")));
    }
}

TEST(WhacALetter, OnlyTheRisenPartOfALetteredMoleCanBeHit) {
    WhacApp app;
    app.ask("CAT", 1);
    app.holdMoles(0.75f);
    WhacAnswerItem* mole = app.findMole(true);
    // The height is a fraction of the mole, counted from its foot. At a rise of 0.75 the lowest
    // quarter is underground, so 0.2 misses and 0.8 hits. The pause keeps a tap from being ignored
    // for following the last too soon, and the result is the total of answers so far.
    const auto tapAt = [&](float height) {
        app.runFor(0.2);
        app.tap(mole->convertToWorldSpace(mole->getContentSize().at(0.5f, height)));
        return app.numAnswers();
    };
    EXPECT_EQ(tapAt(0.2f), 0);
    // The same visible spot does not count while the mole is still on its way up, nor when it is a
    // dummy; the last tap shows that nothing else stood in the way.
    mole->itemStatus = PEEKING;
    EXPECT_EQ(tapAt(0.8f), 0);
    mole->itemStatus = PEEKED;
    mole->setIsDummy(true);
    EXPECT_EQ(tapAt(0.8f), 0);
    mole->setIsDummy(false);
    EXPECT_EQ(tapAt(0.8f), 1);
}

TEST(WhacALetter, StaysSolvableAndTidyUnderWildTapping) {
    // From smooth frames to long stalls, in which a mole may pass through several phases within
    // one step.
    for (const double frameSeconds : {1 / 60.0, 0.09, 0.7}) {
        WhacApp app({.seed = unsigned(frameSeconds * 100)});
        std::set<Retained<WhacAnswerItem>> seen;
        for (std::size_t frame = 0; app.game.getNumQuestionsSolved() < 8; ++frame, app.step(frameSeconds)) {
            // Limits the simulated time to 3000 seconds, so a word that can no longer be solved
            // fails instead of looping forever.
            ASSERT_LT(frame * frameSeconds, 3000);
            const auto moles = app.moles();
            if (moles.empty())
                continue;
            std::set<int> holes;
            int numRightLeft = 0;
            for (WhacAnswerItem* mole : moles) {
                seen.insert(mole);
                holes.insert(mole->getCurrentHoleIndex());
                numRightLeft += mole->getIsCorrect() && !mole->getIsAnswered();
                // A mole is right exactly if its letter is among the blanks, also while some of
                // them are filled.
                ASSERT_EQ(mole->getIsCorrect(), std::ranges::count(app.board.blankLetters, mole->answerString) > 0);
            }
            // Seven different holes mean that no two moles share one.
            ASSERT_EQ(holes.size(), 7u);
            // The right moles not yet hit must match the blanks still open. One too few would
            // leave the word unsolvable.
            ASSERT_EQ(numRightLeft, app.board.getNumBlankLetters() - app.game.getNumCorrectAnsInCurrentQuestion());
            // Taps about every 0.15 seconds or once a frame if frames are longer: 0.09 gives int(1
            // + 1.67) = 2, so every second frame, and 0.7 gives 1.
            if (frame % int(1 + 0.15 / frameSeconds) == 0)
                app.tap(moles[frame % 11 % moles.size()]);
        }
        app.robot.finishGame();
        // Compares the moles marked as answered with the answers counted, so a hit counted twice
        // or not at all shows up.
        EXPECT_EQ(std::ranges::count_if(seen, [](auto& mole) { return mole->getIsAnswered(); }), app.numAnswers());
        EXPECT_THAT(app.manager.getChildren(), testing::IsEmpty());
    }
}

TEST(WhacALetter, NothingOfAHitIsDrawnOverAWindow) {
    WhacApp app;
    app.ask("CAT", 1);
    app.holdMoles(1.5f);
    app.tap(app.findMole(true));
    // Makes sure the hit is still under way, as the check below would pass without meaning once
    // its effects are gone.
    ASSERT_TRUE(app.manager.isAnyWhacItemBusy());
    EXPECT_THAT(app.findAll<Node>([](Node* node) { return node->getGlobalZOrder() > 0; }), testing::IsEmpty());
}

TEST(WhacALetter, SunkMolesAreWhollyHiddenWhateverTheirLetter) {
    for (const char* screen : {"960x540@5.5", "1024x768@9.7"}) { // few pixels, to render quickly
        for (const bool isLowercase : {false, true}) {
            WhacApp app({.screen = screen, .isLowercase = isLowercase});
            app.ask("CAT", 1);
            app.holdMoles(0);
            // The picture without moles is the measure: sunk moles must leave it unchanged.
            app.manager.setVisible(false);
            const Image bare = app.capture();
            app.manager.setVisible(true);
            // The inner loop moves the letter on by one for each mole, so each round tries as many
            // new letters as there are moles. The modulo starts over at the first letter when the
            // last round has moles to spare.
            for (std::size_t letter = 0; letter < alphabetLetters.size();) {
                for (WhacAnswerItem* mole : app.moles())
                    mole->setAnswerLetter(alphabetLetters[letter++ % alphabetLetters.size()]);
                // Allows a total difference below 12 over the three colours for rounding in the
                // renderer: 3 + 4 + 4 passes, 4 + 4 + 4 does not.
                const auto isAlike = [](Image::Pixel a, Image::Pixel b) {
                    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 12;
                };
                EXPECT_TRUE(std::ranges::equal(app.capture().pixels, bare.pixels, isAlike)) << screen << " " << letter;
            }
        }
    }
}

} // namespace
