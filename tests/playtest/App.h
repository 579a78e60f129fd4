#pragma once

#include "app/GameApplication.h"
#include "engine/host/Window.h"
#include "support/Stage.h"

struct AppOptions {
    std::string screen = "1920x1080@5.5";
    unsigned seed = 1;
    bool isLowercase = false;
    /// Launches into Word Coaster, to which no touch leads.
    bool opensWordCoaster = false;
    /// Where the store is kept. Empty for one in memory.
    std::string dataFolder{};
    /// Where `shoot` puts its pictures. Empty for none.
    std::string shotFolder{};
    /// Runs before the launch, to put things into the store.
    std::function<void()> prepare{};
};

/// Phones and tablets from the widest window to the narrowest: the layouts must hold on all of them.
inline constexpr const char* screensToCover[] = {"2400x1080@6.7", "2340x1080@6.1", "1920x1080@5.5", "1920x1200@10.1",
                                                 "2048x1536@9.7"};

/// The real application with the real assets, launched on the stepped clock. The same options and the same touches
/// give the same run.
class App : public Stage {
public:
    explicit App(const AppOptions& options = {});
    ~App() override;

    void step(double seconds = frameSeconds) override;
    /// Saves a screenshot as a numbered file, if there is a folder for it.
    void shoot(const std::string& name);
    /// As `shoot`, `seconds` from now, and only the first time that `name` is asked for.
    void shootOnce(const std::string& name, double seconds = 0.7);

    /// The offscreen window, opened at first use.
    engine::Window& getWindow();
    /// The layer of the scene on screen, if it is a T. Null while the scene is changing.
    template <class T>
    T* getScreen() const {
        const engine::Scene* scene = director->getRunningScene();
        return scene && !director->isChangingScene() ? dynamic_cast<T*>(scene->getChildren().front().get()) : nullptr;
    }

    const AppOptions options;
    GameApplication application;
    /// Called after every frame.
    std::function<void()> onFrame;

private:
    void dropExpectedFailures(std::size_t firstNewSound);

    std::optional<engine::Window> window;
    std::multimap<double, std::string> shotsDue;
    std::set<std::string> shotNames;
    int numShots = 0;
};
