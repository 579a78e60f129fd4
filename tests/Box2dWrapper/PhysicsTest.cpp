/*
 * Runs a physics world on a test stage and checks that sprites and bodies agree on shape, place
 * and angle, that either may go first, and that unusable input is refused. Distances are given to
 * sprites in points and to Box2D in metres, so most expected numbers come from multiplying or
 * dividing by 128. The last test draws debug shapes into an offscreen window and reads single
 * pixels back.
 */
#include "Box2dWrapper/GLESDebugDraw.h"
#include "Box2dWrapper/b2dWorldNode.h"
#include "engine/host/Window.h"
#include "support/StageTest.h"

using namespace testing;

namespace {

const std::string picture = "images/common/ui_parts/notify_dialog_background.png";

/// A world of 128 points to the metre.
class PhysicsTest : public StageTest {
protected:
    static b2Sprite* createBox(b2BodyType type, Size size = {128, 64}) {
        return b2Sprite::create(picture, {{}, size}, type, 0.5f, 0);
    }
    b2Sprite* place(b2Sprite* sprite, float x, float y) {
        world->addChild(sprite, 0, "body");
        sprite->setPosition(x, y);
        return sprite;
    }

    b2WorldNode* world = show(b2WorldNode::create(8));
};

} // namespace

TEST_F(PhysicsTest, BodiesFallOntoTheGroundByTheirShapes) {
    b2Sprite* ground = place(createBox(b2_staticBody, {600, 40}), 500, 100);
    b2Sprite* box = place(createBox(b2_dynamicBody), 300, 600);
    b2Sprite* ball = createBox(b2_dynamicBody);
    ball->initBody(b2_dynamicBody, 0.5f, 0, b2Sprite::Shape::CIRCLE);
    b2Sprite* plank = createBox(b2_dynamicBody);
    plank->getPolygonShape()->SetAsBox(0.5f, 0.1f);
    place(ball, 500, 600);
    place(plank, 700, 600);

    runFor(0.5);
    EXPECT_EQ(box->getPosition().y, 600) << "the world does not schedule itself";
    world->scheduleUpdate();
    runFor(3);
    EXPECT_EQ(ground->getPosition(), Vec2(500, 100));
    // The ground is 40 points high around 100, so its top is at 120. Each body's centre rests
    // above that by half its height: 32 for the box, 64 for a circle as wide as the 128 point
    // sprite, and 12.8 for a half height of 0.1 metres.
    EXPECT_NEAR(box->getPosition().y, 120 + 32, 3);
    EXPECT_NEAR(ball->getPosition().y, 120 + 64, 3);
    EXPECT_NEAR(plank->getPosition().y, 120 + 12.8, 3);

    // Moves the sprite without its body. An awake body would pull the sprite back in the next
    // step.
    box->setSpritePosition(0, 0);
    step();
    EXPECT_EQ(box->getPosition(), Vec2(0, 0)) << "a sleeping body leaves its sprite alone";
}

TEST_F(PhysicsTest, SpritesTurnClockwiseInDegreesAndBodiesTheOtherWay) {
    b2Sprite* sprite = place(createBox(b2_kinematicBody), 256, 128);
    b2Body* body = sprite->getBody();
    sprite->setRotation(90);
    // Unlike the call with two numbers in `place`, this one leaves the body where it was, at 256 /
    // 128 = 2 and 128 / 128 = 1 metres. The next update therefore returns the sprite to 256, 128.
    sprite->setPosition(Vec2(0, 0));
    EXPECT_FLOAT_EQ(body->GetAngle(), -b2_pi / 2);
    EXPECT_EQ(body->GetPosition(), b2Vec2(2, 1));

    // Half a turn per second for a quarter of a second adds 45 degrees counterclockwise: the body
    // goes from -90 to -45, which the sprite shows as 45.
    body->SetAngularVelocity(b2_pi);
    world->update(0.25f);
    EXPECT_NEAR(sprite->getRotation(), 45, 0.01);
    EXPECT_EQ(sprite->getPosition(), Vec2(256, 128));
    world->removeDynamicChild(body);
    world->update(0.25f);
    EXPECT_NEAR(sprite->getRotation(), 45, 0.01);
}

