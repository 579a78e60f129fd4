/*
 * Plays the medal show over the stamp card. showMedal needs the card to exist, since it hangs the
 * disc on it, with the rays, sparkle and medal as children that grow and leave with the disc. The
 * ornaments and balloons go on the overlay instead. The parts keep in step through the shared
 * secondsBeforeShow, and nothing reports back when they end.
 */
#include "games/GameScene.h"
#include "services/CommonUtils.h"
#include "services/Medals.h"
#include "services/Widgets.h"

namespace {

constexpr float secondsBeforeShow = 0.8f;
constexpr int balloonsZ = 99, ornamentZ = 100;

void addRays(Sprite* disc) {
    for (int degrees = 0; degrees < 360; degrees += 20) {
        Sprite* ray = Sprite::create("common/stamp_items/medal_get_light.png");
        // The anchor lies a fifth of the ray's height below its picture, so the 18 rays turn about
        // the disc's centre and leave a gap there.
        ray->setAnchorPoint({0.5f, -0.2f});
        ray->setRotation(degrees);
        Action* pulse = sequence(scaleTo(0.3f, 0.9f, 1.1f), scaleTo(0.3f, 1.1f, 0.9f));
        ray->run(sequence(delay(secondsBeforeShow), repeat(pulse, 7), fadeOut(0.2f)));
        addAt(disc, ray, disc->getContentSize().center());
    }
}

} // namespace

void GameScene::showMedal(MedalType medal) {
    if (medal < MedalType::BRONZE || medal > MedalType::GOLD)
        return logFailure();
    Sprite* disc = Sprite::create("common/stamp_items/medal_get_light_background.png");
    addAt(stampCard, disc, stampCard->getContentSize().center())->setScale(0);
    addRays(disc);
    addAt(disc, ParticleSystem::create("particles/twinkle.plist"), disc->getContentSize().center());
    addAt(disc, Sprite::create(medalPicture(medal)), disc->getContentSize().center());
    CommonUtils::getInstance()->playSound("medal_acquired", SoundType::EFFECT);
    addMedalOrnament(false);
    addMedalOrnament(true);

    const auto releaseBalloons = [this] {
        addAt(getOverlay(), ParticleSystem::create("particles/balloon.plist"), winSize.at(0.5f, 0), balloonsZ);
    };
    disc->run(sequence(delay(secondsBeforeShow), call(releaseBalloons), scaleTo(0.5f, 1), delay(3.8f), fadeOut(0.2f)));
}

void GameScene::addMedalOrnament(bool isOnTheRight) {
    const float side = isOnTheRight ? 1 : 0;
    Sprite* ornament = Sprite::create("common/stamp_items/ornament.png");
    ornament->setFlippedX(isOnTheRight);
    ornament->setAnchorPoint({side, 1});
    // The top edge starts at twice the window's height: with a height of 600 it drops from 1200 to
    // 600, and later goes back.
    addAt(getOverlay(), ornament, winSize.at(side, 2), ornamentZ);
    ornament->run(sequence(delay(secondsBeforeShow), easeIn(moveBy(0.5f, winSize.at(0, -1)), 2), delay(3.5f),
                           easeOut(moveBy(0.5f, winSize.at(0, 1)), 2)));
}
