#pragma once

#include <functional>
#include <string>

namespace engine {

enum class Platform { ANDROID_DEVICE, LINUX_DESKTOP, APPLE_DESKTOP, APPLE_MOBILE, OTHER };

/// What a host calls: `initGLContextAttrs` before it makes the context, `launch` once before the first frame, and the
/// background and foreground callbacks as the app is left and returned to.
class Application {
public:
    Application();
    virtual ~Application();
    /// The application made last, or null.
    static Application* getInstance();

    virtual void initGLContextAttrs() {}
    /// Runs `applicationDidFinishLaunching` and saves what it wrote to the store, all or nothing.
    bool launch();
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;

    static Platform getTargetPlatform();

    /// Hands the address to the user's browser, store or mail program.
    static void openUrl(const std::string& url);
    /// Sends the addresses to `opener` instead, until it is set to nothing.
    static void setUrlOpener(std::function<void(const std::string&)> opener);
};

} // namespace engine
