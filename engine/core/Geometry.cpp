/*
 * Builds 2D transforms and applies them to rectangles. The result is four corners rather than a
 * rectangle, because a turned one no longer lies along the axes; `boundsOf` gives the upright box
 * around them.
 */
#include "engine/core/Geometry.h"

#include <cmath>

namespace engine {

Transform makeTransform(Vec2 position, float degrees, Vec2 scale) {
    const float angle = glm::radians(-degrees);
    const float cosine = std::cos(angle), sine = std::sin(angle);
    // GLM fills matrices column by column. At 90 degrees and scale 1 the first column is (0, -1),
    // so a point on the right turns to the bottom.
    return {cosine * scale.x, sine * scale.x, 0, -sine * scale.y, cosine * scale.y, 0, position.x, position.y, 1};
}

Corners transformRect(const Transform& transform, const Rect& rect) {
    const Vec2 origin = transformPoint(transform, rect.origin);
    const Vec2 across = Vec2(transform[0]) * rect.size.width, up = Vec2(transform[1]) * rect.size.height;
    return {origin, origin + across, origin + across + up, origin + up};
}

Rect boundsOf(const Corners& corners) {
    const Vec2 low = glm::min(glm::min(corners[0], corners[1]), glm::min(corners[2], corners[3]));
    const Vec2 high = glm::max(glm::max(corners[0], corners[1]), glm::max(corners[2], corners[3]));
    return {low, {high.x - low.x, high.y - low.y}};
}

} // namespace engine
