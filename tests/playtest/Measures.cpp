/*
 * Supplies the figures of the bench: elapsed time, percentiles, covered area, memory as Linux
 * reports it under `/proc`, and the start of the real program. The start is timed by running the
 * program as a child process and reading its diagnostic lines through a pipe until one reports the
 * first frame.
 */
#include "playtest/Measures.h"

#include "support/TemporaryFolder.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sys/wait.h>
#include <unistd.h>

using namespace engine;

namespace {

// `field` includes the colon, as in the file. The number after it is in kilobytes. A field that is
// not found gives 0.
double megabytesInStatus(const std::string& field) {
    std::ifstream status("/proc/self/status");
    double kilobytes = 0;
    for (std::string word; status >> word;)
        if (word == field)
            status >> kilobytes;
    return kilobytes / 1024;
}

/// Starts the game without a display. Its diagnostic lines go to the file descriptor `log`.
pid_t startGame(const std::filesystem::path& dataFolder, int log) {
    const auto program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("pemoro");
    const pid_t game = fork();
    if (game != 0)
        return game;
    dup2(log, STDERR_FILENO);
    setenv("SDL_VIDEODRIVER", "offscreen", true);
    setenv("ENGINE_DEBUG_LOG", "1", true);
    execl(program.c_str(), program.c_str(), "--data", dataFolder.c_str(), nullptr);
    // Reached only if the program could not be started. `_exit` keeps the child from running the
    // parent's exit handlers.
    _exit(1);
}

double timeOneStart() {
    const TemporaryFolder data;
    int ends[2];
    if (pipe(ends) != 0)
        throw std::runtime_error("cannot make a pipe");
    std::FILE* log = fdopen(ends[0], "r");
    pid_t game = 0;
    bool hasShownFrame = false;
    const double milliseconds = millisecondsOf([&] {
        game = startGame(data.path, ends[1]);
        // While the parent held this end open, reading would never meet the end of the pipe if the
        // game died early.
        close(ends[1]);
        for (char line[256]; !hasShownFrame && std::fgets(line, sizeof line, log);)
            hasShownFrame = std::strstr(line, "first frame shown");
    });
    // A failed fork gives -1, and `kill` with -1 would signal every process it may.
    if (game > 0) {
        kill(game, SIGKILL);
        waitpid(game, nullptr, 0);
    }
    std::fclose(log);
    if (!hasShownFrame)
        throw std::runtime_error("the game showed no frame");
    return milliseconds;
}

} // namespace

double millisecondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double percentile(std::vector<double> values, int percent) {
    std::ranges::sort(values);
    // The nearest rank, rounded up: the median of three is (150 + 99) / 100 - 1 = 1, the middle
    // one. An empty list makes `at` throw.
    return values.at((values.size() * percent + 99) / 100 - 1);
}

double coveredArea(const Canvas& canvas) {
    const Vec2 window = canvas.getWindowSize().at(1, 1);
    double area = 0;
    for (const auto& quad : canvas.getQuads()) {
        const Rect box = boundsOf(quad.corners);
        const Vec2 shown = glm::min({box.right(), box.top()}, window) - glm::max(box.origin, 0.0f);
        const Vec2 across = quad.corners[1] - quad.corners[0], up = quad.corners[3] - quad.corners[0];
        // The clipped box is too large for a turned quad, and the quad's own area for one that
        // sticks out of the window, so the smaller counts. A square of side 100 turned by 45
        // degrees has a box of about 20000 but counts 10000. Overlapping quads all count, so the
        // sum can exceed one window.
        area += std::min(shown.x * shown.y, std::abs(across.x * up.y - across.y * up.x));
    }
    return area / (window.x * window.y);
}

double residentMegabytes() { return megabytesInStatus("VmRSS:"); }

double peakResidentMegabytes() { return megabytesInStatus("VmHWM:"); }

double firstFrameMilliseconds() { return percentile({timeOneStart(), timeOneStart(), timeOneStart()}, 50); }
