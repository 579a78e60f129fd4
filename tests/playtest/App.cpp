/*
 * Runs the real application on a simulated stage. The constructor applies the options before the
 * launch, so the app starts with its screen, seed and settings in place. After that step() moves
 * time on, drops the one expected error, takes the screenshots that are due and calls onFrame
 * last.
 */
#include "playtest/App.h"

#include "engine/host/ScreenOption.h"
#include "services/RandomGenerator.h"

App::App(const AppOptions& appOptions) : options(appOptions) {
    director->setView(parseScreen(options.screen).value());
    RandomGenerator::getInstance()->setEngine(decltype(RandomGenerator::getInstance()->getEngine())(options.seed));
    if (!options.dataFolder.empty())
        store->open(options.dataFolder);
    if (options.isLowercase)
        store->setBoolForKey(settingKey::lowercaseMode, true);
    if (options.prepare)
        options.prepare();
    application.setOpensWordCoaster(options.opensWordCoaster);
    application.initGLContextAttrs();
    application.launch();
}

App::~App() { director->reset(); }

void App::step(double seconds) {
    // Marks where this step's sounds begin, so that an earlier hiragana word cannot excuse a new
    // error.
    const std::size_t firstNewSound = sounds.size();
    Stage::step(seconds);
    dropExpectedFailures(firstNewSound);
    while (!shotsDue.empty() && shotsDue.begin()->first <= Clock::now())
        shoot(shotsDue.extract(shotsDue.begin()).mapped());
    if (onFrame)
        onFrame();
}

/// The only one: the mascot has no mouth shapes for a hiragana word, and logs that each time it says one.
void App::dropExpectedFailures(std::size_t firstNewSound) {
    const auto isHiraganaWord = [](const std::string& sound) { return sound.find("word_voices/\xE3") != sound.npos; };
    const auto isAboutShapes = [](const std::string& line) { return line.find("function:shapesOfWord") != line.npos; };
    // Removes one line at most, and only if such a word was just said; the same error after
    // another word is kept.
    if (std::any_of(sounds.begin() + firstNewSound, sounds.end(), isHiraganaWord))
        if (const auto line = std::ranges::find_if(errors, isAboutShapes); line != errors.end())
            errors.erase(line);
}

Window& App::getWindow() {
    if (!window)
        window.emplace("playtest", director->getView()->frameSize, Window::Kind::OFFSCREEN);
    return *window;
}

void App::shoot(const std::string& name) {
    if (options.shotFolder.empty())
        return;
    std::filesystem::create_directories(options.shotFolder);
    // Pads to three digits: the seventh shot gives 1007, and without its first digit 007, so files
    // sort in order.
    const std::string number = std::to_string(1000 + ++numShots).substr(1);
    const std::string path = options.shotFolder + "/" + number + "-" + name + ".png";
    getWindow().render(director->draw());
    if (!getWindow().capture().savePng(path))
        errors.push_back("cannot write " + path);
}

void App::shootOnce(const std::string& name, double seconds) {
    // insert() reports whether the name is new, so later requests for it are ignored.
    if (!options.shotFolder.empty() && shotNames.insert(name).second)
        shotsDue.emplace(Clock::now() + seconds, name);
}
