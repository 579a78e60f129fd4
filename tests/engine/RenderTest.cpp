/*
 * Draws small generated pictures and coloured layers into an offscreen window and compares single
 * pixels of the captured frame with expected colours. Tests place nodes in design points, and
 * pixelAt renders the current frame anew on each call, so a change to a node shows at the next
 * check. Other tests look at the list of quads, at a texture's lifetime, or at the conversion from
 * window to canvas points.
 */
#include "EngineTest.h"
#include "engine/host/Window.h"

#include <SDL.h>

namespace {

constexpr Color3B red{255, 0, 0}, green{0, 255, 0}, blue{0, 0, 255};

MATCHER_P(Shows, color, "") {
    *result_listener << int(arg.r) << ", " << int(arg.g) << ", " << int(arg.b);
    // Leaves room for rounding when colours are blended; alpha is not compared.
    return std::abs(arg.r - color.r) <= 3 && std::abs(arg.g - color.g) <= 3 && std::abs(arg.b - color.b) <= 3;
}

struct RenderTest : EngineTest {
    /// Renders the frame, and returns its pixel at a point of the window.
    Image::Pixel pixelAt(Vec2 point) {
        // The capture reads what was rendered last, so the render has to come first. Points count
        // upwards from the bottom and rows downwards from the top: (960, 512) is column 240, row
        // 128. A point at y 0 would fall one row below the picture.
        window.render(director->draw());
        return window.capture().at(point.x / pointsPerPixel, (1024 - point.y) / pointsPerPixel);
    }
    Sprite* addSprite(const std::string& file, float scale) {
        Sprite* sprite = show(Sprite::create(file));
        sprite->setPosition(center);
        sprite->setScale(scale);
        return sprite;
    }

    static constexpr float pointsPerPixel = 4;
    const Vec2 center{960, 512};
    Window window{"", {1920 / pointsPerPixel, 1024 / pointsPerPixel}, Window::Kind::OFFSCREEN};
};

} // namespace

TEST_F(RenderTest, PicturesStandUprightFlipAndTurnClockwise) {
    Image{2, 2, {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {0, 0, 255, 255}}}.savePng(folder.path /
                                                                                                  "a.png");
    Sprite* sprite = addSprite("a.png", 200);
    // Each picture pixel covers 200 points, so the sprite reaches 200 points from its centre. This
    // point is 20 inside the left edge, and 30 further left is already outside.
    const Vec2 topLeft = center + Vec2(-180, 180);
    EXPECT_THAT(pixelAt(topLeft), Shows(red));
    EXPECT_THAT(pixelAt(topLeft - Vec2(30, 0)), Shows(Color3B::BLACK));
    sprite->setFlippedX(true);
    EXPECT_THAT(pixelAt(topLeft), Shows(green));
    // Clockwise, the lower left corner moves to the upper left, which is blue. The other way
    // round, the flipped picture's upper right would come there, which is red.
    sprite->setRotation(90);
    EXPECT_THAT(pixelAt(topLeft), Shows(blue));
}

TEST_F(RenderTest, NodesDrawByGlobalThenLocalZAndInheritNoLooks) {
    Node *parent = show(ColorLayer::create(red, 255)), *child = ColorLayer::create(green, 255);
    // A negative local order puts the child behind its own parent.
    parent->addChild(child, -1);
    EXPECT_THAT(pixelAt(center), Shows(red));
    child->setLocalZOrder(0);
    // If the child took over this opacity, its green would be almost gone.
    parent->setOpacity(10);
    EXPECT_THAT(pixelAt(center), Shows(green));
    show(ColorLayer::create(blue, 128));
    EXPECT_THAT(pixelAt(center), Shows(Color3B{0, 127, 128}));
    parent->setOpacity(255);
    // The global order counts before the tree and is not passed on, so the parent alone rises
    // above both its child and the later blue layer.
    parent->setGlobalZOrder(1);
    EXPECT_THAT(pixelAt(center), Shows(red));
}

