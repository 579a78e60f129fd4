/*
 * Times scenes by playing each of them through the robot twice. The first run draws to no window
 * and only adds up how many pixels each frame covers, which gives the busiest 240 frames. The
 * second run repeats the same touches and uses the clock and the window only around that stretch.
 * Frame numbers from the first run are used in the second, so a scenario must play out identically
 * both times. One offscreen window, opened in `runBench`, serves every measurement.
 */
#include "playtest/Bench.h"

#include "playtest/Measures.h"
#include "playtest/Robot.h"
#include "screens/TitleScene.h"
#include "services/Widgets.h"

#include <SDL_hints.h>
#include <SDL_mixer.h>

#include <cstdio>
#include <ranges>

namespace {

// The warm-up frames just before the stretch are drawn but not recorded, so that the first drawing
// after a long run without any does not distort the figures.
constexpr int framesPerStretch = 240, warmUpFrames = 20;
constexpr int gamesInARow = 50, gamesUntilCachesAreFull = 20;

/// A scene, and the robot's way through it. Its busiest stretch lies where `counts` holds.
struct Scenario {
    std::string name;
    // Used by `measureLoad` alone. The frame figures reach the scene through `perform`.
    std::function<void()> load;
    std::function<void(App&, Robot&)> perform;
    // Asked after every frame. A frame for which it is false adds no area, so the search is drawn
    // away from it, but such frames can still lie inside the chosen stretch.
    std::function<bool(const App&)> counts;
};

/// An app with a silent sound device, so that decoding its sounds costs what it does in play.
struct BenchApp : App {
    BenchApp() { Audio::getInstance()->openDevice(); }

    void step(double seconds = frameSeconds) override {
        Mix_HaltChannel(-1); // faster than real time, the sounds would pile up
        sounds.clear();
        // Only the app's own step is timed. Halting the channels and clearing the list stay
        // outside.
        afterStep(millisecondsOf([&] { App::step(seconds); }));
    }

