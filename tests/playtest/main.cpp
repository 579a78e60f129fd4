/*
 * Reads the command line and runs one of four commands: a whole game, the tour, random touches or
 * the benchmark. Each command's callback runs while the line is parsed and writes its result into
 * main's `exitCode`. The options live in static variables of the functions that add the commands,
 * because the parser fills them after those functions have returned.
 */
#include "engine/host/ScreenOption.h"
#include "playtest/Bench.h"
#include "playtest/Monkey.h"
#include "playtest/Robot.h"
#include "playtest/Tour.h"

#include <CLI/CLI.hpp>

#include <cstdio>

namespace {

// Plays one game to its end and goes home. If the robot gets stuck during the game, the printed
// number of stamps stays 0; if it does so on the way home, the stamps are kept. Either way the
// exit code is 1, because the reason joins the logged errors.
int play(const Player& player, AppOptions options, int mistakes) {
    options.opensWordCoaster = player.game == game_serial_id::COASTER_GAME;
    App app(options);
    Robot robot(app);
    int stamps = 0;
    try {
        stamps = robot.play(player.game, mistakes);
        robot.goHome();
    } catch (const Stuck& stuck) {
        app.errors.push_back(stuck.what());
        app.shoot("stuck");
    }
    for (const auto& error : app.errors)
        std::fprintf(stderr, "seed %u: %s\n", options.seed, error.c_str());
    std::printf("stamps=%d failures=%zu\n", stamps, app.errors.size());
    return app.errors.empty() ? 0 : 1;
}

void addAppOptions(CLI::App& command, AppOptions& options) {
    // The parser takes the returned text as the reason for a refusal, and no text as consent.
    command.add_option("--screen", options.screen, "WIDTHxHEIGHT@INCHES")->check([](const std::string& screen) {
        return parseScreen(screen) ? "" : "not a screen";
    });
    command.add_flag("--lowercase", options.isLowercase);
    command.add_option("--seed", options.seed);
    command.add_option("--shots", options.shotFolder, "Folder for a screenshot of each stage");
}

void addPlayCommand(CLI::App& program, int& exitCode) {
    static AppOptions options;
    static std::string game;
    static int mistakes = 0;
    static std::map<std::string, const Player*> players;
    // The table has to be filled before the command is set up, because the check on the name below
    // is made from it. A name that passes is a key, so the lookup in the callback finds it.
    for (const Player* player : allPlayers())
        players[player->name] = player;

    auto* command = program.add_subcommand("play", "Plays one game from the launch to its end and home again");
    command->add_option("game", game)->required()->check(CLI::IsMember(players));
    addAppOptions(*command, options);
    command->add_option("--mistakes", mistakes);
    command->callback([&] { exitCode = play(*players.at(game), options, mistakes); });
}

void addTourCommand(CLI::App& program, int& exitCode) {
    static AppOptions options;
    auto* command = program.add_subcommand("tour", "Visits every screen and window around the games");
    addAppOptions(*command, options);
    command->callback([&] { exitCode = runTour(options); });
}

void addMonkeyCommand(CLI::App& program, int& exitCode) {
    static int touches = 20000;
    static unsigned seed = 1;
    auto* command = program.add_subcommand("monkey", "Touches at random, and checks that the app stays alive");
    command->add_option("--touches", touches);
    command->add_option("--seed", seed, "Of the first launch; each further launch takes the next");
    command->callback([&] { exitCode = runMonkey(touches, seed); });
}

} // namespace

int main(int argc, char** argv) {
    CLI::App program("Plays Pemoro by touches, on a stepped clock");
    // Exactly one command has to be given, so one callback sets the exit code.
    program.require_subcommand(1);
    int exitCode = 0;
    addPlayCommand(program, exitCode);
    addMonkeyCommand(program, exitCode);
    addTourCommand(program, exitCode);
    program.add_subcommand("bench", "Measures speed and memory")->callback([&] { exitCode = runBench(); });
    // On a bad line or a request for help this returns from main with the parser's own code.
    CLI11_PARSE(program, argc, argv);
    return exitCode;
}
