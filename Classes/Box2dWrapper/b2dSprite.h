#pragma once

#include "services/Common.h"

#include <box2d/box2d.h>

class b2WorldNode;

/// A sprite with a rigid body, which it gets when it is added to a `b2WorldNode`. The body starts where its
/// definition says, not where the sprite is. Places are points and angles clockwise degrees, as for any node.
class b2Sprite : public Sprite {
public:
    enum class Shape { BOX, CIRCLE };

    /// A box of the picture's size, or of the size of its `part`. Null when the picture cannot be used.
    static b2Sprite* create(const std::string& file, b2BodyType type, float friction, float restitution);
    static b2Sprite* create(const std::string& file, const Rect& part, b2BodyType type, float friction,
                            float restitution);
    b2Sprite() { fixtureDef.shape = &polygonShape; }

    /// Describes the body to be made. Always true.
    bool initBody(b2BodyType type, float friction, float restitution, Shape newShape);
    b2BodyDef* getBodyDef() { return &bodyDef; }
    /// A polygon set before the body is made takes the place of the box.
    b2PolygonShape* getPolygonShape() { return &polygonShape; }

    /// Takes `newBody`, which its world owns, and gives it a fixture of the sprite's size.
    virtual void setBody(b2Body* newBody, b2WorldNode* node);
    /// Null before the sprite is in a world, and after that world has gone.
    b2Body* getBody() const { return body; }
    b2WorldNode* getWorldNode() const { return worldNode; }
    void setWorldNode(b2WorldNode* node) { worldNode = node; }
    /// For a world node that is about to be destroyed.
    void leaveWorld(const b2WorldNode& node);

    /// These move both the sprite and its body.
    void setPosition(float x, float y) override;
    void setRotation(float degrees) override;
    /// These move the sprite alone.
    void setPosition(Vec2 point) override { Sprite::setPosition(point); }
    void setSpritePosition(float x, float y) { setPosition(Vec2(x, y)); }
    /// These move the body alone, if there is one.
    void setB2BodyPosition(float x, float y);
    void setB2BodyRotation(float degrees);

    /// For the fixtures made from now on.
    void setCollisionCategoryAndMask(std::uint16_t category, std::uint16_t mask);
    /// For the fixtures that the body has already.
    void updateCollisionCategoryAndMask(std::uint16_t category, std::uint16_t mask);

private:
    Shape shape = Shape::BOX;
    b2Body* body = nullptr;
    b2BodyDef bodyDef;
    b2Fixture* fixture = nullptr;
    b2FixtureDef fixtureDef;
    b2PolygonShape polygonShape;
    b2CircleShape circleShape;
    b2WorldNode* worldNode = nullptr;
};
