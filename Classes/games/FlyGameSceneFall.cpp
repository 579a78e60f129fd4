/*
 * Plays the lost game: the mascot explodes, drops into a sea at the bottom of the background, and
 * the view zooms out to show it. The moves are started together by fall() and run side by side.
 * While they run, drawStringLines ties the remaining balloons to their anchors instead of the
 * mascot, which is why the anchors have to be set moving here.
 */
#include "games/FlyGameScene.h"
#include "services/CommonUtils.h"
#include "services/Motions.h"
#include "services/RandomGenerator.h"
#include "services/Widgets.h"

namespace {

constexpr float farthestZoom = 0.65f;
constexpr float zoomSeconds = 2.5f;
constexpr float seaScale = 2;

void playEffect(const std::string& name) { CommonUtils::getInstance()->playSound(name, SoundType::EFFECT); }

/// `level` is in heights of the picture. `direction` is 1 for a wave that first rolls to the right, else -1.
void addWave(Node* sky, const std::string& picture, float level, float direction, int z) {
    Sprite* wave = Sprite::create(picture);
    const Size size = wave->getContentSize();
    addAt(sky, wave, {sky->getContentSize().width / 2, level * size.height}, z)->setScale(seaScale);
    // The two drifts add up to a rolling motion, and opposite directions make the two waves pass
    // each other.
    wave->run(driftForever(0.8f, size.at(0, -0.2f)));
    wave->run(driftForever(0.8f, size.at(direction * 0.1f, 0)));
}

} // namespace

void FlyGameScene::fall() {
    damageSmokeParticle->removeFromParent();
    // Has to come before the zoom, which changes the window positions this check relies on.
    shiftHiddenBackgroundClouds();
    addBurst(actor->getAnimation(), "particles/big_explosion.plist", {}, -1);
    actor->runMainAction(Main::FALL_DOWN);
    playEffect("bomb_big");
    playEffect("scream");
    letGoOfStrings();
    dropMascot();
    addSea();
    zoomOutToSea();
}

void FlyGameScene::letGoOfStrings() {
    for (const AnswerItem* balloon : answerItemManager->getAnswerItems()) {
        if (Sprite* anchor = findStringLineAnchor(*balloon)) {
            // Each loose end rises by one to two balloon heights and comes to hang straight below
            // its balloon, at a different pace for each.
            const float rise = randomInt(10, 20) / 10.0f * balloon->getContentSize().height;
            anchor->run(moveTo(3.5f, {balloon->getPosition().x, anchor->getPosition().y + rise}));
        }
    }
}

void FlyGameScene::dropMascot() {
    const auto splash = [this] {
        addBurst(actor->getAnimation(), "particles/splash.plist", {0, 1.8f * actor->hitHeight});
        playEffect("balloon_pop_water");
    };
    const Vec2 underWater{background->getContentSize().width / 2, -actor->hitHeight};
    // The fall gathers speed and takes 3 seconds, so the zoom of 2.5 is over when the splash
    // comes.
    actor->getAnimation()->run(sequence(easeIn(moveTo(3, underWater), 2), call(splash)));
}

void FlyGameScene::addSea() {
    addWave(background, "common/wave1.png", 1.2f, 1, FAR_WAVE_Z);
    addWave(background, "common/wave2.png", 0.6f, -1, NEAR_WAVE_Z);
    Sprite* island = Sprite::create("common/island.png");
    island->setAnchorPoint({0, 0});
    // The offset is a fifth of the unscaled width, so at double scale a tenth of the island lies
    // beyond the left edge.
    addAt(background, island, island->getContentSize().at(-0.2f, 0), ISLAND_Z)->setScale(seaScale);
}

/// Brings the background's bottom edge to the window's, and stops zooming before its sides would show.
void FlyGameScene::zoomOutToSea() {
    const Size sky = background->getContentSize();
    // With a window 1000 wide, a sky of 2000 shrinks to 0.65, but one of 1250 only to 0.8, where
    // it just fills the width.
    const float zoom = std::max(farthestZoom, winSize.width / sky.width);
    background->run(scaleTo(zoomSeconds, zoom));
    background->run(moveTo(zoomSeconds, {winSize.width / 2, zoom * sky.height / 2}));
}
