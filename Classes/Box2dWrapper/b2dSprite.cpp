/*
 * Keeps the definitions of a sprite's body and fixture until a world node supplies the body. A
 * factory sets the picture and calls `initBody`; later `b2WorldNode::addChildBody` makes the body
 * and hands it to `setBody`, which sizes and creates the fixture. From then on the setters turn
 * points into metres by the world node's ratio.
 */
#include "Box2dWrapper/b2dSprite.h"

#include "Box2dWrapper/b2dWorldNode.h"

b2Sprite* b2Sprite::create(const std::string& file, b2BodyType type, float friction, float restitution) {
    auto* sprite = make<b2Sprite>();
    return sprite->setPicture(file) && sprite->initBody(type, friction, restitution, Shape::BOX) ? sprite : nullptr;
}

b2Sprite* b2Sprite::create(const std::string& file, const Rect& part, b2BodyType type, float friction,
                           float restitution) {
    b2Sprite* sprite = create(file, type, friction, restitution);
    // The box is measured only in `setBody`, so it gets the size of `part` although the whole
    // picture was set first.
    return sprite && sprite->setPicture(file, part) ? sprite : nullptr;
}

bool b2Sprite::initBody(b2BodyType type, float friction, float restitution, Shape newShape) {
    bodyDef.type = type;
    bodyDef.allowSleep = bodyDef.awake = true;
    shape = newShape;
    if (shape == Shape::BOX)
        fixtureDef.shape = &polygonShape;
    else if (shape == Shape::CIRCLE)
        fixtureDef.shape = &circleShape;
    else
        logFailure();
    fixtureDef.friction = friction;
    fixtureDef.restitution = restitution;
    // With density 1, the mass in kilograms equals the shape's area in square metres.
    fixtureDef.density = 1;
    return true;
}

void b2Sprite::setBody(b2Body* newBody, b2WorldNode* node) {
    body = newBody;
    // `b2WorldNode::update` finds the sprite of a moving body through this pointer.
    body->GetUserData().pointer = reinterpret_cast<std::uintptr_t>(this);
    if (!worldNode)
        worldNode = node;
    if (shape != Shape::BOX && shape != Shape::CIRCLE)
        logFailure();

    // By the shape that the fixture will really use, since Box2D cannot weigh one that has no size.
    const Vec2 halfExtents = getContentSize().center() / worldNode->getPTM();
    // A circle goes by the width alone: a picture of 64 by 32 points at 32 points per metre gets a
    // radius of 1.
    if (fixtureDef.shape == &circleShape)
        circleShape.m_radius = halfExtents.x;
    else if (polygonShape.m_count == 0)
        polygonShape.SetAsBox(halfExtents.x, halfExtents.y);
    fixture = body->CreateFixture(&fixtureDef);
}

void b2Sprite::leaveWorld(const b2WorldNode& node) {
    // Either link is enough to let go: the node stored here, or a body that lives in that node's
    // world.
    if (worldNode != &node && (!body || body->GetWorld() != node.getb2World()))
        return;
    body = nullptr;
    fixture = nullptr;
    worldNode = nullptr;
}

void b2Sprite::setPosition(float x, float y) {
    setSpritePosition(x, y);
    setB2BodyPosition(x, y);
}

void b2Sprite::setRotation(float degrees) {
    Sprite::setRotation(degrees);
    setB2BodyRotation(degrees);
}

void b2Sprite::setB2BodyPosition(float x, float y) {
    if (body)
        body->SetTransform({x / worldNode->getPTM(), y / worldNode->getPTM()}, body->GetAngle());
}

void b2Sprite::setB2BodyRotation(float degrees) {
    // Box2D counts radians counterclockwise, hence the sign: 90 degrees become -pi / 2.
    if (body)
        body->SetTransform(body->GetPosition(), -glm::radians(degrees));
}

void b2Sprite::setCollisionCategoryAndMask(std::uint16_t category, std::uint16_t mask) {
    fixtureDef.filter.categoryBits = category;
    fixtureDef.filter.maskBits = mask;
}

void b2Sprite::updateCollisionCategoryAndMask(std::uint16_t category, std::uint16_t mask) {
    for (b2Fixture* each = body ? body->GetFixtureList() : nullptr; each; each = each->GetNext()) {
        // Changing a copy of the present filter keeps its group index.
        b2Filter filter = each->GetFilterData();
        filter.categoryBits = category;
        filter.maskBits = mask;
        each->SetFilterData(filter);
    }
}
