#pragma once

#include "services/Common.h"

#include <box2d/box2d.h>

/// Box2D's debug draw. Add `getNode()` to the world node, and clear it before each `b2World::DebugDraw`.
class GLESDebugDraw : public b2Draw {
public:
    explicit GLESDebugDraw(float pointsPerMetre = 1) : ratio(pointsPerMetre) {}

    /// Shows what has been drawn.
    DrawNode* getNode() const { return node; }

    void DrawPolygon(const b2Vec2* vertices, int32 count, const b2Color& color) override;
    /// Filled in the full colour, without an outline.
    void DrawFlatPolygon(const b2Vec2* vertices, int32 count, const b2Color& color);
    /// The solid shapes are filled at half alpha and then outlined.
    void DrawSolidPolygon(const b2Vec2* vertices, int32 count, const b2Color& color) override;
    void DrawCircle(const b2Vec2& center, float radius, const b2Color& color) override;
    void DrawSolidCircle(const b2Vec2& center, float radius, const b2Vec2& axis, const b2Color& color) override;
    void DrawSegment(const b2Vec2& from, const b2Vec2& to, const b2Color& color) override;
    void DrawTransform(const b2Transform& transform) override;
    /// `size` is in points.
    void DrawPoint(const b2Vec2& point, float size, const b2Color& color) override;
    void DrawAABB(const b2AABB* box, const b2Color& color);
    /// Draws nothing.
    void DrawString(int /*x*/, int /*y*/, const char* /*format*/, ...) {}

private:
    Vec2 toPoints(const b2Vec2& metres) const { return Vec2(metres.x, metres.y) * ratio; }
    void fill(const b2Vec2* vertices, int32 count, Color4F color);

    float ratio;
    Retained<DrawNode> node = DrawNode::create();
};
