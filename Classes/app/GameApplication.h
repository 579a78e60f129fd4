#pragma once

#include "services/Common.h"

/// What the host calls at launch, and when the app is left and returned to.
class GameApplication : public Application {
public:
    void initGLContextAttrs() override;
    /// Sets up the screen and the settings, and runs the company logo. Always true.
    /// Hosts come through `launch()`, which saves what is written here all or nothing.
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

    /// Before the launch: starts with Word Coaster, which has no button, above the title and in place of the logo.
    void setOpensWordCoaster(bool opens) { opensWordCoaster = opens; }

private:
    bool opensWordCoaster = false;
};
