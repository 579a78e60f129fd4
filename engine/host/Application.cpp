/*
 * Keeps track of the current application, runs its launch, and offers two platform services:
 * naming the system and opening addresses. The instance and the opener are globals of this file,
 * shared by all applications.
 */
#include "engine/host/Application.h"

#include "engine/core/Log.h"
#include "engine/store/Store.h"

#include <SDL.h>

#include <map>

namespace engine {
namespace {

Application* instance = nullptr;
std::function<void(const std::string&)> urlOpener;

} // namespace

Application::Application() { instance = this; }

Application::~Application() {
    // An older application that dies after a newer one was made must not clear the newer one's
    // registration.
    if (instance == this)
        instance = nullptr;
}

Application* Application::getInstance() { return instance; }

bool Application::launch() {
    const bool hasLaunched = applicationDidFinishLaunching();
    // Reached even when the launch returns false, but not when it throws, so an exception leaves
    // the writes uncommitted.
    Store::getInstance()->commit();
    return hasLaunched;
}

Platform Application::getTargetPlatform() {
    static const Platform platform = [] {
        const std::map<std::string, Platform> byName{{"Android", Platform::ANDROID_DEVICE},
                                                     {"Linux", Platform::LINUX_DESKTOP},
                                                     {"Mac OS X", Platform::APPLE_DESKTOP},
                                                     {"iOS", Platform::APPLE_MOBILE}};
        // Names that are not in the table count as `OTHER`. The result is worked out once and
        // kept.
        return byName.contains(SDL_GetPlatform()) ? byName.at(SDL_GetPlatform()) : Platform::OTHER;
    }();
    return platform;
}

void Application::openUrl(const std::string& url) {
    // An opener replaces SDL entirely, so no warning is logged on this path.
    if (urlOpener)
        urlOpener(url);
    else if (SDL_OpenURL(url.c_str()) != 0)
        logMessage(LogPriority::WARNING, "host", "cannot open %s (%s)", url.c_str(), SDL_GetError());
}

void Application::setUrlOpener(std::function<void(const std::string&)> opener) { urlOpener = std::move(opener); }

} // namespace engine
