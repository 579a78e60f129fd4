/*
 * Runs launch after launch with consecutive seeds, each with random touches broken by checks.
 * After every bout the app gets time to settle, the robot tries to get home or finish the game,
 * and then it leads the toddler somewhere else. A robot that gets stuck ends the launch, while
 * errors gathered by the app are reported once the launch is over.
 */
#include "playtest/Monkey.h"

#include "playtest/AnswerLedger.h"
#include "playtest/Robot.h"
#include "playtest/Toddler.h"
#include "screens/TitleScene.h"

#include <cstdio>

namespace {

constexpr int touchesPerLaunch = 2000, mostTouchesPerBout = 300;
constexpr const char* cornerButtons[] = {"info_button.png", "setting_button.png", "check_button.png"};

/// One launch of the app. All that happens in it follows from its seed.
class Outing {
public:
    // The members are built in the order of their declaration: `random` must come before `app`,
    // whose options are drawn from it, and `app` before the robot and the toddler, which work on
    // it.
    explicit Outing(unsigned seed) : random(seed), app(chooseOptions(seed)), toddler(app, seed) {
        app.onFrame = [this] { ledger.watch(app); };
    }

    /// Throws `Stuck`.
    void run(int numTouches) {
        while (numTouchesMade < numTouches) {
            // From 1 to 300 touches, cut to what is left. They are added before the check, so a
            // launch that gets stuck still counts them and `runMonkey` moves on.
            const int bout = std::min(1 + below(mostTouchesPerBout), numTouches - numTouchesMade);
            toddler.play(bout);
            numTouchesMade += bout;
            checkThatTheAppIsAlive();
            goSomewhere();
        }
    }

    std::mt19937 random;
    App app;
    int numTouchesMade = 0;

private:
    int below(std::size_t limit) { return static_cast<int>(random() % limit); }

    AppOptions chooseOptions(unsigned seed) {
        // Zero to five. The order of these draws is part of what a seed means: changing it changes
        // every run.
        const int earlierLaunches = below(6); // the third and the fifth open a popup
        return {.screen = screensToCover[below(std::size(screensToCover))],
                .seed = seed,
                .isLowercase = below(2) == 1,
                .prepare = [=] { launchBefore(earlierLaunches); }};
    }

    static void launchBefore(int times) {
        for (int launch = 0; launch < times; ++launch)
            GameApplication().launch();
        // The view is copied before the reset and put back, so the launch under test finds a fresh
        // director with the same view.
        const View view = *Director::getInstance()->getView();
        Director::getInstance()->reset();
        Director::getInstance()->setView(view);
    }

    void checkThatTheAppIsAlive() {
        app.runFor(4); // for any change of scene that the toddler has set going
        if (!app.getScreen<GameScene>())
            robot.goHome();
        else if (below(3) == 0)
            robot.finishGame();
    }

    void goSomewhere() {
        // Seven times in eight the toddler stays with its game.
        if (app.getScreen<GameScene>() && below(8) > 0)
            return playForAWhile();
        if (below(5) == 0)
            return robot.openParentsScreen(cornerButtons[below(std::size(cornerButtons))]);
        robot.openGame(allPlayers()[below(allPlayers().size())]->game);
        playForAWhile();
    }

    /// So that the toddler also meets the late stages of a game.
    void playForAWhile() {
        // Half the time the span is zero and the robot gives no answer. Otherwise it lasts up to
        // 59 seconds.
        const double end = Clock::now() + below(2) * below(60);
        robot.playUntil([&] { return Clock::now() >= end || hasEnded(*app.getScreen<GameScene>()); }, below(3));
    }

    Robot robot{app};
    Toddler toddler;
    AnswerLedger ledger;
};

} // namespace

int runMonkey(int numTouches, unsigned seed) {
    int touches = 0, stuck = 0, failures = 0;
    for (; touches < numTouches; ++seed) {
        // 5000 touches make launches of 2000, 2000 and 1000. The number also cuts the last bout,
        // so a replay needs it along with the seed.
        const int planned = std::min(touchesPerLaunch, numTouches - touches);
        Outing outing(seed);
        const auto report = [&](const std::string& problem) {
            std::fprintf(stderr, "%s; replay with --touches %d --seed %u\n", problem.c_str(), planned, seed);
        };
        try {
            outing.run(planned);
        } catch (const Stuck& problem) {
            ++stuck;
            report(problem.what());
        }
        for (const auto& error : outing.app.errors)
            report(error);
        failures += static_cast<int>(outing.app.errors.size());
        touches += outing.numTouchesMade;
    }
    std::printf("touches=%d stuck=%d failures=%d\n", touches, stuck, failures);
    return stuck + failures == 0 ? 0 : 1;
}
