/*
 * Steers the app by small steps that are chosen anew each time from what is on screen.
 * `keepTrying` is the engine: it repeats a step, lets a moment pass and looks again, so a tap that
 * had no effect is simply made again. The ways home, to a game and through a game are each built
 * on it. Reaching a game includes going home first, and playing one includes closing any window in
 * the way.
 */
#include "playtest/Robot.h"

#include "games/GameEndWindow.h"
#include "screens/GameButton.h"
#include "screens/GameLoadingScene.h"
#include "screens/ParentsScreen.h"
#include "screens/TitleScene.h"
#include "services/CommonUtils.h"
#include "windows/MathCheckWindow.h"

namespace {

constexpr double moment = 0.25; // longer than the games' guard against drumming
constexpr double longestErrand = 60, longestGame = 1200;

} // namespace

void Robot::keepTrying(const std::string& errand, double seconds, const std::function<bool()>& isDone,
                       const std::function<void()>& act) {
    // The goal is tested before the deadline, so an errand already done succeeds without a touch.
    // With 60 seconds and steps of 0.25 there are at most about 240 tries, fewer when `act` itself
    // takes time.
    for (const double deadline = Clock::now() + seconds; !isDone(); app.runFor(moment)) {
        if (Clock::now() > deadline || app.director->hasEnded())
            throw Stuck("cannot " + errand);
        // During a change of scene nothing is touched, but the time still counts.
        if (!app.director->isChangingScene())
            act();
    }
}

bool Robot::isOnTitle() const { return app.getScreen<TitleScene>() && !app.find<ModalWindow>(); }

bool Robot::dismissWindow() {
    // Windows without a background are passed over. They still keep `isOnTitle` false.
    const auto* window = app.find<ModalWindow>([](ModalWindow* open) { return open->getBackground() != nullptr; });
    if (window)
        app.tap(Vec2(1, 1)); // outside every panel
    // True means that a tap was made, not that the window has closed. The caller's next round
    // finds out.
    return window;
}

void Robot::goHome() {
    keepTrying(
        "get home", longestErrand, [&] { return isOnTitle(); }, [&] { stepTowardsTitle(); });
}

void Robot::stepTowardsTitle() {
    // Comes before `dismissWindow`, which would tap beside the question instead of agreeing to
    // leave. When no case fits, the robot waits for the next round.
    if (app.getScreen<GameScene>() && app.findPicture("yes_button.png"))
        press("yes_button.png");
    else if (dismissWindow())
        return;
    else if (app.find<GameEndWindow>())
        press("back_home_button.png");
    else if (app.findPicture("home_button.png"))
        press("home_button.png");
}

GameScene& Robot::openGame(game_serial_id game) {
    if (game == game_serial_id::COASTER_GAME && app.options.opensWordCoaster)
        return awaitGame();
    app.shootOnce("logo", 2.4);
    // Goes home even if that game is already on screen, so it always starts anew.
    goHome();
    app.shootOnce("title", 0);
    const auto isOpen = [&] {
        const GameScene* scene = app.getScreen<GameScene>();
        return scene && scene->getGameSerialId() == game;
    };
    keepTrying("open the game", longestErrand, isOpen, [&] { stepTowardsGame(game); });
    return *app.getScreen<GameScene>();
}

void Robot::stepTowardsGame(game_serial_id game) {
    if (!isOnTitle())
        return stepTowardsTitle();
    if (game == game_serial_id::COASTER_GAME) // it has no button, so this is what its launch option does
        return GameLoadingScene::open(game);
    const auto* button = app.find<GameButton>([&](GameButton* each) { return each->getGameSerialId() == game; });
    // The game's number serves as its page. For game 3 seen from page 1 the difference is 2, and
    // two rounds press the right arrow once each.
    const int pagesAway = static_cast<int>(game) - app.getScreen<TitleScene>()->getCurrentScrollPos();
    if (pagesAway != 0)
        return press(pagesAway > 0 ? "right_arrow_button.png" : "left_arrow_button.png");
    app.runFor(0.8); // a tap on a selector that is still moving starts nothing
    app.tap(button);
    app.shootOnce("loading", 2);
}

void Robot::openParentsScreen(const std::string& cornerButton) {
    goHome();
    press(cornerButton);
    app.runFor(0.5);
    // The answer is read from the window itself, and the label showing it is tapped.
    if (const auto* gate = app.find<MathCheckWindow>())
        app.tap(app.findLabel(std::to_string(gate->getMathAnswer())));
    keepTrying(
        "pass the gate", longestErrand, [&] { return app.getScreen<ParentsScreen>(); }, [] {});
}

GameScene& Robot::awaitGame() {
    keepTrying(
        "reach a game", longestErrand, [&] { return app.getScreen<GameScene>(); }, [] {});
    return *app.getScreen<GameScene>();
}

void Robot::playUntil(const std::function<bool()>& isDone, int mistakes) {
    // Retained because the app may drop the scene while `isDone` or the player still looks at it.
    const Retained scene(&awaitGame());
    const Player& player = playerOf(scene->getGameSerialId());
    keepTrying(std::string("go on with ") + player.name, longestGame, isDone, [&] {
        shootStage(*scene);
        // A round either closes a window or answers, not both. `mistakes` is counted down across
        // the rounds of this call.
        if (!dismissWindow())
            player.answer(app, *scene, mistakes);
    });
}

void Robot::shootStage(const GameScene& scene) {
    if (app.options.shotFolder.empty())
        return;
    // An empty name means nothing worth a picture. `shootOnce` ignores names it has had, so
    // calling this each round is harmless.
    if (const std::string stage = playerOf(scene.getGameSerialId()).describe(scene); !stage.empty())
        app.shootOnce(stage);
    if (scene.getStampCard())
        app.shootOnce("stamps", 1.8);
}

void Robot::finishGame(int mistakes) {
    // The lambda holds a bare reference to the scene, which `playUntil` retains while it runs.
    playUntil([&scene = awaitGame()] { return hasEnded(scene); }, mistakes);
    app.shoot("end");
}

int Robot::play(game_serial_id game, int mistakes) {
    // Read before the game opens, since the result is the difference.
    const int stampsBefore = CommonUtils::getInstance()->loadNumAcquiredStamps(game);
    openGame(game);
    finishGame(mistakes);
    return CommonUtils::getInstance()->loadNumAcquiredStamps(game) - stampsBefore;
}

void Robot::press(const std::string& picture) {
    const Sprite* button = app.findPicture(picture);
    if (!button)
        throw Stuck("there is no " + picture);
    app.tap(button);
    // A change of scene must be over before the caller looks for anything on the new one.
    app.runUntil([&] { return !app.director->isChangingScene(); }, longestErrand);
}
