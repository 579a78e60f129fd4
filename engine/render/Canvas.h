#pragma once

#include "engine/core/Geometry.h"
#include "engine/render/Texture.h"

#include <functional>
#include <vector>

namespace engine {

/// A part of a texture in fractions of its size, measured from its top left. Swapped edges mirror it.
struct TextureArea {
    float left = 0, top = 0, right = 1, bottom = 1;

    /// `pixels` is measured from the top left of a texture of `textureSize`.
    static TextureArea ofPixels(const Rect& pixels, Size textureSize);
};

enum class Blend { COVER, ADD };

/// What one frame shows, as a list of quads for a renderer. Whatever lies outside the window is left out.
class Canvas {
public:
    struct Quad {
        Corners corners;
        TextureArea area;
        Color4F color;    ///< premultiplied
        Texture* texture; ///< null for plain colour
        float globalZ;
    };
    /// The quads from `begin` up to `end`, shifted by `offset` and cut to the window shifted likewise.
    struct Pass {
        std::size_t begin, end;
        Vec2 offset;
    };

    void clear(Size newWindowSize);
    /// Adds a pass of what `paint` draws, sorted stably by global z.
    void addPass(Vec2 offset, float opacity, const std::function<void()>& paint);

    void setGlobalZ(float z) { globalZ = z; }
    void draw(Texture* texture, const Corners& corners, const TextureArea& area, Color4F color,
              Blend blend = Blend::COVER);
    void fill(const Corners& corners, Color4F color) { draw(nullptr, corners, {}, color); }

    Size getWindowSize() const { return windowSize; }
    const std::vector<Quad>& getQuads() const { return quads; }
    const std::vector<Pass>& getPasses() const { return passes; }

private:
    Size windowSize;
    float globalZ = 0;
    float passOpacity = 1;
    std::vector<Quad> quads;
    std::vector<Pass> passes;
};

} // namespace engine
