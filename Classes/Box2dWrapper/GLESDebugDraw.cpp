/*
 * Draws the shapes that Box2D reports on one draw node, turning metres into points on the way.
 * Circles become polygons, outlines are split into segments, and solid shapes get a fill and an
 * outline. Nothing here clears the node, so shapes pile up until its owner does.
 */
#include "Box2dWrapper/GLESDebugDraw.h"

namespace {

constexpr int circleSegments = 16;
constexpr float axisMetres = 0.4f;

Color4F withAlpha(const b2Color& color, float alpha) { return {color.r, color.g, color.b, alpha}; }

std::array<b2Vec2, circleSegments> circleVertices(const b2Vec2& center, float radius) {
    std::array<b2Vec2, circleSegments> vertices;
    // Steps of 22.5 degrees: index 4 gives pi / 2, the vertex straight above the centre.
    for (int index = 0; index < circleSegments; ++index)
        vertices[index] = center + radius * b2Rot(2 * b2_pi * index / circleSegments).GetXAxis();
    return vertices;
}

} // namespace

void GLESDebugDraw::fill(const b2Vec2* vertices, int32 count, Color4F color) {
    std::vector<Vec2> points;
    for (const b2Vec2& vertex : std::span(vertices, count))
        points.push_back(toPoints(vertex));
    node->fillPolygon(points, color);
}

void GLESDebugDraw::DrawPolygon(const b2Vec2* vertices, int32 count, const b2Color& color) {
    // The remainder closes the outline: of 4 vertices, the last edge runs from 3 to (3 + 1) % 4 =
    // 0. A count of 0 draws nothing.
    for (int index = 0; index < count; ++index)
        DrawSegment(vertices[index], vertices[(index + 1) % count], color);
}

void GLESDebugDraw::DrawFlatPolygon(const b2Vec2* vertices, int32 count, const b2Color& color) {
    fill(vertices, count, withAlpha(color, 1));
}

void GLESDebugDraw::DrawSolidPolygon(const b2Vec2* vertices, int32 count, const b2Color& color) {
    // The fill goes first so that the outline lies over it.
    fill(vertices, count, withAlpha(color, 0.5f));
    DrawPolygon(vertices, count, color);
}

void GLESDebugDraw::DrawCircle(const b2Vec2& center, float radius, const b2Color& color) {
    DrawPolygon(circleVertices(center, radius).data(), circleSegments, color);
}

// The axis is ignored, so the circle does not show how its body is turned.
void GLESDebugDraw::DrawSolidCircle(const b2Vec2& center, float radius, const b2Vec2&, const b2Color& color) {
    DrawSolidPolygon(circleVertices(center, radius).data(), circleSegments, color);
}

void GLESDebugDraw::DrawSegment(const b2Vec2& from, const b2Vec2& to, const b2Color& color) {
    node->drawLine(toPoints(from), toPoints(to), withAlpha(color, 1));
}

void GLESDebugDraw::DrawTransform(const b2Transform& transform) {
    DrawSegment(transform.p, transform.p + axisMetres * transform.q.GetXAxis(), b2Color(1, 0, 0));
    DrawSegment(transform.p, transform.p + axisMetres * transform.q.GetYAxis(), b2Color(0, 1, 0));
}

void GLESDebugDraw::DrawPoint(const b2Vec2& point, float size, const b2Color& color) {
    const Rect square{toPoints(point) - size / 2, {size, size}};
    node->fillPolygon(transformRect(Transform(1), square), withAlpha(color, 1));
}

void GLESDebugDraw::DrawAABB(const b2AABB* box, const b2Color& color) {
    const b2Vec2 low = box->lowerBound, high = box->upperBound;
    // The corners go round the box; in another order the edges would cross it.
    const b2Vec2 corners[] = {low, {high.x, low.y}, high, {low.x, high.y}};
    DrawPolygon(corners, std::size(corners), color);
}
