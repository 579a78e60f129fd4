/*
 * Carries a mole from the hit to its end. A right one claims a blank on the board, flies there and
 * fills it; a wrong one leaves over the top of the window, drops back in the distance and goes out
 * in a star. Each stage is started by the callback that ends the flight before it, so stopping the
 * mole's actions midway would leave it in the state HIT. Both ways end in FLOWN_AWAY, which is set
 * as the short fade begins, not after it. A right mole needs its question board set before it is
 * hit.
 */
#include "answers/WhacAnswerItem.h"

#include "answers/QuestionBoard.h"
#include "services/CommonUtils.h"
#include "services/RandomGenerator.h"
#include "services/Widgets.h"

namespace {

/// By the run of right hits before this one; the last row also serves longer runs. The last trail names the sound.
const std::vector<std::vector<std::string>> trailsByCombo{
    {},
    {"whac_item_trace_01"},
    {"whac_item_trace_01", "whac_item_trace_02"},
    {"whac_item_trace_01", "whac_item_trace_03"},
};

constexpr float secondsToBoard = 0.5f, secondsToSky = 0.7f, fallSeconds = 1.2f, fadeSeconds = 0.2f;
/// Behind the holes and the board.
constexpr float distanceZ = -6.5f;

void playEffect(const std::string& name) { CommonUtils::getInstance()->playSound(name, SoundType::EFFECT); }

} // namespace

void WhacAnswerItem::onHit(int combo) {
    if (isDummy)
        logFailure();
    itemStatus = WhacAnsItemStatus::HIT;
    leaveParticles("hit_peeking_letter");
    playEffect("hit_whac_item");
    // Ends the peeking, whose later steps would pull the mole back down and overwrite HIT. It has
    // to come before the flight's own actions are started.
    stopAllActions();
    if (isCorrect)
        return flyToBlank(combo);
    // A draw of 3 in a window of 1000 by 800 gives the point (300, 1000), a quarter of the height
    // above the top edge.
    const Vec2 sky = Director::getInstance()->getWinSize().at(randomInt(0, 10) / 10.0f, 1.25f);
    fly(secondsToSky, sky, [this] { fallAway(); });
}

// Their global z stays 0: that is above all moles, and any more would be above an open window too.
ParticleSystem* WhacAnswerItem::leaveParticles(const std::string& name) {
    auto* particles = addAt(getParent(), ParticleSystem::create("particles/" + name + ".plist"), getPosition());
    particles->setRemovesWhenFinished(true);
    return particles;
}

void WhacAnswerItem::fly(float seconds, Vec2 target, std::function<void()> arrive) {
    run(scaleTo(seconds, 0.7f));
    run(rotateTo(seconds, 1080));
    // The three actions run side by side, and only the move reports the arrival.
    run(sequence(moveTo(seconds, target), call(std::move(arrive))));
}

void WhacAnswerItem::flyToBlank(int combo) {
    // The board answers in points of the window, while moveTo works in the parent's space. The
    // blank is claimed at take-off, so a mole hit during this flight gets another one.
    const Vec2 blank = getParent()->convertToNodeSpace(questionBoard->claimBlank(answerString));
    fly(secondsToBoard, blank, [this] { landOnBoard(); });
    // A combo of 0 picks the empty row, and 3 or 7 the last one.
    const auto& trails = trailsByCombo[std::min<std::size_t>(combo, trailsByCombo.size() - 1)];
    // Each trail makes the same move in the same time as the mole, and so stays with it.
    for (const std::string& trail : trails)
        leaveParticles(trail)->run(moveTo(secondsToBoard, blank));
    if (!trails.empty())
        playEffect(trails.back());
}

void WhacAnswerItem::landOnBoard() {
    leaveParticles("hit_board");
    playEffect("hit_question_board");
    questionBoard->onLetterAnswered(answerString);
    itemStatus = WhacAnsItemStatus::FLOWN_AWAY;
    run(fadeOut(fadeSeconds));
}

void WhacAnswerItem::fallAway() {
    playEffect("whac_item_fly_away");
    // Only now does the mole go to the back; on its way up it was still in front.
    setGlobalZOrderAll(distanceZ);
    const Vec2 farAway{getPosition().x, 0.8f * Director::getInstance()->getWinSize().height};
    run(easeOut(scaleTo(fallSeconds, 0.2f), 2));
    run(rotateTo(fallSeconds, 2160));
    run(sequence(easeOut(moveTo(fallSeconds, farAway), 2), call([this] { vanish(); })));
}

void WhacAnswerItem::vanish() {
    itemStatus = WhacAnsItemStatus::FLOWN_AWAY;
    run(fadeOut(fadeSeconds));
    Sprite* star = addAt(getParent(), Sprite::create("common/fly_game/disappearing_star.png"), getPosition());
    star->setScale(0);
    star->setGlobalZOrder(distanceZ);
    star->run(sequence(scaleTo(0.3f, 0.5f), scaleTo(0.3f, 0)));
    // The star has shrunk to nothing after 0.6 seconds, before it is removed at the end of its
    // one-second spin.
    star->run(sequence(rotateBy(1, 480), removeSelf()));
}
