/*
 * Tests the title's row of six game buttons, its arrows and corner buttons, with single touches,
 * swipes and several fingers at once. The fixture waits for the title before the test body runs
 * and keeps a pointer to it, so the tests can tell that they came back to the same title. After
 * rough handling, expectTitleUsable goes home, checks the page and starts a game, which would
 * reveal a lock or a touch that was never released.
 */
#include "games/GameScene.h"
#include "playtest/Robot.h"
#include "screens/GameLoadingScene.h"
#include "screens/ScreenTest.h"
#include "screens/SettingScene.h"
#include "screens/ToParentsScene.h"

#include <climits>
#include <random>

namespace {

class TitleSceneTest : public ScreenTest {
protected:
    using ScreenTest::ScreenTest;

    GameButton* button(int page) const { return title->getGameButtons().at(page); }
    // A point on the button of the current page, so a tap here chooses its game.
    Vec2 middle() const { return director->getWinSize().at(0.5f, 0.45f); }

    // Takes the distance in widths of a game button; a negative one drags to the left, towards the
    // next page.
    void swipe(float buttonWidths) {
        drag(middle(), middle() + button(0)->getContentSize().at(buttonWidths, 0), 0.2);
        settle();
    }
    // The selector must have come to rest, since the button has to lie within half a unit of the
    // middle. An arrow is off only at its own end, page 0 or page 5.
    void expectPage(int page) {
        EXPECT_EQ(title->getCurrentScrollPos(), page);
        EXPECT_NEAR(centerOf(button(page)).x, middle().x, 0.5f);
        EXPECT_EQ(title->getLeftArrowButton()->isEnabled(), page != 0);
        EXPECT_EQ(title->getRightArrowButton()->isEnabled(), page != 5);
    }
    /// Comes back from wherever the app is, and checks that the title still pages and starts a game.
    void expectTitleUsable() {
        runFor(4); // a game that was chosen has started by now
        Robot robot(*this);
        robot.goHome();
        // Leaves time for a game or screen that a stray touch may have set off to show itself,
        // before the scene is compared.
        runFor(4);
        ASSERT_EQ(getScreen<TitleScene>(), title) << "something started by itself";
        EXPECT_EQ(director->getNumScenes(), 1);
        expectPage(title->getCurrentScrollPos());
        EXPECT_NO_THROW(robot.openGame(game_serial_id::AIUEO_GAME));
        robot.goHome();
        settle();
    }

