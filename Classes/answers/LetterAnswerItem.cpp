/*
 * Builds a letter balloon whose pictures, pop sound and burst follow from the name of its kind.
 * The review flag and the spawn scales are read in spawn, so they have to be set beforehand. A hit
 * plays the burst, hides the balloon and enlarges its letter.
 */
#include "answers/LetterAnswerItem.h"

#include "services/CommonUtils.h"
#include "services/Motions.h"
#include "services/RandomGenerator.h"
#include "services/Widgets.h"

bool LetterAnswerItem::init(ItemType type, ColorType color, const std::string& letter) {
    itemType = type;
    const std::string pictures = "common/balloon_" + kindName(type);
    setPicture(pictures + "_base.png");
    setColorType(color);
    addQuestionLabel("fonts/letter_font.fnt");
    questionLabel->setScale(1.35f);
    if (letter.empty())
        logFailure();
    setAnswerLetter(letter);
    addFrontSprite(pictures + "_shade.png");
    return true;
}

void LetterAnswerItem::spawn() {
    setScale(0);
    run(scaleTo(0.25f, spawnScaleX, spawnScaleY));
    // The random period of 0.45 to 0.65 seconds keeps neighbouring balloons out of step.
    run(isReviewItem ? driftForever(1.2f, getContentSize().at(0, 0.1f), 3)
                     : rockForever(randomInt(45, 65) / 100.0f, 8));
}

void LetterAnswerItem::onHit(int) {
    const std::string kind = kindName(itemType);
    CommonUtils::getInstance()->playSound("balloon_pop_" + kind, SoundType::EFFECT_THROTTLED);

    // The burst goes on the parent, so that it outlasts the balloon.
    const Vec2 center = getContentSize().center();
    const std::string burstFile = "particles/hit_particle_blast_" + kind + ".plist";
    // A heart's burst is tinted by the helper; the other kinds use their file as it is.
    auto* burst = itemType == ItemType::HEART ? createTintedParticles(burstFile) : ParticleSystem::create(burstFile);
    // The centre is turned from the balloon's coordinates into the parent's, since the burst is
    // placed there.
    addAt(getParent(), burst, transformPoint(getNodeToParentTransform(), center))->setRemovesWhenFinished(true);
    addAt(this, createTintedParticles("particles/hit_particle_balloon_normal.plist"), center);

    removeShell();
    isAnswered = true;
}

void LetterAnswerItem::removeShell() {
    hideShell();
    questionLabel->run(scaleTo(0.12f, 1.8f));
}
