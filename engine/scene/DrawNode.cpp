/*
 * Stores lines and polygons as four-cornered shapes in the node's own space and, at each draw,
 * fills transformed copies of them in the current tint.
 */
#include "engine/scene/DrawNode.h"

#include "engine/render/Canvas.h"

namespace engine {

void DrawNode::drawLine(Vec2 from, Vec2 to, Color4F color, float width) {
    // Equal ends have no direction, and normalising a zero vector would give NaN corners.
    if (from == to)
        return;
    const Vec2 along = glm::normalize(to - from);
    const auto addStrip = [&](float stripWidth, float alpha) {
        const Vec2 side = Vec2(-along.y, along.x) * (stripWidth / 2);
        shapes.push_back({{from - side, to - side, to + side, from + side}, {glm::vec3(color), color.a * alpha}});
    };
    // A faint wider strip under a narrower one softens the steps of a slanted edge.
    addStrip(width + 0.8f, 0.4f);
    // The default width of 2 gives strips of 2.8 and 1.5.
    addStrip(width - 0.5f, 1);
}

void DrawNode::fillPolygon(std::span<const Vec2> points, Color4F color) {
    // A fan from the first point: five points give three triangles, each with its last corner
    // doubled to make four.
    for (std::size_t index = 2; index < points.size(); ++index)
        shapes.push_back({{points[0], points[index - 1], points[index], points[index]}, color});
}

void DrawNode::draw(Canvas& canvas, const Transform& nodeToWorld) {
    for (Shape shape : shapes) {
        for (Vec2& corner : shape.corners)
            corner = transformPoint(nodeToWorld, corner);
        canvas.fill(shape.corners, shape.color * getTint());
    }
}

} // namespace engine
