#pragma once

#include "services/Common.h"

/// What the game adds to the engine's director.
class CustomDirector {
public:
    CustomDirector() = delete;

    /// Pops the running scene and brings the one below back through a `TransitionType`. Ends the app if none is left.
    template <class TransitionType>
    static void popSceneWithTransition(float seconds) {
        Director::getInstance()->popScene(TransitionType::create(seconds));
    }
};
