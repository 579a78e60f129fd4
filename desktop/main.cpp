#include "app/GameApplication.h"
#include "desktop/MainLoop.h"
#include "desktop/Options.h"
#include "services/AppInfo.h"

#include <SDL_hints.h>

#include <cstdio>
#include <cstdlib>

namespace {

std::filesystem::path findAssetFolder() {
    const auto folder = std::filesystem::read_symlink("/proc/self/exe").replace_filename("assets");
    if (!std::filesystem::is_directory(folder))
        throw std::runtime_error("no asset folder at " + folder.string() + "; build it with ./run or assets/bake.py");
    return folder;
}

void play(const desktop::Options& options) {
    Files::getInstance()->setAssetFolder(findAssetFolder());
    GameApplication application;
    application.setOpensWordCoaster(options.opensWordCoaster);
    application.initGLContextAttrs();
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1"); // the click that wakes the window pops a balloon too
    const Window::VideoSystem display(Window::Kind::DESKTOP);
    Director::getInstance()->setView(options.screen);
    Store::getInstance()->open(options.dataFolder);
    if (!application.launch())
        throw std::runtime_error("the game did not launch");

    // After the launch, so that the first pictures decode on other cores while the GL driver loads.
    Window window(APP_TITLE, options.screen.frameSize, Window::Kind::DESKTOP);
    desktop::MainLoop(application, window).run();

    Store::getInstance()->commit(); // a touch may have come after the last frame
    Store::getInstance()->close();
    Audio::getInstance()->closeDevice();
    Director::getInstance()->reset();
}

} // namespace

int main(int argc, char** argv) {
    try {
        if (const auto options = desktop::parseOptions(argc, argv))
            play(*options);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "pemoro: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
