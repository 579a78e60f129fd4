#pragma once

#include "engine/core/Geometry.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

/// A parsed particle `.plist`. docs/ASSET_FORMATS.md describes each field.
struct ParticleEffect {
    struct Varied {
        float mean = 0, variance = 0;
    };

    /// Cached. Null, after one error line, when the file is missing or malformed.
    static std::shared_ptr<const ParticleEffect> load(const std::string& file);

    std::string textureFile;
    int frames = 1, burst = 0, maxParticles = 0;
    float duration = 0, rate = 0;
    Varied life, angle, speed, startSize, rotation, spin;
    Vec2 spawnSize, gravity;
    float drag = 0, endSize = 0, fadeIn = 0, fadeOut = 0;
    Color4F startColor, endColor;
    std::vector<Color4F> palette;
    bool isAdditive = false;
};

} // namespace engine