    // Filled while the fixture is built, so this title has already read the store. A test that
    // changes stored values has to leave the title and come back.
    TitleScene* const title = await<TitleScene>();
};

TEST_F(TitleSceneTest, ArrowsTurnPagesAndStopAtTheEnds) {
    expectPage(0);
    // The repeated 5, like the repeated 0 below, is a press on an arrow at its end, which must
    // leave the page alone.
    for (const int page : {1, 2, 3, 4, 5, 5}) {
        press("right_arrow_button.png");
        expectPage(page);
    }
    for (const int page : {4, 3, 2, 1, 0, 0}) {
        press("left_arrow_button.png");
        expectPage(page);
    }
}

/// So wide that an arrow lies over a button two pages away, which tells the two apart.
class WideTitleSceneTest : public TitleSceneTest {
protected:
    WideTitleSceneTest() : TitleSceneTest(AppOptions{.screen = "2400x1080@6.7"}) {}
};

TEST_F(WideTitleSceneTest, AnArrowTakesTheTouchFromTheGameButtonBeneathIt) {
    // Makes sure that the screen is wide enough for the test to mean anything. The button beneath
    // would bring page 2, the arrow brings page 1.
    ASSERT_TRUE(button(2)->getBoundingBox().contains(placeOf("right_arrow_button.png")));
    press("right_arrow_button.png");
    expectPage(1);
}

TEST_F(TitleSceneTest, OnlyALongInwardSwipeTurnsThePageAndNoSwipeStartsAGame) {
    // The limit lies between 0.2 and 0.3 of a button's width: -0.2 stays on page 0 and -0.3 turns
    // to page 1. A swipe of -1.4 still turns one page. The first and the last swipe are long
    // enough, but point outwards at an end.
    const std::pair<float, int> swipesAndPages[] = {{0.4f, 0},  {-0.2f, 0}, {-0.3f, 1}, {0.2f, 1},
                                                    {0.3f, 0},  {-1.4f, 1}, {-0.3f, 2}, {-0.3f, 3},
                                                    {-0.3f, 4}, {-0.3f, 5}, {-0.4f, 5}};
    for (const auto& [buttonWidths, page] : swipesAndPages) {
        SCOPED_TRACE(buttonWidths);
        swipe(buttonWidths);
        expectPage(page);
    }
    EXPECT_FALSE(hasPlayed("balloon_pop_heart"));
    EXPECT_EQ(countWindows(), 0);
}

TEST_F(TitleSceneTest, ASideButtonComesToTheCentreAndOpensOnlyOnceItHasStopped) {
    // 0.4 widths left of the centre is still on the button, as its edge is at 0.5, and lies nearer
    // to the middle of the screen.
    tap(centerOf(button(1)) - button(1)->getContentSize().at(0.4f, 0));
    // Short enough that the button is still sliding, so the next tap finds it but must not choose
    // the game.
    runFor(0.3);
    tap(button(1));
    settle();
    expectPage(1);
    EXPECT_FALSE(hasPlayed("balloon_pop_heart"));
    tap(button(1));
    EXPECT_TRUE(hasPlayed("balloon_pop_heart"));
}

TEST_F(TitleSceneTest, AChosenGameLocksTheTitleAndStarts) {
    tap(button(0));
    EXPECT_EQ(Audio::getInstance()->getMusic(), "");
    // Each of these would act on a free title: turn the page, open the gate or choose the game. So
    // would the swipe that follows.
    for (const char* control : {"right_arrow_button.png", "setting_button.png", "game_button_aiueo.png"})
        tap(placeOf(control));
    drag(middle(), middle() - Vec2(400, 0), 0.1);
    EXPECT_EQ(title->getCurrentScrollPos(), 0);
    EXPECT_EQ(countWindows(), 0);

    EXPECT_TRUE(runUntil([&] { return find<GameLoadingScene>(); }, 3));
    const GameScene* game = await<GameScene>();
    EXPECT_EQ(game->getGameSerialId(), game_serial_id::AIUEO_GAME);
    // The title stays beneath the game, which is how expectTitleUsable can find the same object
    // again.
    EXPECT_EQ(director->getNumScenes(), 2);
    expectTitleUsable();
}

TEST_F(TitleSceneTest, AHandRestingOnTheSelectorDoesNotKeepAGameFromStarting) {
    // Sets up the moving state by hand. The finger that comes down next stays down, so settling
    // and the tap happen beneath it.
    title->syncScrollViewPosition(); // the hand comes down while the selector counts as moving
    director->touchBegan(1, {300, 30});
    settle();
    tap(button(0));
    EXPECT_TRUE(hasPlayed("balloon_pop_heart"));
}

TEST_F(TitleSceneTest, ASwipeThatEndsAfterAnotherFingerChoseAGameTurnsNoPage) {
    director->touchBegan(1, {900, 30});
    tap(button(0));
    // 500 units to the left, a swipe towards the next page, but the game was chosen before the
    // finger moved.
    director->touchMoved(1, {400, 30});
    director->touchEnded(1, {400, 30});
    EXPECT_TRUE(hasPlayed("balloon_pop_heart"));
    EXPECT_EQ(title->getCurrentScrollPos(), 0);
}

TEST_F(TitleSceneTest, OfTwoButtonsHeldTogetherOnlyTheFirstReleasedActs) {
    const Vec2 game = middle(), settings = placeOf("setting_button.png"), reportCard = placeOf("check_button.png");
    // With no gap, both fingers lift before another step runs. The longer gaps let the first
    // release take effect for a while before the next one comes.
    for (const double gap : {0.0, 0.2, 0.9}) {
        SCOPED_TRACE(gap);
        // The game is released first, so it starts and the corner button must not open a gate.
        tapTogether({game, settings}, gap);
        EXPECT_EQ(countWindows(), 0);
        await<GameScene>();
        expectTitleUsable();

        // Now the settings are released first: one gate opens, and neither the game nor the report
        // card may follow it.
        tapTogether({settings, game, reportCard}, gap);
        settle();
        EXPECT_EQ(countWindows(), 1);
        answerGate(true);
        await<SettingScene>();
        expectTitleUsable();
    }
}

TEST_F(TitleSceneTest, StaysUsableUnderAHandfulOfRandomFingers) {
    const Size window = director->getWinSize();
    // The parents' page stands in for whichever game is chosen, so that the fingers soon find their way back.
    const auto skipGames = [this] {
        if (auto* loading = find<GameLoadingScene>()) {
            // The page is added before the loading scene is removed, because the parent is reached
            // through that scene.
            loading->getParent()->addChild(ToParentsScene::create());
            loading->removeFromParent();
        }
    };
    // Stops at the first seed that fails, since the next one would start from a title that is
    // already broken.
    for (unsigned seed = 0; seed < 20 && !HasFailure(); ++seed) {
        SCOPED_TRACE(seed);
        std::mt19937 random(seed);
        const auto share = [&] { return random() % 1000 / 1000.0f; };
        std::map<int, Vec2> fingers;
        onFrame = skipGames;
        for (int move = 0; move < 200; ++move, runFor(0.1 * share())) {
            // Four fingers share the moves. One that is up comes down at a random place. One that
            // is down moves sideways by up to 300 units in one case out of four, and otherwise
            // lifts where it last was.
            const int id = random() % 4;
            if (!fingers.contains(id))
                director->touchBegan(id, fingers[id] = window.at(share(), 0) + window.at(0, share()));
            else if (random() % 4 == 0)
                director->touchMoved(id, fingers[id] += Vec2(600 * share() - 300, 0));
            else
                director->touchEnded(id, fingers.extract(id).mapped());
        }
        // Lifts the fingers that are still down, since the map ends with this seed and a touch
        // left open would reach into the next.
        for (const auto& [id, place] : fingers)
            director->touchEnded(id, place);
        runFor(2);
        // From here on a chosen game has to start for real, because expectTitleUsable opens one.
        onFrame = {};
        expectTitleUsable();
    }
}

TEST_F(TitleSceneTest, ACornerButtonOpensNothingWithoutTheRightAnswer) {
    for (const char* corner : {"info_button.png", "setting_button.png", "check_button.png"}) {
        press(corner);
        answerGate(false);
        EXPECT_EQ(getScreen<TitleScene>(), title);
        EXPECT_EQ(countWindows(), 0);
    }
}

TEST_F(TitleSceneTest, EachEntryShowsTheMedalThatTheStampsHaveEarned) {
    // Medals begin at 7, 14 and 20 stamps, and each border is tried from both sides: 13 is still
    // bronze, 14 is silver. The largest number stays gold, and the smallest brings none.
    const std::pair<int, std::string> stampsAndMedals[] = {{6, ""},        {7, "bronze"},     {13, "bronze"},
                                                           {14, "silver"}, {19, "silver"},    {20, "gold"},
                                                           {0, ""},        {INT_MAX, "gold"}, {INT_MIN, ""}};
    for (const auto& [stamps, medal] : stampsAndMedals) {
        SCOPED_TRACE(stamps);
        store->setIntegerForKey(settingKey::numStampsWhacGame, stamps);
        // The way to the settings and back makes the title show medals for the number just stored.
        openBehindGate<SettingScene>("setting_button.png");
        goHome();
        // Medals are told from other pictures by their parent, a game button. At most one may be
        // found, so the other five entries must show none.
        const auto medals = findAll<Sprite>([](Sprite* each) { return dynamic_cast<GameButton*>(each->getParent()); });
        ASSERT_EQ(medals.size(), medal.empty() ? 0 : 1);
        for (const Sprite* shown : medals) {
            EXPECT_EQ(shown->getParent(), button(2));
            EXPECT_THAT(shown->getPicture(), testing::EndsWith("medal_" + medal + ".png"));
        }
    }
}

} // namespace
