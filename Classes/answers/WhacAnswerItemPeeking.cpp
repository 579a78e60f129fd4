/*
 * Runs one round of a mole's life in its hole: wait, rise, look about and sink. The end of the
 * rise starts addHideMotion, and the round stops at HIDDEN until addPeekMotion is called again.
 * The later changes of status are steps inside the sequences, so stopping the mole's actions stops
 * these too.
 */
#include "answers/WhacAnswerItem.h"

#include "services/CommonUtils.h"
#include "services/RandomGenerator.h"

namespace {

enum class PeekStyle { STRAIGHT, SHAKING, WARY };
// STRAIGHT stands here twice, so it comes up half the time and each other style a quarter.
constexpr PeekStyle peekStyles[] = {PeekStyle::STRAIGHT, PeekStyle::STRAIGHT, PeekStyle::SHAKING, PeekStyle::WARY};

/// What the eyes do once the mole is out; mostly nothing.
constexpr const char* glances[] = {nullptr, nullptr, nullptr, "look up", "blink"};

/// In the mole's own heights.
constexpr float riseHeight = 1.5f;

float randomTenths(int least, int most) { return randomInt(least, most) / 10.0f; }

template <class Choice, int count>
Choice drawFrom(const Choice (&choices)[count]) {
    return choices[randomInt(0, count - 1)];
}

// Takes 0.7 seconds in all, and the last turn sets the mole upright again.
Action* shake() { return sequence(repeat(sequence(rotateTo(0.1f, 8), rotateTo(0.1f, -8)), 3), rotateTo(0.1f, 0)); }

} // namespace

Action* WhacAnswerItem::enter(WhacAnsItemStatus next) {
    return call([this, next] { itemStatus = next; });
}

void WhacAnswerItem::spawn() {
    setScale(0);
    run(scaleTo(0.25f, CommonUtils::isTablet() ? 1.1f : 1));
    addPeekMotion();
}

void WhacAnswerItem::addPeekMotion() {
    // The first wait is 1.2 to 5.2 seconds, and later ones 0 to 3.5; the exchange clears the flag
    // as it reads it.
    const float wait = std::exchange(isFirstPeek, false) ? randomTenths(0, 40) + 1.2f : randomTenths(0, 35);
    // A draw of 10 at a peekSpeed of 2 gives half a second. The speed must be above 0.
    const float seconds = randomTenths(8, 12) / peekSpeed;
    const PeekStyle style = drawFrom(peekStyles);
    Action* rise = style == PeekStyle::WARY ? riseWarily(seconds)
                                            : easeBackOut(moveBy(seconds, getContentSize().at(0, riseHeight)));
    run(sequence(delay(wait), enter(WhacAnsItemStatus::PEEKED), rise, call([this] { addHideMotion(); })));
    // Runs beside the rise, after the same delay, so that both start together.
    if (style == PeekStyle::SHAKING)
        run(sequence(delay(wait), shake()));
    itemStatus = WhacAnsItemStatus::PEEKING;
}

Action* WhacAnswerItem::riseWarily(float secondsPerHalf) {
    const auto half = [&] {
        // Each half covers 0.75 of the mole's height and takes the full time passed in, so a wary
        // rise lasts more than twice as long as a straight one.
        return sequence(easeBackOut(moveBy(secondsPerHalf, getContentSize().at(0, riseHeight / 2))),
                        call([this] { animateEyes("look around"); }));
    };
    return sequence(half(), delay(0.5f / peekSpeed), half());
}

void WhacAnswerItem::addHideMotion() {
    const float seconds = randomTenths(8, 12) / peekSpeed;
    const float wait = randomTenths(0, 20) / peekSpeed;
    if (const char* glance = drawFrom(glances))
        animateEyes(glance);
    const bool isSurprised = randomInt(0, 3) == 3;
    // The way down is relative and as long as the whole rise, so the mole ends where it began. One
    // mole in four is surprised and sinks in half the time.
    run(sequence(delay(wait), isSurprised ? call([this] { animateEyes("surprised"); }) : nullptr,
                 easeBackIn(moveBy(isSurprised ? seconds / 2 : seconds, getContentSize().at(0, -riseHeight))),
                 enter(WhacAnsItemStatus::HIDDEN)));
}
