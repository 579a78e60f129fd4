/*
 * Steps a Box2D world and then copies the places and angles of the listed bodies that are awake to
 * their sprites. `init` must come first, since it makes the world in which `addChildBody` creates
 * bodies.
 */
#include "Box2dWrapper/b2dWorldNode.h"

#include <algorithm>

bool b2WorldNode::init(float gravityX, float gravityY, float heightInMetres) {
    // A window 640 points high that stands for 10 metres gives 64 points per metre.
    ptm = Director::getInstance()->getWinSize().height / heightInMetres;
    world = std::make_unique<b2World>(b2Vec2(gravityX, gravityY));
    return Node::init();
}

b2WorldNode::~b2WorldNode() {
    // Sprites retained elsewhere outlive this node, so they must drop their body pointers before
    // the world is destroyed.
    for (b2Sprite* sprite : spritesWithBodies)
        sprite->leaveWorld(*this);
}

void b2WorldNode::addChild(Node* node, int localZOrder, const std::string& name) {
    if (addChildBody(node))
        Node::addChild(node, localZOrder, name);
}

bool b2WorldNode::addChildBody(Node* node) {
    auto* sprite = dynamic_cast<b2Sprite*>(node);
    if (!sprite)
        return false;
    b2Body* body = world->CreateBody(sprite->getBodyDef());
    sprite->setBody(body, this);
    spritesWithBodies.emplace_back(sprite);
    // Kinematic bodies move too, so only static ones are left out.
    if (body->GetType() != b2_staticBody)
        addDynamicChild(body);
    return true;
}

void b2WorldNode::removeDynamicChild(b2Body* body) {
    if (const auto found = std::ranges::find(dynamicBodies, body); found != dynamicBodies.end())
        dynamicBodies.erase(found);
}

void b2WorldNode::update(float seconds) {
    world->Step(seconds, velocityIterations, positionIterations);
    for (b2Body* body : dynamicBodies) {
        auto* sprite = reinterpret_cast<b2Sprite*>(body->GetUserData().pointer);
        if (!sprite || !body->IsAwake())
            continue;
        // Setting the rotation writes it back to the body, which is not free.
        if (const float degrees = -glm::degrees(body->GetAngle()); degrees != sprite->getRotation())
            sprite->setRotation(degrees);
        // This overload moves the sprite alone, so the place is not written back to the body.
        sprite->setPosition(Vec2(body->GetPosition().x, body->GetPosition().y) * ptm);
    }
}
