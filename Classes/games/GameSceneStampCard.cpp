/*
 * Turns the count of wrong answers into stamps and plays the card that collects them. awardStamps
 * has to come before the first stepStampCard, which loads the saved count and starts
 * updateStampCard. The card slides in, pressNewStamps queues one animation per stamp,
 * stampCustomEvent adds each stamp at the animation's event, and the complete listener moves the
 * stamper on or calls finishStampCard. Once the card is gone isStampCardFinished is true, which
 * later calls of stepStampCard report.
 */
#include "games/GameScene.h"
#include "services/CommonUtils.h"
#include "services/Medals.h"
#include "services/Widgets.h"

#include <algorithm>

namespace {

constexpr int stampsPerRow = 7, numStampSlots = 21;
constexpr int stamperZ = 150;

Sprite* createStamp() { return Sprite::create("common/stamp_items/stamp.png"); }

/// A full card shows its gold medal again and again.
MedalType medalEarned(int stampsBefore, int stampsAfter) {
    const MedalType medal = medalForStamps(stampsAfter);
    // With no new stamps both counts give the same medal, hence NONE unless the card was already
    // full.
    return medal != medalForStamps(stampsBefore) || stampsBefore == stampsPerCard ? medal : MedalType::NONE;
}

} // namespace

void GameScene::awardStamps(int mostWrongForGood) {
    const int wrong = variationManager->getNumWrongAnswers();
    logDebug("num_wrong_answers:%d", wrong);
    // With mostWrongForGood at 2, no wrong answer gives 3, one or two give 2, and three give 1.
    // The result is never 0, and stepResult relies on that for its index.
    numNewStamps = wrong == 0 ? 3 : wrong <= mostWrongForGood ? 2 : 1;
}

bool GameScene::stepStampCard() {
    if (!std::exchange(isStampCardShown, true)) {
        numStampsOnCard = CommonUtils::getInstance()->loadNumAcquiredStamps(gameSerialId);
        updateStampCard();
    }
    return isStampCardFinished;
}

void GameScene::updateStampCard() {
    numStampsOnCard = std::clamp(numStampsOnCard, 0, stampsPerCard);
    // A card two short of full takes 2 of 3 new stamps, and a full one takes 0. The clamp above
    // keeps the difference from going negative.
    numNewStamps = std::min(numNewStamps, stampsPerCard - numStampsOnCard);
    // Saved before the first stamp is pressed, so that a child who ends the game while the card is shown keeps every
    // stamp that it has seen.
    CommonUtils::getInstance()->saveNumAcquiredStamps(gameSerialId, numStampsOnCard + numNewStamps);

    setStampCard(addAt(getOverlay(), Sprite::create("common/stamp_items/stamp_card.png"), winSize.at(0.5f, 1.5f)));
    addStampCardTitle();
    for (int index = 0; index < numStampsOnCard; ++index)
        addAt(stampCard, createStamp(), getStampPosition(index));
    stampCard->run(sequence(easeBackOut(moveTo(0.5f, winSize.center())), call([this] { pressNewStamps(); })));
}

void GameScene::addStampCardTitle() {
    Label* title = Label::create("fonts/ui_font@3x.fnt", gameTitle + " STAMP");
    title->setScale(0.7f, 1);
    title->setOpacity(65);
    addAt(stampCard, title, stampCard->getContentSize().at(0.5f, 1) - title->getContentSize().at(0, 1.1f));
}

void GameScene::getStampPositionOnCardFromIndex(int index, float* x, float* y) {
    if (!stampCard || index < 0 || index >= numStampSlots)
        return logFailure();
    const Size card = stampCard->getContentSize();
    const float spacing = 0.116f * card.width;
    // Index 9 is column 2 of row 1, so x is 0.377 of the card's width and y lies one spacing below
    // the first row.
    const float column = index == stampsPerCard - 1 ? 5.5f : index % stampsPerRow; // the last stamp stands apart
    *x = 0.145f * card.width + column * spacing;
    *y = 0.635f * card.height - index / stampsPerRow * spacing;
}

Vec2 GameScene::getStampPosition(int index) {
    Vec2 position;
    getStampPositionOnCardFromIndex(index, &position.x, &position.y);
    return position;
}

void GameScene::pressNewStamps() {
    const MedalType medal = medalEarned(numStampsOnCard, numStampsOnCard + numNewStamps);
    Skeleton* stamper = Skeleton::create("Stamp.json", "Stamp.atlas");
    if (!stamper->isLoaded()) // no animation will ever end, and the stamps are earned all the same
        return finishStampCard(medal);
    addAt(stampCard, stamper, getStampPosition(numStampsOnCard), stamperZ);
    numStampsApplied = 0;
    for (int stamp = 0; stamp < numNewStamps; ++stamp)
        stamper->addAnimation(0, "apply stamp");
    // Without a queued animation the complete listener would not fire, and the card would stay for
    // good.
    if (numNewStamps == 0)
        stamper->addAnimation(0, "do nothing");
    stamper->setEventListener([this](auto& entry, auto& event) { stampCustomEvent(entry, event); });
    stamper->setCompleteListener([this, stamper, medal](const TrackEntry&) {
        // With 3 new stamps the first end finds 1 applied and moves the stamper to the next slot;
        // the third finds 3 and finishes.
        if (numStampsApplied < numNewStamps)
            return stamper->setPosition(getStampPosition(numStampsOnCard + numStampsApplied));
        stamper->setVisible(false);
        finishStampCard(medal);
    });
}

void GameScene::stampCustomEvent(const TrackEntry&, const SkeletonEvent& event) {
    if (event.name == "sound" && event.stringValue == "stamp") {
        CommonUtils::getInstance()->playSound("stamp", SoundType::EFFECT);
    } else if (event.name == "control" && event.stringValue == "apply stamp") {
        const Vec2 slot = getStampPosition(numStampsOnCard + numStampsApplied++);
        addAt(stampCard, createStamp(), slot);
        addAt(stampCard, ParticleSystem::create("particles/stamp.plist"), slot);
    } else if (event.name == "sound" || event.name == "control") {
        logFailure();
    }
}

void GameScene::finishStampCard(MedalType medal) {
    if (medal != MedalType::NONE)
        showMedal(medal);
    // The flag is set once the card is off the window, after 1.7 s without a medal and 5 s with
    // one, which leaves time for the show.
    stampCard->run(sequence(delay(medal == MedalType::NONE ? 1.2f : 4.5f),
                            easeBackIn(moveTo(0.5f, winSize.at(0.5f, 1.5f))),
                            call([this] { isStampCardFinished = true; })));
}
