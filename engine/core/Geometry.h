#pragma once

#define GLM_FORCE_CTOR_INIT // a vector that is not given a value is zero
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <array>
#include <cstdint>

namespace engine {

/// In points, y up.
using Vec2 = glm::vec2;
using Transform = glm::mat3;

struct Size {
    float width = 0, height = 0;

    /// The point at the given fractions of the width and the height.
    Vec2 at(float x, float y) const { return {width * x, height * y}; }
    Vec2 center() const { return at(0.5f, 0.5f); }
    bool operator==(const Size&) const = default;
};

struct Rect {
    Vec2 origin;
    Size size;

    float left() const { return origin.x; }
    float bottom() const { return origin.y; }
    float right() const { return origin.x + size.width; }
    float top() const { return origin.y + size.height; }
    Vec2 center() const { return origin + size.center(); }

    /// Edges count as inside.
    bool contains(Vec2 point) const {
        return point.x >= left() && point.x <= right() && point.y >= bottom() && point.y <= top();
    }
    bool intersects(const Rect& other) const {
        return left() <= other.right() && other.left() <= right() && bottom() <= other.top() && other.bottom() <= top();
    }
};

/// Bottom left, bottom right, top right, top left.
using Corners = std::array<Vec2, 4>;

inline Vec2 transformPoint(const Transform& transform, Vec2 point) { return transform * glm::vec3(point, 1); }
/// Scales, then turns clockwise, then moves.
Transform makeTransform(Vec2 position, float degrees, Vec2 scale);
Corners transformRect(const Transform& transform, const Rect& rect);
Rect boundsOf(const Corners& corners);

/// Red, green, blue and alpha from 0 to 1, not premultiplied.
using Color4F = glm::vec4;

struct Color3B {
    std::uint8_t r = 0, g = 0, b = 0;

    Color4F withAlpha(float alpha) const { return {r / 255.0f, g / 255.0f, b / 255.0f, alpha}; }
    bool operator==(const Color3B&) const = default;

    static const Color3B WHITE, BLACK;
};
inline constexpr Color3B Color3B::WHITE{255, 255, 255}, Color3B::BLACK{0, 0, 0};

} // namespace engine
