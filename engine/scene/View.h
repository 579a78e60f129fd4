#pragma once

#include "engine/core/Geometry.h"

#include <string>

namespace engine {

/// Bits per channel of every GL context to be made.
struct GLContextAttrs {
    int redBits = 8, greenBits = 8, blueBits = 8, alphaBits = 0, depthBits = 0, stencilBits = 0;
    int multisamplingCount = 0;

    bool operator==(const GLContextAttrs&) const = default;
};

/// The device's screen, as the host describes it.
struct View {
    std::string title;
    Size frameSize{1920, 1080}; ///< in pixels
    int dpi = 400;

    static inline GLContextAttrs contextAttrs;
};

} // namespace engine
