#pragma once

#include <cmath>

/// Curves that map progress from 0 to 1 onto the share of the way covered.
namespace engine::easing {

inline float in(float progress, float rate) { return std::pow(progress, rate); }
inline float out(float progress, float rate) { return std::pow(progress, 1 / rate); }

inline float inOut(float progress, float rate) {
    return progress < 0.5f ? in(2 * progress, rate) / 2 : 1 - in(2 - 2 * progress, rate) / 2;
}

/// Starts at full speed and brakes to a halt.
inline float settle(float progress, float rate) { return 1 - in(1 - progress, rate); }

/// Draws back by a tenth before it goes.
inline float backIn(float progress) {
    constexpr float overshoot = 1.70158f;
    return progress * progress * (progress + overshoot * (progress - 1));
}

inline float backOut(float progress) { return 1 - backIn(1 - progress); }

} // namespace engine::easing
