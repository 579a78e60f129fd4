#pragma once

#include "Box2dWrapper/GameVars.h"
#include "Box2dWrapper/b2dSprite.h"

/// A node that owns a Box2D world and moves the sprites of its bodies. The world stands still until the node's owner
/// calls `scheduleUpdate`.
class b2WorldNode : public Node {
public:
    static b2WorldNode* create(float heightInMetres = GameVars::metersHeight) {
        return create(GameVars::gravityX, GameVars::gravityY, heightInMetres);
    }
    static b2WorldNode* create(float gravityX, float gravityY, float heightInMetres = GameVars::metersHeight) {
        return make<b2WorldNode>(gravityX, gravityY, heightInMetres);
    }
    /// `heightInMetres` is what the window's height stands for.
    bool init(float gravityX, float gravityY, float heightInMetres);
    ~b2WorldNode() override;

    b2World* getb2World() const { return world.get(); }
    /// Points per metre.
    const float& getPTM() const { return ptm; }

    using Node::addChild;
    /// Unlike the form without a name, this one takes only a `b2Sprite`, and gives it its body.
    void addChild(Node* node, int localZOrder, const std::string& name) override;
    /// Makes the body of a `b2Sprite`. False for anything else.
    bool addChildBody(Node* node);

    /// The sprite of such a body follows it. Remove a body here before destroying it.
    void addDynamicChild(b2Body* body) { dynamicBodies.push_back(body); }
    void removeDynamicChild(b2Body* body);

    void update(float seconds) override;

private:
    std::unique_ptr<b2World> world;
    std::vector<b2Body*> dynamicBodies;
    std::vector<Retained<b2Sprite>> spritesWithBodies; ///< a body points at its sprite, even once that is no child
    float ptm = 1;
    int velocityIterations = 3, positionIterations = 3;
};
