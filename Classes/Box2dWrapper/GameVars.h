#pragma once

#include "services/Common.h"

#include <box2d/box2d.h>

/// The physics defaults. The engine measures in points, Box2D in metres; the PTM ratio is points per metre.
struct GameVars {
    static inline float gravityX = 0, gravityY = -9.8f;
    static inline float metersHeight = 10; ///< of the window
    static inline float PTM_Ratio = 0;     ///< 0 until `initVars`
    static inline float defaultFriction = 1;
    static inline b2BodyType defaultBody = b2_staticBody;
    static inline float defaultRestitution = 0;

    static void initVars() { PTM_Ratio = Director::getInstance()->getWinSize().height / metersHeight; }
};

/// Eases from 0 to 1 as `x` does. Does not clamp.
constexpr float smoothstep(float x) { return x * x * (3 - 2 * x); }