    std::function<void(double stepMilliseconds)> afterStep = [](double) {};
    Robot robot{*this};
};

void show(Window& window, const Canvas& canvas) {
    window.render(canvas);
    window.finish();
}

/// Plays the scenario without drawing, and finds the first frame of the stretch that covers the most pixels.
int findBusiestStretch(const Scenario& scenario) {
    App app;
    Robot robot(app);
    std::vector<double> areaSoFar{0};
    app.onFrame = [&] {
        areaSoFar.push_back(areaSoFar.back() + (scenario.counts(app) ? coveredArea(app.director->draw()) : 0));
    };
    scenario.perform(app, robot);
    const auto areaFrom = [&](int frame) { return areaSoFar[frame + framesPerStretch] - areaSoFar[frame]; };
    return std::ranges::max(std::views::iota(0, int(areaSoFar.size()) - framesPerStretch), {}, areaFrom);
}

Figures measureFrames(const Scenario& scenario, Window& window) {
    const int first = findBusiestStretch(scenario);
    std::vector<double> frames, updates;
    BenchApp app;
    // The count starts at -1 and is raised before the test, so the first step is frame 0, as in
    // `findBusiestStretch`. With `first` at 500, frames 480 to 739 are drawn and 500 to 739 are
    // recorded.
    app.afterStep = [&, frame = -1](double stepMilliseconds) mutable {
        if (++frame < first - warmUpFrames || frame >= first + framesPerStretch)
            return;
        const Canvas* canvas = nullptr; // filling it poses the skeletons, so it counts as animation
        const double update = stepMilliseconds + millisecondsOf([&] { canvas = &app.director->draw(); });
        const double drawing = millisecondsOf([&] { show(window, *canvas); });
        if (frame >= first) {
            updates.push_back(update);
            frames.push_back(update + drawing);
        }
    };
    scenario.perform(app, app.robot);
    // Of 240 values the 99th percentile is the 238th in order, so the two slowest frames do not
    // show in it.
    return {{"frame_ms_p50", percentile(frames, 50)},
            {"frame_ms_p99", percentile(frames, 99)},
            {"update_ms_p99", percentile(updates, 99)}};
}

/// From asking for the scene, with nothing of it cached, until its first frame is drawn.
double measureLoad(const Scenario& scenario, Window& window) {
    Files::getInstance()->setAssetFolder(""); // makes every cache stale
    // Launched and drawn once before the clock starts, so that the launch itself is not part of
    // the load.
    BenchApp app;
    app.step();
    show(window, app.director->draw());
    return millisecondsOf([&] {
        scenario.load();
        app.step();
        Canvas canvas;
        canvas.clear(app.director->getWinSize());
        drawScene(canvas, *app.director->getRunningScene());
        show(window, canvas);
    });
}

/// A frame of one full-screen picture.
double measureFloor(Window& window) {
    App app;
    app.step();
    app.director->replaceScene(Scene::createWith(createBackground("common/aiueo_game_background.png")));
    std::vector<double> frames;
    for (int frame = 0; frame < framesPerStretch; ++frame) {
        app.step();
        frames.push_back(millisecondsOf([&] { show(window, app.director->draw()); }));
    }
    return percentile(frames, 50);
}

// Plays the games in turn and compares the highest reading of a late round with that of an early
// one. A round is as long as the list of players, so both hold each game once and a game that
// needs much memory weighs equally on both sides. With six players these are games 15 to 20 and 45
// to 50. The result is negative if memory has shrunk.
double measureMemoryGrowth(Window& window) {
    BenchApp app;
    // Drawing one frame in 600 keeps fifty games quick and still lets the drawing side allocate
    // what it needs.
    app.afterStep = [&, frame = 0](double) mutable {
        if (++frame % 600 == 0)
            show(window, app.director->draw());
    };
    std::vector<double> megabytes;
    for (int game = 0; game < gamesInARow; ++game) {
        app.robot.play(allPlayers()[game % allPlayers().size()]->game, 1);
        app.robot.goHome();
        megabytes.push_back(residentMegabytes());
    }
    const auto mostOfRound = [&](int end) {
        return std::ranges::max(std::span(megabytes).first(end).last(allPlayers().size()));
    };
    return mostOfRound(gamesInARow) - mostOfRound(gamesUntilCachesAreFull);
}

Scenario titleScenario() {
    return {"title", [] { Director::getInstance()->replaceScene(TitleScene::createScene()); },
            [](App& app, Robot& robot) {
                robot.goHome();
                for (int page = 0; page < 5; ++page) {
                    robot.press("right_arrow_button.png");
                    app.runFor(1);
                }
            },
            [](const App& app) { return app.getScreen<TitleScene>(); }};
}

// The lambdas keep a reference to `player`, so it must outlive the scenario. Those from
// `allPlayers` do, being global.
Scenario gameScenario(const Player& player) {
    const bool isCoaster = player.game == game_serial_id::COASTER_GAME;
    return {player.name,
            [&player] {
                GameParam param{.isIntroductionEnabled = true, .isReloaded = false, .gameSerialId = player.game};
                GameScene::loadGameScene(&param);
            },
            [&player, isCoaster](App&, Robot& robot) { robot.play(player.game, isCoaster ? 0 : 2); },
            [isCoaster](const App& app) {
                // Frames under the stamp card do not count. In the coaster game, frames count only
                // from the sixth answer on, while the other games count from the start.
                const GameScene* game = app.getScreen<GameScene>();
                const bool isLate = game && game->getVariationManager()->getNumTotalAnswers() >= 6;
                return game && !game->getStampCard() && (isLate || !isCoaster);
            }};
}

// Borrows the loading from the letter game but replaces the way through it. The stamps are put
// into the store before the game is opened, and `counts` drops the test for the stamp card, so
// that the frames with the card are candidates too.
Scenario medalScenario() {
    Scenario scenario = gameScenario(playerOf(game_serial_id::AIUEO_GAME));
    scenario.name = "medal";
    scenario.perform = [](App& app, Robot& robot) {
        app.store->setIntegerForKey(settingKey::numStampsAiueoGame, 19);
        robot.play(game_serial_id::AIUEO_GAME);
    };
    scenario.counts = [](const App& app) { return app.getScreen<GameScene>() && !app.director->isPaused(); };
    return scenario;
}

void print(const std::string& name, const Figures& figures) {
    std::printf("%-8s", name.c_str());
    for (const auto& [figure, value] : figures)
        std::printf(" %s=%.2f", figure.c_str(), value);
    std::printf("\n");
    // Shows each line as soon as its scene is done, even when the output goes to a pipe.
    std::fflush(stdout);
}

} // namespace

int runBench() {
    // Timed first, before this process opens a window of its own.
    const double firstFrame = firstFrameMilliseconds();
    // The override priority beats an audio driver set in the environment.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    // The attributes of the GL context must be set before the window that uses them is created.
    GameApplication().initGLContextAttrs();
    Window window("bench", {1920, 1080}, Window::Kind::OFFSCREEN);

    std::vector scenarios{titleScenario(), medalScenario()};
    for (const Player* player : allPlayers())
        scenarios.push_back(gameScenario(*player));

    Figures worst{{"floor_ms", measureFloor(window)}, {"first_frame_ms", firstFrame}};
    for (const auto& scenario : scenarios) {
        Figures figures = measureFrames(scenario, window);
        figures["scene_load_ms"] = measureLoad(scenario, window);
        print(scenario.name, figures);
        // A figure seen for the first time starts at zero in `worst`, so the first scene's value
        // replaces it.
        for (const auto& [figure, value] : figures)
            worst[figure] = std::max(worst[figure], value);
    }
    worst["rss_growth_mb"] = measureMemoryGrowth(window);
    // Read last, because the peak covers the whole life of the process, including the fifty games.
    worst["peak_rss_mb"] = peakResidentMegabytes();
    print("worst", worst);
    return 0;
}
