#pragma once

#include "services/Common.h"

/// Rocks a node to the left and to the right for ever, taking `seconds` each way.
inline Action* rockForever(float seconds, float degrees) {
    return repeatForever(sequence(rotateTo(seconds, -degrees), rotateTo(seconds, degrees)));
}

/// Eases a node away by `distance` and back again for ever, taking `seconds` each way.
inline Action* driftForever(float seconds, Vec2 distance, float rate = 2) {
    return repeatForever(
        sequence(easeInOut(moveBy(seconds, distance), rate), easeInOut(moveBy(seconds, -distance), rate)));
}
