/*
 * Traces letters in the simulated app with raw touches and checks how the game judges them, where
 * it places them and what it leaves behind. Tracing opens the game and offers the steps: ask()
 * swaps in a letter, stroke() reads where its points are on screen, draw() sends the touches along
 * them, and isJudged() reads the verdict. Tests of single letters skip the waiting by using ask(),
 * while those about prompts, words and reviews let the game run in its own time. The parameterized
 * fixtures repeat a test for several screens and both letter cases.
 */
#include "games/WriteGameScene.h"

#include "answers/WriteAnswerItem.h"
#include "playtest/Robot.h"
#include "services/CommonUtils.h"

#include <gmock/gmock.h>

using namespace testing;

namespace {

using Way = std::vector<Vec2>;
using GameState = WriteGameScene::GameState;

const std::string phone = "1920x1080@5.5", tablet = "2048x1536@9.7";
constexpr int finger = 0, palm = 1;

/// The app, with Trace Letters open.
struct Tracing : App {
    explicit Tracing(const AppOptions& options = {})
        : App(options), game(static_cast<WriteGameScene&>(robot.openGame(game_serial_id::WRITE_GAME))) {}
    // Makes every test that uses this struct fail if the app logged an error, even when its own
    // checks passed.
    ~Tracing() override { EXPECT_THAT(errors, IsEmpty()); }

    void awaitQuestion() {
        // A failed ASSERT leaves this helper but not the test that called it, which then goes on.
        ASSERT_TRUE(runUntil([&] { return game.getIsAnswerEnabled(); }, 30));
    }

    /// Puts that letter in place of the one on screen, ready to be traced. No time passes.
    WriteAnswerItem& ask(const std::string& letter) {
        AnswerItemManager* manager = game.getAnswerItemManager();
        manager->removeAllAnswerItems();
        manager->addWriteAnswerItem(letter);
        // Clears the verdict on the previous letter, which isJudged() would otherwise still
        // report.
        game.setIsAnswered(false);
        game.setIsAnswerEnabled(true);
        // Full size at once, because stroke() takes its points from where the elements are now.
        item().setScale(1);
        return item();
    }
    WriteAnswerItem& item() {
        return *static_cast<WriteAnswerItem*>(game.getAnswerItemManager()->getCorrectAnswerItem());
    }
    Way stroke(int number) {
        Way way;
        for (int index = 0; index < item().getNumPointsInStroke()[number]; ++index)
            way.push_back(centerOf(item().getElement(number, index)));
        return way;
    }

    // Sends moves only, so the touch has to have begun already. That lets a test carry one touch
    // from stroke to stroke.
    void slide(const Way& way, int id = finger) {
        for (const Vec2& point : way)
            director->touchMoved(id, point);
    }
    // One complete touch. A way with a single point works as well, and amounts to a tap.
    void draw(const Way& way) {
        director->touchBegan(finger, way.front());
        slide(way);
        director->touchEnded(finger, way.back());
    }

    // False for either argument as long as the letter is undecided.
    bool isJudged(bool isRight) const {
        return game.getIsAnswered() && game.getAnswerItemManager()->getIsAnswerCorrect() == isRight;
    }
    long timesHeard(const std::string& name) const {
        return std::ranges::count(sounds, CommonUtils::getInstance()->getAudioFilePath(name));
    }
    std::vector<Sprite*> reviewDots() const {
        return findAll<Sprite>([](Sprite* each) { return each->getPicture().ends_with("review_stroke_element.png"); });
    }

