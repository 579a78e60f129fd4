/*
 * Lays out the sky and moves it down to make the mascot seem to climb. Sky objects wait two
 * windows above their resting points, and clouds are scattered around them at random with some
 * spacing. An ascent first lifts the sunk clouds back above the window, then lowers clouds and
 * objects by the same two windows, so the distances chosen beforehand still hold afterwards.
 */
#include "games/FlyGameScene.h"
#include "services/RandomGenerator.h"
#include "services/Widgets.h"

namespace {

struct SkyObject {
    const char* picture;
    Vec2 restingPoint; ///< in fractions of the window
};

/// Each ascent brings the next one.
const SkyObject skyObjects[] = {
    {"common/fly_game/seagulls.png", {0.7f, 0.25f}}, {"common/fly_game/rainbow.png", {0.2f, 0.2f}},
    {"common/fly_game/airplane.png", {0.2f, 0.3f}},  {"common/fly_game/pemoro_cloud.png", {0.75f, 0.25f}},
    {"common/fly_game/sun.png", {0.1f, 0.88f}},
};

constexpr const char* cloudPictures[] = {"common/fly_game/background_cloud01.png",
                                         "common/fly_game/background_cloud02.png",
                                         "common/fly_game/background_cloud03.png"};
constexpr int cloudsPerPicture = 4;
/// In widths of the window.
constexpr float cloudSpacing = 0.25f;
constexpr int mostSpotsTried = 60;
constexpr int windowsPerAscent = 2;
/// The sky is mostly a gradient, so it is stored small: at full size it would take 32 MB.
constexpr float skyMagnification = 2;

} // namespace

void FlyGameScene::addSky() {
    setBackground(Sprite::create("common/fly_game/fly_game_background.png"));
    const Vec2 size = skyMagnification * background->getContentSize().at(1, 1);
    // Enlarging the content size instead of the scale leaves the children at their own size.
    background->setContentSize({size.x, size.y});
    // The top edges of sky and window meet, so the surplus height hangs below the window, where
    // the fall needs it.
    addAt(this, background.get(), {winSize.width / 2, winSize.height - size.y / 2});
}

void FlyGameScene::addBackgroundObjects() {
    // The seagulls wait at 2.25 window heights, and a descent of 2 brings them to 0.25.
    for (const auto& [picture, point] : skyObjects)
        backgroundObjects.emplace_back(
            addAt(background, Sprite::create(picture), skyPoint(point.x, point.y + windowsPerAscent), SCENERY_Z));
}

void FlyGameScene::addBackgroundClouds() {
    for (const char* picture : cloudPictures) {
        for (int copy = 0; copy < cloudsPerPicture; ++copy) {
            Sprite* cloud = Sprite::create(picture);
            // With the anchor at its lower edge, a cloud's position tells when all of it has sunk
            // out of sight.
            cloud->setAnchorPoint({0.5f, 0});
            cloud->setScale(randomInt(7, 10) / 10.0f);
            // Each cloud is stored before the next is placed, so later ones keep away from it.
            backgroundClouds.emplace_back(addAt(background, cloud, getEmptyBackgroundPos(true), SCENERY_Z));
        }
    }
}

Vec2 FlyGameScene::getEmptyBackgroundPos(bool initial) {
    const int width = static_cast<int>(winSize.width), height = static_cast<int>(winSize.height);
    Vec2 best;
    float mostRoom = -1;
    // Stops at the first spot with a quarter of the window's width around it, or settles for the
    // best of 60. Starting from -1 makes the first try count.
    for (int tries = 0; tries < mostSpotsTried && mostRoom < cloudSpacing * winSize.width; ++tries) {
        const int x = randomInt(0, width);
        // Up to three window heights, because the topmost of them is what fills the window after a
        // descent of two.
        const int y = randomInt(initial ? 0 : height, (1 + windowsPerAscent) * height);
        const Vec2 spot = background->convertToNodeSpace(Vec2(x, y));
        if (backgroundClouds.empty())
            return spot;
        if (const float room = distanceToScenery(spot); room > mostRoom) {
            best = spot;
            mostRoom = room;
        }
    }
    return best;
}

/// To the nearest cloud, or to the next sky object.
float FlyGameScene::distanceToScenery(Vec2 point) const {
    // After the last object, the background's origin merely provides a first distance to compare
    // with.
    const bool isObjectLeft = backgroundObjectIndex < std::ssize(backgroundObjects);
    float nearest =
        glm::distance(point, isObjectLeft ? backgroundObjects[backgroundObjectIndex]->getPosition() : Vec2());
    for (const Sprite* cloud : backgroundClouds)
        nearest = std::min(nearest, glm::distance(point, cloud->getPosition()));
    return nearest;
}

void FlyGameScene::shiftHiddenBackgroundClouds() {
    for (Sprite* cloud : backgroundClouds)
        if (background->convertToWorldSpace(cloud->getPosition()).y < -cloud->getContentSize().height)
            cloud->setPosition(getEmptyBackgroundPos(false));
}

Action* FlyGameScene::descend() const { return easeInOut(moveBy(1.8f, winSize.at(0, -windowsPerAscent)), 2); }

void FlyGameScene::descendBackgroundClouds() {
    for (Sprite* cloud : backgroundClouds)
        cloud->run(descend());
}

void FlyGameScene::descendBackgroundObject() {
    if (backgroundObjectIndex > 0)
        backgroundObjects.at(backgroundObjectIndex - 1)->run(sequence(descend(), removeSelf()));
    backgroundObjects.at(backgroundObjectIndex)->run(descend());
}
