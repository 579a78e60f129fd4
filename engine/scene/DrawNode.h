#pragma once

#include "engine/scene/Node.h"

#include <span>

namespace engine {

/// Shows plain lines and polygons, given in its own space, until it is cleared.
class DrawNode : public Node {
public:
    static DrawNode* create() { return make<DrawNode>(); }

    void drawLine(Vec2 from, Vec2 to, Color4F color, float width = 2);
    /// The polygon must be convex.
    void fillPolygon(std::span<const Vec2> points, Color4F color);
    void clear() { shapes.clear(); }
    bool isEmpty() const { return shapes.empty(); }

protected:
    void draw(Canvas& canvas, const Transform& nodeToWorld) override;

private:
    struct Shape {
        Corners corners;
        Color4F color;
    };

    std::vector<Shape> shapes;
};

} // namespace engine
