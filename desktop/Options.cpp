/*
 * Turns the command line into Options in one pass: defaults are worked out first, the parser
 * overwrites them in place, and the screen text is converted to a view last, with bad input of
 * either sort leaving as a runtime_error.
 */
#include "desktop/Options.h"

#include "engine/host/ScreenOption.h"

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>

#include <cstdlib>
#include <iostream>

namespace desktop {
namespace {

constexpr const char* defaultScreen = "1920x1080@5.5";

std::filesystem::path userDataFolder() {
    // An empty XDG_DATA_HOME counts as unset.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
        return data;
    const char* home = std::getenv("HOME");
    // Without HOME the folder becomes ./.local/share, relative to the working directory.
    return std::filesystem::path(home ? home : ".") / ".local/share";
}

} // namespace

std::optional<Options> parseOptions(int argc, const char* const* argv) {
    std::string screen = defaultScreen, dataFolder = userDataFolder() / "pemoro";
    bool opensWordCoaster = false;
    CLI::App parser("Pemoro teaches small children the English alphabet.", "pemoro");
    parser.add_option("--screen", screen, "The phone or tablet to stand in for (" + screen + ")")
        ->type_name("WIDTHxHEIGHT@INCHES");
    parser.add_option("--data", dataFolder, "Where settings and stamps are kept (" + dataFolder + ")")
        ->type_name("DIR");
    parser.add_flag("--word-coaster", opensWordCoaster, "Open the Word Coaster, which has no button on the title");
    try {
        parser.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        // CallForHelp is itself a ParseError, so its handler has to come first, or --help would
        // end as an error.
        std::cout << parser.help();
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        throw std::runtime_error(std::string(error.what()) + " (see --help)");
    }
    const auto view = engine::parseScreen(screen);
    if (!view)
        throw std::runtime_error("--screen needs a landscape screen such as " + std::string(defaultScreen) +
                                 ", not \"" + screen + "\"");
    return Options{*view, dataFolder, opensWordCoaster};
}

} // namespace desktop