TEST_F(RenderTest, PicturesDrawnTogetherKeepTheirOrderWhereTheyOverlap) {
    Image{1, 1, {{255, 0, 0, 255}}}.savePng(folder.path / "red.png");
    Image{1, 1, {{0, 255, 0, 255}}}.savePng(folder.path / "green.png");
    // Red, green, red, green from left to right, each overlapping the next: the order must hold where they overlap,
    // although the two reds, and the two greens, could otherwise be drawn together.
    for (int column = 0; column < 4; ++column) {
        Sprite* square = addSprite(column % 2 ? "green.png" : "red.png", 200);
        square->setPosition(center + Vec2(150 * (column - 1.5f), 0));
    }
    for (int column = 0; column < 3; ++column) {
        // The squares are 200 wide and 150 apart, so neighbours share a strip of 50, whose middle
        // is 75 points right of the left one's centre. The later square must win there: green over
        // the red of column 0.
        const Vec2 sharedPart = center + Vec2(150 * (column - 1.5f) + 75, 0);
        EXPECT_THAT(pixelAt(sharedPart), Shows(column % 2 ? red : green)) << column;
    }
}

TEST_F(RenderTest, PicturesThatShareATextureShowJustThemselvesToTheirEdges) {
    Image{2, 2, {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {0, 0, 255, 255}}}.savePng(folder.path /
                                                                                                  "shared_a.png");
    Image{1, 1, {{255, 255, 255, 255}}}.savePng(folder.path / "shared_b.png");
    // Comes before the sprites that use these pictures. The missing file must give an error
    // without spoiling the sharing for the other two.
    Texture::shareGpuTexture({"shared_a.png", "shared_b.png", "shared_missing.png"});
    Sprite* quarters = addSprite("shared_a.png", 100);
    quarters->setPosition(center - Vec2(300, 0));
    Sprite* white = addSprite("shared_b.png", 200);
    white->setPosition(center + Vec2(300, 0));
    white->setFlippedX(true);
    struct Case {
        Vec2 point;
        Color3B color;
    };
    // The points lie 5 points inside the edges, where a neighbour in the shared texture would
    // bleed in. The flipped white sprite checks that flipping stays within its own part.
    const Case cases[] = {
        {quarters->getPosition() + Vec2(-95, 95), red},         {quarters->getPosition() + Vec2(95, 95), green},
        {quarters->getPosition() + Vec2(-95, -95), blue},       {quarters->getPosition() + Vec2(95, -95), blue},
        {white->getPosition() + Vec2(-95, 95), Color3B::WHITE}, {white->getPosition() + Vec2(95, -95), Color3B::WHITE}};
    for (const auto& [point, color] : cases)
        EXPECT_THAT(pixelAt(point), Shows(color)) << point.x << ", " << point.y;
    EXPECT_THAT(takeErrors(), testing::ElementsAre(testing::HasSubstr("shared_missing.png")));
}

TEST_F(RenderTest, WhatACardHidesIsLeftOutButWhatShowsAroundItIsNot) {
    Image{1, 1, {{255, 0, 0, 255}}}.savePng(folder.path / "ground.png");
    // A blue card whose corners are clear, big enough to hide what lies under its middle.
    Image card{300, 300, std::vector<Image::Pixel>(300 * 300, {0, 0, 255, 255})};
    // Clears a square of 10 pixels in each corner: a pixel counts when it is near a side edge and
    // near the top or bottom as well.
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 300; ++x)
            if (std::min(x, 299 - x) < 10 && std::min(y, 299 - y) < 10)
                card.pixels[y * 300 + x] = {0, 0, 0, 0};
    card.savePng(folder.path / "card.png");
    addSprite("ground.png", 2000);
    Sprite* cardSprite = addSprite("card.png", 2);
    // The card is drawn 600 points wide, so its clear corners measure 20. The first point is 5
    // inside the card's edges and thus in a clear corner; the last is 20 outside the card.
    const Vec2 corner = center + Vec2(-295, 295), middle = center, beside = center + Vec2(-320, 0);
    for (const bool isFlipped : {false, true}) {
        cardSprite->setFlippedX(isFlipped);
        EXPECT_THAT(pixelAt(corner), Shows(red));
        EXPECT_THAT(pixelAt(middle), Shows(blue));
        EXPECT_THAT(pixelAt(beside), Shows(red));
    }
    // A half transparent card hides nothing, so the ground must be drawn again and mix with it.
    cardSprite->setOpacity(128);
    EXPECT_THAT(pixelAt(middle), Shows(Color3B{127, 0, 128}));
}

TEST_F(RenderTest, AScaledPictureHasNoDarkFringe) {
    Image{2, 1, {{255, 255, 255, 255}, {0, 0, 0, 0}}}.savePng(folder.path / "edge.png");
    show(ColorLayer::create(Color3B::WHITE, 255));
    addSprite("edge.png", 200);
    // The centre lies between the white pixel and the clear one, whose colour is black. Mixing
    // colour and alpha separately would give half grey at half strength, about 191 over white
    // instead of 255.
    EXPECT_THAT(pixelAt(center), Shows(Color3B::WHITE));
}

