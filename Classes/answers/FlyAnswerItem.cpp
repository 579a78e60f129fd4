/*
 * Builds a balloon with a letter, floats it and lets it burst. A hit hides the shell but leaves
 * the item in the scene, so that the bursts attached to it can finish and the letter can fade;
 * isAnswered then keeps checkHit from counting it again.
 */
#include "answers/FlyAnswerItem.h"

#include "services/CommonUtils.h"
#include "services/Motions.h"
#include "services/RandomGenerator.h"
#include "services/Widgets.h"

bool FlyAnswerItem::init(ItemType type, ColorType color, const std::string& letter) {
    itemType = type;
    setPicture("common/balloon_fly_base.png");
    setAnchorPoint({0.5f, 0});
    setColorType(color);
    addQuestionLabel("fonts/letter_font.fnt");
    addFrontSprite("common/balloon_fly_shade.png");
    if (letter.empty())
        logFailure();
    setAnswerLetter(letter);
    return true;
}

void FlyAnswerItem::spawn() {
    setScale(0);
    run(scaleTo(0.25f, CommonUtils::isTablet() ? 1.2f : 1));
    run(rockForever(randomInt(13, 16) / 10.0f, 4));
    // Both drifts run beside the rocking, each with its own random duration of 1.1 to 1.4 seconds.
    run(driftForever(randomInt(11, 14) / 10.0f, getContentSize().at(0.1f, 0)));
    run(driftForever(randomInt(11, 14) / 10.0f, getContentSize().at(0, 0.1f)));
}

void FlyAnswerItem::onHit(int) {
    CommonUtils::getInstance()->playSound("balloon_pop_normal", SoundType::EFFECT_THROTTLED);
    for (ParticleSystem* burst : {ParticleSystem::create("particles/hit_particle_blast_normal.plist"),
                                  createTintedParticles("particles/hit_particle_balloon_normal.plist")})
        addAt(this, burst, getContentSize().center())->setRemovesWhenFinished(true);
    // Enlarges the letter over 0.12 seconds, while the next line lets it fade only from 0.5
    // seconds on.
    removeShell();
    questionLabel->run(sequence(delay(0.5f), fadeOut(0.5f)));
    isAnswered = true;
}

void FlyAnswerItem::removeShell() {
    hideShell();
    questionLabel->run(scaleTo(0.12f, 1.8f));
}