    // Must stay above `game`: members are initialized in the order of their declaration, and
    // opening the game uses the robot.
    Robot robot{*this};
    WriteGameScene& game;
};

/// Samples `way` so many times from each point to the next, every sample 15 points off in a direction of its own.
Way wobble(const Way& way, int samplesPerBalloon, std::mt19937& random) {
    // Two points with 4 samples give five: the first point, then those at 0.25, 0.5, 0.75 and 1 of
    // the way.
    Way samples{way.front()};
    for (std::size_t index = 1; index < way.size(); ++index)
        for (int sample = 1; sample <= samplesPerBalloon; ++sample)
            samples.push_back(glm::mix(way[index - 1], way[index], float(sample) / samplesPerBalloon));
    for (Vec2& sample : samples) {
        // The raw output of the generator is used because the standard fixes it, while a
        // distribution may differ between libraries. The same seed thus wobbles the same way
        // everywhere.
        const float angle = glm::radians(float(random() % 360));
        sample += 15.0f * Vec2(std::cos(angle), std::sin(angle));
    }
    return samples;
}

/// Runs for a screen and for whether letters are in lower case.
struct TraceLettersOn : TestWithParam<std::tuple<std::string, bool>> {
    Tracing app{{.screen = std::get<0>(GetParam()), .isLowercase = std::get<1>(GetParam())}};
};
// A fixture of its own, so that the costly full list of screens applies only to the tests about
// layout.
struct TraceLettersOnEveryScreen : TraceLettersOn {};

INSTANTIATE_TEST_SUITE_P(, TraceLettersOn, Combine(Values(phone, tablet), Bool()));
INSTANTIATE_TEST_SUITE_P(
    , TraceLettersOnEveryScreen,
    Combine(testing::ValuesIn(std::vector<std::string>(std::begin(screensToCover), std::end(screensToCover))), Bool()));

TEST_P(TraceLettersOn, MistakesSetTheStamps) {
    EXPECT_EQ(app.robot.play(game_serial_id::WRITE_GAME, 0), 3);
    EXPECT_EQ(app.robot.play(game_serial_id::WRITE_GAME, 3), 2);
    EXPECT_EQ(app.robot.play(game_serial_id::WRITE_GAME, 4), 1);
}

TEST_P(TraceLettersOn, AWobblingFingerWritesEveryLetterRight) {
    std::mt19937 random(1);
    for (const bool checksOrder : {true, false}) {
        app.store->setBoolForKey(settingKey::checkTraceOrder, checksOrder);
        for (const auto& letter : alphabetLetters)
            for (const int samplesPerBalloon : {1, 2, 4, 8, 30}) {
                const int numStrokes = app.ask(letter).getNumStroke();
                for (int stroke = 0; stroke < numStrokes; ++stroke)
                    app.draw(wobble(app.stroke(stroke), samplesPerBalloon, random));
                EXPECT_TRUE(app.isJudged(true))
                    << letter << ", order check " << checksOrder << ", samples " << samplesPerBalloon;
            }
    }
}

TEST_P(TraceLettersOn, SkippingAheadIsWrongOnlyWithTheOrderCheck) {
    for (const bool checksOrder : {true, false}) {
        app.store->setBoolForKey(settingKey::checkTraceOrder, checksOrder);
        for (const auto& letter : alphabetLetters) {
            const int numStrokes = app.ask(letter).getNumStroke();
            // Touches the fourth point of the first stroke before anything is written. The letter
            // is then traced properly, so this jump is all that can make it wrong.
            app.draw({app.stroke(0).at(3)});
            for (int stroke = 0; stroke < numStrokes; ++stroke)
                app.draw(app.stroke(stroke));
            EXPECT_TRUE(app.isJudged(!checksOrder)) << letter << ", order check " << checksOrder;
        }
    }
}

TEST_P(TraceLettersOnEveryScreen, EveryLetterIsInFullView) {
    const Rect window{{}, app.director->getWinSize()};
    const Rect homeButton = app.findPicture("home_button.png")->getBoundingBox();
    for (const auto& letter : alphabetLetters) {
        const WriteAnswerItem& item = app.ask(letter);
        // Half the size of a balloon, enlarged by a fifth: one 100 wide reaches 60 to either side
        // of its center.
        const Vec2 half = 1.2f * item.getElement(0, 0)->getContentSize().center(); // at the height of its pulse
        for (int stroke = 0; stroke < item.getNumStroke(); ++stroke)
            for (const Vec2& center : app.stroke(stroke)) {
                EXPECT_TRUE(window.contains(center - half) && window.contains(center + half)) << letter;
                EXPECT_FALSE(homeButton.intersects({center - half, {2 * half.x, 2 * half.y}})) << letter;
            }
    }
}

TEST_P(TraceLettersOnEveryScreen, ALongWordFitsBesideTheMascot) {
    app.game.setQuestionWords({"PUMPKIN"});
    app.robot.playUntil([&] { return app.game.getGameStateReview() == WriteGameScene::GameStateReview::WORD_PICTURE; });
    const Actor* mascot = app.game.getActor();
    // The window position of a point 80% of the hit width to the right of the mascot's origin.
    const float cheek = mascot->getAnimation()->convertToWorldSpace({0.8f * mascot->hitWidth, 0}).x;
    // Without any dots the loop below would pass with nothing checked.
    ASSERT_THAT(app.reviewDots(), Not(IsEmpty()));
    for (const Sprite* dot : app.reviewDots()) {
        EXPECT_GT(dot->getBoundingBox().left(), cheek);
        EXPECT_LT(dot->getBoundingBox().right(), app.director->getWinSize().width);
    }
}

TEST(TraceLetters, AFlickWithTwoSamplesSkipsNothing) {
    Tracing app;
    app.ask("T");
    // Gives only the two ends of each stroke, so the game has to fill in the points between them.
    for (const int stroke : {0, 1})
        app.draw({app.stroke(stroke).front(), app.stroke(stroke).back()});
    EXPECT_TRUE(app.isJudged(true));
}

TEST(TraceLetters, EachStrokeNeedsANewTouchWhateverElseRestsOnTheScreen) {
    Tracing app;
    const Vec2 corner = app.director->getWinSize().at(0.95f, 0.05f);
    // The palm is down before the question comes and stays there while the finger writes.
    app.director->touchBegan(palm, corner);
    app.awaitQuestion();
    const WriteAnswerItem& item = app.ask("T");

    app.director->touchBegan(finger, app.stroke(0).front());
    app.slide(app.stroke(0));
    ASSERT_EQ(item.getActiveStroke(), 1);
    // Lifting the palm must not pass for lifting the finger, so the old touch still may not write
    // the second stroke.
    app.director->touchEnded(palm, corner);
    app.slide(app.stroke(1));
    EXPECT_EQ(item.getNextIndexInStroke(), 0);

    // A cancelled touch counts as lifted, and the next one can write.
    app.director->touchCancelled(finger);
    app.draw(app.stroke(1));
    EXPECT_TRUE(app.isJudged(true));
}

TEST(TraceLetters, AFingerThatCameBeforeTheQuestionMustBeLifted) {
    Tracing app;
    ASSERT_TRUE(app.runUntil([&] { return app.game.getIsAnswerItemExist(); }, 30));
    app.runFor(0.3);
    const Way way = app.stroke(0);
    app.director->touchBegan(finger, way[0]);
    app.awaitQuestion();
    // This touch began before answers were enabled, so its moves must not advance the letter.
    app.slide({way[0], way[1]});
    EXPECT_EQ(app.item().getNextIndexInStroke(), 0);

    // The repeated question does not stop a finger that is writing.
    app.director->touchBegan(finger, way[0]);
    app.runFor(10);
    app.slide(way);
    // A letter with a single stroke is judged right away; one with more moves on to its second
    // stroke.
    EXPECT_TRUE(app.item().getActiveStroke() == 1 || app.isJudged(true));
}

TEST(TraceLetters, ALetterFinishedAtAnyMomentOfThePromptsIsJudgedOnce) {
    Tracing app;
    const std::string word = "PUMPKIN";
    app.game.setQuestionWords(std::vector(5, word));
    // Three words of seven letters. The wait before writing grows by a quarter of a second each
    // time, from 0 to 5 seconds, to meet the prompts at different moments.
    for (int asked = 0; asked < 21; ++asked) {
        app.awaitQuestion();
        ASSERT_EQ(app.item().answerString, word.substr(asked % word.size(), 1));
        ASSERT_EQ(app.game.getVariationManager()->getNumTotalAnswers(), asked);
        app.runFor(0.25 * asked);
        // Every odd letter is spoiled by a jump to the fourth point. The strokes that follow are
        // drawn all the same, and must not be counted as another answer.
        app.draw({app.stroke(0).at(asked % 2 ? 3 : 0)});
        for (int stroke = 0; stroke < app.item().getNumStroke(); ++stroke)
            app.draw(app.stroke(stroke));
        ASSERT_TRUE(app.isJudged(asked % 2 == 0));
    }
    app.awaitQuestion();
    // The odd numbers below 21.
    EXPECT_EQ(app.game.getVariationManager()->getNumWrongAnswers(), 10);
    // N is asked as numbers 6, 13 and 20, and 13 is odd.
    EXPECT_EQ(CommonUtils::getInstance()->getSettingString("N"), "11") << "the second N was wrong, and is not recorded";
}

TEST(TraceLetters, ScribblingOnTheMascotDoesNotMakeItTalkOverItself) {
    Tracing app;
    ASSERT_TRUE(app.runUntil([&] { return app.game.getEnableTouchPemoro(); }, 30));
    const Vec2 face = app.director->getWinSize().at(0.1f, 0.25f);
    // A single touch that crosses the face brings one line, however many moves it sends. The tap
    // after it is a new touch and brings the second.
    app.drag(face - Vec2(100, 0), face + Vec2(100, 0), 0.8);
    EXPECT_EQ(app.timesHeard("pemoro_lines/pemoro"), 1);
    app.tap(face);
    app.runFor(0.2);
    EXPECT_EQ(app.timesHeard("pemoro_lines/pemoro"), 2);
}

TEST(TraceLetters, AFinishedWordLeavesNothingBehind) {
    Tracing app;
    app.robot.playUntil([&] { return !app.reviewDots().empty(); });
    // Holding the dot keeps it alive for the count below, where the one reference left must be
    // this one.
    const Retained dot(app.reviewDots().front());
    app.awaitQuestion();
    app.runFor(3);
    EXPECT_THAT(app.reviewDots(), IsEmpty());
    EXPECT_EQ(dot->getReferenceCount(), 1);
    const Node* manager = app.game.getAnswerItemManager();
    EXPECT_THAT(app.findAll<ParticleSystem>([&](Node* particles) {
        return particles->getParent() == &app.game || particles->getParent() == manager;
    }),
                IsEmpty());
}

TEST(TraceLetters, EveryFoodIsShownAndSaid) {
    Tracing app;
    std::vector<std::string> foods = app.game.getAllWords();
    ASSERT_EQ(std::set(foods.begin(), foods.end()).size(), 58u);
    // Pads the 58 foods to 60, so that steps of five land exactly on the end. That makes twelve
    // games of five words.
    foods.resize(60, "HAM");
    for (auto five = foods.begin(); five != foods.end(); five += 5) {
        auto& game = static_cast<WriteGameScene&>(app.robot.openGame(game_serial_id::WRITE_GAME));
        game.setQuestionWords({five, five + 5});
        for (const std::string& food : game.getQuestionWords()) {
            app.robot.playUntil([&] { return game.getGameState() == GameState::REVIEW; });
            // Forgets what was said while the word was being written, so that the count covers the
            // review alone.
            app.sounds.clear();
            ASSERT_TRUE(app.runUntil([&] { return app.findPicture(food + ".png"); }, 30)) << food;
            EXPECT_EQ(app.timesHeard("word_voices/" + CommonUtils::getInstance()->convUppercaseToLowercase(food)), 1);
        }
    }
}

} // namespace