TEST_F(RenderTest, TransitionsShowTheRightSceneInTheRightPlace) {
    const struct {
        Retained<Transition> transition;
        double seconds;
        Color3B top, bottom;
    } cases[] = {{FadeTransition::create(1, green), 0.25, {127, 128, 0}, {127, 128, 0}},
                 {FadeTransition::create(1, green), 0.75, {0, 128, 127}, {0, 128, 127}},
                 {CrossFadeTransition::create(1), 0.25, {191, 0, 64}, {191, 0, 64}},
                 {MoveInFromTopTransition::create(1), 0.5, blue, red},
                 {SlideInFromTopTransition::create(1), 0.5, blue, red},
                 {SlideInFromBottomTransition::create(1), 0.5, red, blue}};
    // A fade goes to its colour in the first half and on to the new scene in the second, so at
    // 0.25 s red and green are mixed evenly. The cross fade has a quarter of the new scene by
    // then, 64 of 255.
    for (const auto& [transition, seconds, top, bottom] : cases) {
        director->replaceScene(Scene::createWith(ColorLayer::create(red, 255)));
        step();
        // Taller than the screen on purpose. Halfway through a slide from below it would still
        // cover the old scene in the upper half if the new scene were not cut to its own frame.
        Node* overhanging = ColorLayer::create(blue, 255);
        overhanging->setContentSize({1920, 3000});
        director->replaceScene(Scene::createWith(overhanging), transition);
        step();
        runFor(seconds);
        EXPECT_THAT(pixelAt({960, 1000}), Shows(top));
        EXPECT_THAT(pixelAt({960, 20}), Shows(bottom));
        // Lets the transition end before the next case replaces the scene.
        runFor(1);
    }
}

TEST_F(RenderTest, WhatLiesOffScreenIsNotDrawn) {
    writePicture("rail.png", 100, 100);
    for (int index = -1000; index < 1000; ++index)
        addSprite("rail.png", 1)->setPosition(index * 1000, 0);
    // Sprites stand 1000 points apart and are 100 wide, so those at 0 and 1000 touch the screen,
    // while the one at 2000 starts at 1950, past the edge at 1920.
    EXPECT_THAT(drawnBoxes(), SizeIs(2));
}

TEST_F(RenderTest, ABigTextureGoesWithTheLastSceneThatUsesIt) {
    writePicture("big.png", 512, 512);
    director->pushScene(Scene::createWith(Sprite::create("big.png")));
    step();
    // A weak pointer, so the test itself does not keep the texture alive.
    const std::weak_ptr texture = Texture::load("big.png");
    EXPECT_THAT(pixelAt({10, 10}), Shows(Color3B::WHITE));
    director->popScene();
    step();
    EXPECT_TRUE(texture.expired());
}

TEST_F(RenderTest, APictureThatBreaksOffIsReportedOnceAndShowsNothing) {
    writePicture("whole.png", 64, 64);
    // 60 bytes hold the whole PNG header, which ends after 33, so the size can be read and the
    // failure comes only with the pixels.
    folder.write("cut.png", folder.read("whole.png").substr(0, 60));
    show(ColorLayer::create(red, 255));
    addSprite("cut.png", 1);
    // An extra frame whose result is not needed: drawing the bad picture twice must not report it
    // twice.
    pixelAt(center);
    EXPECT_THAT(pixelAt(center), Shows(red));
    EXPECT_THAT(takeErrors(), ElementsAre(StartsWith("cut.png: ")));
}

TEST_F(RenderTest, InAWindowOfAnotherShapeTouchesSkipTheBars) {
    // The width gives 4 points a pixel, so the canvas is 256 pixels high with bars of 128 above
    // and below. A quarter down the window is therefore the canvas's top edge, 1024, and three
    // quarters down is its bottom, 0.
    SDL_SetWindowSize(window.getHandle(), 480, 512);
    EXPECT_THAT(window.toCanvasPoint({0.25f, 0.25f}, {1920, 1024}), IsAt(Vec2(480, 1024)));
    EXPECT_THAT(window.toCanvasPoint({1, 0.75f}, {1920, 1024}), IsAt(Vec2(1920, 0)));
}
