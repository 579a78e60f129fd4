/*
 * Rides the word coaster in a simulated app and checks what a player would see, hear and earn.
 * CoasterApp launches the app and opens the game; a test then alternates awaitQuestion(), which
 * runs time until a cart may be chosen, with pop(), which taps one and hands back its word. What
 * the game did is read from the train, the carts, the recorded sounds and the stored settings.
 */
#include "answers/WordChain.h"
#include "games/GameEndWindow.h"
#include "games/GameTest.h"
#include "playtest/CoasterPlayer.h"
#include "screens/ReviewRequestWindow.h"

namespace {

using State = CoasterGameScene::GameState;
using testing::ElementsAre;

constexpr auto coasterGame = game_serial_id::COASTER_GAME;

struct CoasterApp : PlayedApp {
    explicit CoasterApp(const char* screen = phoneScreen, unsigned seed = 1)
        : PlayedApp({.screen = screen, .seed = seed, .opensWordCoaster = true}) {}

    /// False when the ride is over instead.
    bool awaitQuestion() {
        // The comparison relies on the order of the states: RESULT and those after it end the
        // wait, so a finished ride does not use up the whole 60 seconds.
        runUntil([&] { return game->getIsAnswerEnabled() || game->getGameState() >= State::RESULT; }, 60);
        return game->getIsAnswerEnabled();
    }
    /// Waits for the camera, and returns the word that was tapped.
    std::string pop(const AnswerItem* cart) {
        runFor(1);
        tap(cart);
        return cart->answerString;
    }
    std::vector<CoasterAnswerItem*> floatingCarts() const {
        return game->getAnswerItemManager()->findCoasterItems(CoasterAnsItemStatus::FLOATING);
    }

