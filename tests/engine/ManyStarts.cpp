// Starts the way the game does, a thousand times, each start a new process: the video system comes up, pictures
// decode on several threads at once, then the sound device opens and plays a voice. A library that sets itself up on
// first use, from two threads at the same moment, can spoil that for the rest of the process; one start in many then
// loses every voice. Exits with 1 when any start did.
//
// usage: many_starts ASSET_FOLDER [STARTS]

#include "engine/audio/Audio.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/host/Window.h"
#include "engine/render/Image.h"

#include <SDL.h>

#include <barrier>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace {

const char* const pictures[] = {"images/common/balloon_mini_normal_base.png",
                                "images/common/balloon_mini_normal_shade.png", "images/common/balloon_heart_base.png",
                                "images/common/balloon_cloud_base.png"};
const char* const voice = "sounds/ogg/letter_voices/B.ogg"; // mono, as every voice is

/// One start, in a process of its own: 0 when the voice loaded, 1 when anything complained.
int startOnce(const std::filesystem::path& assets) {
    using namespace engine;
    bool isHeard = true;
    setLogSink([&](const LogLine& line) {
        if (line.priority != LogPriority::DEBUG) {
            std::fprintf(stderr, "%s: %s\n", line.tag.c_str(), line.text.c_str());
            isHeard = false;
        }
    });
    Files::getInstance()->setAssetFolder(assets);
    SDL_setenv("SDL_AUDIODRIVER", "dummy", true);
    const Window::VideoSystem video(Window::Kind::OFFSCREEN);
    {
        std::barrier atOnce(std::ssize(pictures));
        std::vector<std::jthread> decoders;
        for (const char* picture : pictures)
            decoders.emplace_back([&, picture] {
                atOnce.arrive_and_wait();
                Image::loadPng(assets / picture);
            });
    }
    Audio::getInstance()->openDevice();
    Audio::getInstance()->preloadEffect(voice);
    Audio::getInstance()->closeDevice();
    return isHeard ? 0 : 1;
}

/// Runs the starts a few at a time. Nothing here touches SDL, so each child finds it as a new process would.
int countSilentStarts(const std::filesystem::path& assets, int starts) {
    const int atATime = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    int silent = 0, running = 0;
    for (int started = 0; started < starts || running > 0;) {
        if (started < starts && running < atATime) {
            const pid_t child = fork();
            if (child == 0)
                _exit(startOnce(assets));
            ++started;
            running += child > 0;
            silent += child < 0;
            continue;
        }
        int status = 0;
        if (wait(&status) < 0)
            break;
        --running;
        silent += !WIFEXITED(status) || WEXITSTATUS(status) != 0;
    }
    return silent;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s ASSET_FOLDER [STARTS]\n", argv[0]);
        return 2;
    }
    const int starts = argc > 2 ? std::stoi(argv[2]) : 1000;
    const int silent = countSilentStarts(argv[1], starts);
    std::printf("%d of %d starts lost their voice\n", silent, starts);
    return silent == 0 ? 0 : 1;
}
