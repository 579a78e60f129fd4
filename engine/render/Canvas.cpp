/*
 * Gathers a frame's quads in one list and marks ranges of it as passes. A frame starts with clear,
 * whose window size draw needs for leaving out what cannot show; addPass then sets the opacity and
 * z that the draw calls made by its callback pick up.
 */
#include "engine/render/Canvas.h"

#include <algorithm>

namespace engine {

TextureArea TextureArea::ofPixels(const Rect& pixels, Size textureSize) {
    return {pixels.origin.x / textureSize.width, pixels.origin.y / textureSize.height,
            (pixels.origin.x + pixels.size.width) / textureSize.width,
            (pixels.origin.y + pixels.size.height) / textureSize.height};
}

void Canvas::clear(Size newWindowSize) {
    windowSize = newWindowSize;
    quads.clear();
    passes.clear();
}

void Canvas::addPass(Vec2 offset, float opacity, const std::function<void()>& paint) {
    const std::size_t begin = quads.size();
    passOpacity = opacity;
    globalZ = 0;
    paint();
    // Sorts this pass's quads alone, so the ranges of earlier passes stay valid.
    std::ranges::stable_sort(quads.begin() + begin, quads.end(), {}, &Quad::globalZ);
    passes.push_back({begin, quads.size(), offset});
}

void Canvas::draw(Texture* texture, const Corners& corners, const TextureArea& area, Color4F color, Blend blend) {
    const float alpha = std::clamp(color.a, 0.0f, 1.0f) * passOpacity;
    const Rect bounds = boundsOf(corners);
    // The pass's offset plays no part here, because the clip moves by the same offset.
    if (alpha <= 0 || bounds.size.width <= 0 || bounds.size.height <= 0 || !bounds.intersects({{}, windowSize}))
        return;
    // Premultiplied colour without alpha adds its light and covers nothing, so both blends share one batch.
    const Color4F premultiplied(glm::vec3(color) * alpha, blend == Blend::ADD ? 0 : alpha);
    quads.push_back({corners, area, premultiplied, texture, globalZ});
}

} // namespace engine