    // Opened once the PlayedApp base is built, because it needs the robot. The retained reference
    // keeps the scene readable for as long as this struct lives.
    Retained<CoasterGameScene> game = &static_cast<CoasterGameScene&>(robot.openGame(coasterGame));
};

// Each pair holds the mistakes made and the stamps expected. Both 1 and 5 mistakes give two stamps
// and 6 give one, so a shifted limit shows here.
TEST(WordCoaster, MistakesDecideTheStamps) { expectRatings(coasterGame, {{0, 3}, {1, 2}, {5, 2}, {6, 1}}); }

TEST(WordCoaster, RightWordsJoinTheTrainAndTwoInARowBringMoreCarts) {
    CoasterApp app;
    std::vector<std::string> chain, said;
    std::vector<std::size_t> numCarts;
    // The one mistake comes fifth, between two runs of right answers, to show that it breaks the
    // streak.
    for (const bool isRight : {true, true, true, true, false, true, true, true}) {
        ASSERT_TRUE(app.awaitQuestion());
        // The chain is kept with its newest word first, so the front word supplies the character
        // that the next one must start with.
        EXPECT_EQ(app.game->getWordTail(), chain.empty() ? "" : wordChain::lastCharacter(chain.front()));
        numCarts.push_back(app.floatingCarts().size());
        said.push_back(
            app.pop(findWordCart(*app.game, isRight ? WordOutcome::GOES_ON : WordOutcome::DOES_NOT_CONNECT)));
        if (isRight)
            chain.insert(chain.begin(), said.back());
        app.runFor(2);
        // Results are stored under the first character of the tapped word. Just the end of the
        // string is compared, as earlier results may stand before it.
        EXPECT_THAT(CommonUtils::getInstance()->getSettingString(wordChain::firstCharacter(said.back())),
                    testing::EndsWith(isRight ? "1" : "0"));
    }
    app.robot.finishGame();

    // Counted before each tap. The first word only starts the chain, so the second and third make
    // two in a row and the fourth question has 4 carts. The fifth answer is wrong, so the fourth
    // does not count towards the next pair; the sixth and seventh bring the fifth cart.
    EXPECT_THAT(numCarts, ElementsAre(3, 3, 3, 4, 4, 4, 4, 5));
    // The wrong word is read aloud too, so all eight are expected, in the order of the taps.
    EXPECT_EQ(app.soundsFrom("word_voices"), said);
    std::vector<std::string> onTheTrain;
    // The lead cart is left out because it stands for none of the answered words.
    for (const CoasterCart* cart : app.game->getTrain())
        if (cart != app.game->getLeadCart())
            onTheTrain.push_back(cart->word);
    EXPECT_EQ(onTheTrain, chain);
    // Nothing piles up: only the mascot's own two effects are left, and the track of the last two courses.
    EXPECT_THAT(app.findAll<ParticleSystem>([&](Node* node) { return node->isDescendantOf(app.game); }),
                testing::SizeIs(2));
    EXPECT_LT(app.findAll<Sprite>().size(), 1100u);
}

TEST(WordCoaster, TheTrainStaysOnTheRailPastTheFarthestCartOfAWideScreen) {
    CoasterApp app("2400x1080@6.7");
    const auto expectOnTheRail = [&](const CoasterCart* cart) {
        EXPECT_TRUE(app.find<Sprite>([&](Sprite* piece) {
            const Vec2 onPiece = piece->convertToNodeSpace(app.game->convertToWorldSpace(cart->getPosition()));
            const Size size = piece->getContentSize();
            // The cart must lie in a band 8 high around 95% of the piece's height: for a piece 100
            // high, from 91 to 99. One extra point at either side covers the seams between pieces.
            return Rect{{-1, 0.95f * size.height - 4}, {size.width + 2, 8}}.contains(onPiece) &&
                   piece->getPicture().ends_with("rail_part.png");
        })) << "question "
            << app.game->getNumQuestionsSolved();
    };
    while (app.awaitQuestion()) {
        auto carts = app.floatingCarts();
        // A word that cannot be followed would end the chain, and with it the ride that this test
        // wants to prolong.
        std::erase_if(carts, [](AnswerItem* cart) { return !wordChain::canBeFollowed(cart->answerString); });
        // Five questions lengthen the train with right words. After that the rightmost cart is
        // taken, whether it connects or not, to send the train as far as it can go.
        const bool growsTheTrain = app.game->getNumQuestionsSolved() < 5;
        const std::string word =
            app.pop(growsTheTrain ? findWordCart(*app.game, WordOutcome::GOES_ON)
                                  : std::ranges::max(carts, {}, [](Node* cart) { return cart->getPosition().x; }));
        app.runFor(1);
        expectOnTheRail(app.find<CoasterCart>([&](CoasterCart* cart) { return cart->word == word; }));
        // Looks at every cart of the train five times a second while the game reacts, so that
        // leaving the rail for a moment is noticed too.
        for (; app.game->getGameState() == State::REACT_TO_ANSWER; app.runFor(0.2))
            std::ranges::for_each(app.game->getTrain(), expectOnTheRail);
    }
}

TEST(WordCoaster, AWordThatEndsTheChainSendsTheTrainDownWithoutStamps) {
    for (const char* screen : {phoneScreen, tabletScreen}) {
        // Any word connects at first, so such a cart is common then, and rare behind a train.
        for (const int earliestQuestion : {0, 3}) {
            // emplace() destroys the previous app before it builds the next, so two never exist at
            // once.
            std::optional<CoasterApp> app;
            const auto findDeadEnd = [&] {
                const bool isDue = app->game->getNumQuestionsSolved() >= earliestQuestion;
                return isDue ? findWordCart(*app->game, WordOutcome::ENDS_CHAIN) : nullptr;
            };
            // An attempt ends with a dead end on offer, and answers still enabled, or with a ride
            // that is over. The second case leaves answers disabled, and the next seed is tried.
            for (unsigned seed = 1; !app || !app->game->getIsAnswerEnabled(); ++seed) {
                ASSERT_LT(seed, 500u);
                app.emplace(screen, seed);
                while (app->awaitQuestion() && !findDeadEnd())
                    app->pop(findWordCart(*app->game, WordOutcome::GOES_ON));
            }
            app->pop(findDeadEnd());
            app->robot.finishGame();

            EXPECT_THAT(app->soundsFrom("ogg"), testing::IsSupersetOf({"wrong_answer_shocked", "scream"}));
            for (const CoasterCart* cart : app->game->getTrain())
                EXPECT_LT(App::centerOf(cart).y, 0);
            EXPECT_FALSE(app->game->getStampCard());
            EXPECT_EQ(CommonUtils::getInstance()->loadNumAcquiredStamps(coasterGame), 0);
            app->robot.goHome();
        }
    }
}

TEST(WordCoaster, WheneverTheTapComesOneCartIsHitAndItsWordIsRead) {
    for (double wait = 1; wait < 9; wait += 0.1) { // through the rhythm and into the question's repetition
        SCOPED_TRACE(wait);
        CoasterApp app;
        ASSERT_TRUE(app.awaitQuestion());
        app.runFor(wait);
        const AnswerItems carts = app.game->getAnswerItemManager()->getAnswerItems();
        // Both touches come with no time between them, so the first must win. The third cart is
        // then tapped eight times, 0.16 seconds apart.
        app.director->touchBegan(1, App::centerOf(carts[0]));
        app.director->touchBegan(2, App::centerOf(carts[1]));
        for (int drum = 0; drum < 8; ++drum) {
            app.runFor(0.16);
            app.tap(carts[2]);
        }
        // Two means the lead cart and the one that was hit.
        ASSERT_TRUE(app.runUntil([&] { return app.game->getTrain().size() == 2; }, 5));
        app.runFor(3);
        EXPECT_FALSE(carts[1]->getIsAnswered() || carts[2]->getIsAnswered());
        EXPECT_EQ(app.game->getNumQuestionsSolved(), 1);
        EXPECT_THAT(app.soundsFrom("word_voices"), ElementsAre(carts[0]->answerString));
    }
}

TEST(WordCoaster, TheMascotIsTappedWhereItIsSeen) {
    CoasterApp app;
    ASSERT_TRUE(app.runUntil([&] { return app.game->getEnableTouchPemoro(); }, 60));
    const Node* mascot = app.game->getActor()->getAnimation();
    app.tap(mascot->getPosition() + Vec2(0, 10)); // its place in the cart, taken for a place in the window
    EXPECT_FALSE(app.findPicture("pemoro_balloon.png"));

    app.runFor(0.2);
    // A point 70% up the mascot, converted from its own space to the window, where taps are given.
    const Vec2 face = mascot->convertToWorldSpace({0, 0.7f * app.game->getActor()->hitHeight});
    app.tap(face);
    const Sprite* balloon = app.findPicture("pemoro_balloon.png");
    ASSERT_TRUE(balloon);
    EXPECT_LT(glm::distance(App::centerOf(balloon), face), 150);
}

TEST(WordCoaster, ItOpensAboveTheTitleWhosePopupWaitsAndKeepsItsStampsToItself) {
    // Handed over as `prepare`, which runs before the launch, so the app already finds these
    // values when it starts.
    const auto makeReviewRequestDue = [] {
        Store::getInstance()->setBoolForKey(settingKey::defaultValueAssigned, true);
        Store::getInstance()->setIntegerForKey(settingKey::numTimesPlayed, 4);
    };
    PlayedApp app({.opensWordCoaster = true, .prepare = makeReviewRequestDue});
    EXPECT_EQ(app.robot.play(coasterGame), 3);
    app.robot.press("play_again_button.png");
    app.robot.finishGame();
    // Two rides without a mistake, three stamps each.
    EXPECT_EQ(app.store->getIntegerForKey("SETTING_KEY_NUM_STAMPS_COASTER_GAME"), 6);
    EXPECT_EQ(CommonUtils::getInstance()->loadNumAcquiredStamps(game_serial_id::AIUEO_GAME), 0);

    app.robot.press("back_home_button.png");
    EXPECT_TRUE(app.find<ReviewRequestWindow>());
    EXPECT_EQ(app.director->getNumScenes(), 1);
}

} // namespace