TEST_F(PhysicsTest, CollisionMasksApplyToNewAndToExistingFixtures) {
    b2Sprite* ground = createBox(b2_staticBody);
    ground->setCollisionCategoryAndMask(2, 0xFFFF);
    place(ground, 500, 100);
    b2Sprite* box = place(createBox(b2_dynamicBody), 500, 300);
    // Box2D lets two fixtures collide only if each one's mask holds the other's category. The
    // box's mask 1 lacks the ground's category 2, so it falls through, although the ground accepts
    // everything.
    box->updateCollisionCategoryAndMask(1, 1);
    world->scheduleUpdate();
    runFor(2);
    EXPECT_LT(box->getPosition().y, 0);
}

TEST_F(PhysicsTest, SpritesAndWorldsMayGoInEitherOrder) {
    world->scheduleUpdate();
    place(createBox(b2_dynamicBody), 0, 0)->removeFromParent();
    const Retained survivor(place(createBox(b2_dynamicBody), 500, 500));
    runFor(0.1);
    world->removeFromParent();
    step();
    EXPECT_EQ(survivor->getBody(), nullptr);
    // The sprite outlives its world here, so this call has to manage without a body.
    survivor->setPosition(1, 2);
}

TEST_F(PhysicsTest, RefusesWhatItCannotUse) {
    world->addChild(Sprite::create(picture), 0, "plain");
    EXPECT_THAT(world->getChildren(), IsEmpty());
    EXPECT_EQ(b2Sprite::create("missing.png", b2_staticBody, 0, 0), nullptr);
    b2Sprite* sprite = createBox(b2_dynamicBody);
    sprite->initBody(b2_dynamicBody, 0, 0, b2Sprite::Shape{2});
    // The refused shape leaves the earlier box in use: 1 by 0.5 metres at a density of 1 weighs
    // 0.5.
    EXPECT_FLOAT_EQ(place(sprite, 0, 0)->getBody()->GetMass(), 0.5f);
    EXPECT_THAT(takeErrors(),
                ElementsAre(HasSubstr("missing.png"), StartsWith("Classes/Box2dWrapper/b2dSprite function:initBody"),
                            StartsWith("Classes/Box2dWrapper/b2dSprite function:setBody")));
}

TEST_F(PhysicsTest, DebugDrawReachesThePixels) {
    GLESDebugDraw draw(world->getPTM());
    world->addChild(draw.getNode());
    draw.SetFlags(b2Draw::e_shapeBit);
    world->getb2World()->SetDebugDraw(&draw);
    place(createBox(b2_staticBody), 1500, 512)->setVisible(false);
    world->getb2World()->DebugDraw();

    const b2Color blue(0, 0, 1);
    const b2Vec2 triangle[] = {{1, 1}, {2, 1}, {1, 2}};
    const b2AABB box{{7, 1}, {8, 2}};
    draw.DrawFlatPolygon(triangle, 3, blue);
    draw.DrawSolidCircle({4, 2}, 1, {1, 0}, blue);
    draw.DrawCircle({4, 6}, 1, blue);
    draw.DrawAABB(&box, blue);
    draw.DrawPoint({7, 7}, 10, blue);
    draw.DrawTransform({{1, 6}, b2Rot(0)});

    Window window("", director->getWinSize(), Window::Kind::OFFSCREEN);
    window.render(director->draw());
    const Image screen = window.capture();
    // Image rows count from the top, while the points drawn above count from the bottom.
    const auto at = [&](int x, int y) { return screen.at(x, screen.height - 1 - y); };
    const auto full = Gt(200);
    const auto half = AllOf(Gt(120), Lt(135));
    EXPECT_THAT(at(150, 150).b, full) << "flat polygon";
    EXPECT_THAT(at(512, 256).b, half) << "a solid circle's fill";
    // The circle's right edge lies near x = 640. Its outline is made of straight pieces, so either
    // of two close pixels may carry it.
    EXPECT_THAT(std::max(at(639, 266).b, at(637, 266).b), full) << "and its outline";
    EXPECT_EQ(at(512, 768).b, 0) << "a plain circle's middle";
    EXPECT_THAT(at(896, 200).b, full) << "the closing edge of a box";
    EXPECT_THAT(at(899, 899).b, full) << "point";
    // The axes start at 128, 768. Red at 175 but not at 185 puts their length between 47 and 57
    // points.
    EXPECT_THAT(at(175, 768).r, full) << "x axis";
    EXPECT_THAT(at(128, 815).g, full) << "y axis";
    EXPECT_EQ(at(185, 768).r, 0) << "beyond the axis";
    // The hidden sprite's body is 128 points wide around 1500 and so ends at 1564, between the two
    // pixels read here.
    EXPECT_GT(at(1560, 512).g, 80) << "the world's own body";
    EXPECT_EQ(at(1570, 512).g, 0) << "beside it";
}
