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
    application.initGLContextAttrs();
    application.launch();
}

App::~App() { director->reset(); }

void App::step(double seconds) {
    Stage::step(seconds);
    while (!shotsDue.empty() && shotsDue.begin()->first <= Clock::now())
        shoot(shotsDue.extract(shotsDue.begin()).mapped());
    if (onFrame)
        onFrame();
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
    const std::string number = std::to_string(1000 + ++numShots).substr(1);
    const std::string path = options.shotFolder + "/" + number + "-" + name + ".png";
    getWindow().render(director->draw());
    if (!getWindow().capture().savePng(path))
        errors.push_back("cannot write " + path);
}

void App::shootOnce(const std::string& name, double seconds) {
    if (!options.shotFolder.empty() && shotNames.insert(name).second)
        shotsDue.emplace(Clock::now() + seconds, name);
}
