/*
 * Runs the app twice, as a third and as a fifth launch, and drives it by touches to the windows
 * and screens around the games, saving a picture at each stop. Each launch passes a visit function
 * to tourLaunch, which counts a robot that got stuck as one more error, and runTour turns the sum
 * into the exit code. The visits of one launch share its App and Robot and go home first, so that
 * each begins at a known place.
 */
#include "playtest/Tour.h"

#include "playtest/Robot.h"

#include <cstdio>

namespace {

constexpr double popIn = 0.6;

/// Launches as the launch after `earlierLaunches` would: the third opens the settings tip, the fifth the rating
/// request.
AppOptions afterLaunches(AppOptions options, int earlierLaunches) {
    // The count is captured by value, because `prepare` can run only after this function has
    // returned.
    options.prepare = [=] {
        for (int launch = 0; launch < earlierLaunches; ++launch)
            GameApplication().launch();
        // The view is copied before the reset and set again after it, so that the launch under
        // test finds the same screen on a director that is otherwise reset.
        const View view = *Director::getInstance()->getView();
        Director::getInstance()->reset();
        Director::getInstance()->setView(view);
    };
    return options;
}

// Leaves the pressed window open, so the caller has to close it or go on from it.
void shootAfterPress(App& app, Robot& robot, const std::string& picture, const std::string& shot) {
    robot.press(picture);
    app.runFor(popIn);
    app.shoot(shot);
}

void visitParentsScreens(App& app, Robot& robot) {
    robot.goHome();
    shootAfterPress(app, robot, "setting_button.png", "gate");
    robot.openParentsScreen("setting_button.png");
    app.shoot("settings");
    shootAfterPress(app, robot, "clear_button.png", "settings-clear-stamps");
    robot.press("no_button.png");
    robot.openParentsScreen("check_button.png");
    app.shoot("report-card");
    shootAfterPress(app, robot, "clear_button.png", "report-card-clear");
    robot.press("no_button.png");
    robot.openParentsScreen("info_button.png");
    app.shoot("parents");
}

void visitTitleAndGame(App& app, Robot& robot) {
    robot.goHome();
    // Five turns lead from page 0 to page 5, the last, which has the button for the other apps.
    for (int page = 0; page < 5; ++page)
        robot.press("right_arrow_button.png");
    app.runFor(1);
    app.shoot("title-last-page");
    shootAfterPress(app, robot, "other_app_button.png", "other-app");
    robot.goHome();
    robot.openGame(game_serial_id::AIUEO_GAME);
    app.runFor(3);
    shootAfterPress(app, robot, "home_button.png", "back-to-title");
    robot.goHome();
}

/// Runs one launch and reports what went wrong in it.
int tourLaunch(const AppOptions& options, const std::function<void(App&, Robot&)>& visit) {
    App app(options);
    Robot robot(app);
    // The catch lies within the life of `app`, so the picture shows where the robot got stuck, and
    // errors logged before that are still printed and counted.
    try {
        visit(app, robot);
    } catch (const Stuck& stuck) {
        app.errors.push_back(stuck.what());
        app.shoot("stuck");
    }
    for (const auto& error : app.errors)
        std::fprintf(stderr, "%s\n", error.c_str());
    return static_cast<int>(app.errors.size());
}

} // namespace

int runTour(const AppOptions& options) {
    int failures = tourLaunch(afterLaunches(options, 2), [](App& app, Robot& robot) {
        app.runUntil([&] { return app.findPicture("setting_suggest_dialog_background.png"); }, 20);
        app.runFor(popIn);
        app.shoot("setting-tip");
        robot.play(game_serial_id::AIUEO_GAME, 2); // so that the report card has something to show
        visitParentsScreens(app, robot);
        visitTitleAndGame(app, robot);
    });
    failures += tourLaunch(afterLaunches(options, 4), [](App& app, Robot&) {
        app.runUntil([&] { return app.findPicture("review_now_button.png"); }, 20);
        app.runFor(popIn);
        app.shoot("rating-request");
    });
    std::printf("failures=%d\n", failures);
    return failures == 0 ? 0 : 1;
}
