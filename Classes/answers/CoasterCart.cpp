/*
 * Assembles a train cart from the shared cart parts, shows its word and bounces its wheels.
 */
#include "answers/CoasterCart.h"

#include "services/RandomGenerator.h"

bool CoasterCart::init(CottonType type) {
    if (!Sprite::init())
        return false;
    cartParts::setBody(this);
    setWheelFront(cartParts::addWheel(this, cartParts::frontWheelPlace));
    setWheelRear(cartParts::addWheel(this, cartParts::rearWheelPlace));
    if (type < CottonType::NONE || type > CottonType::RAINBOW)
        logFailure();
    else if (type != CottonType::NONE)
        setCotton(cartParts::addCotton(this, type));
    setQuestionLabel(cartParts::addLabel(this));
    return true;
}

void CoasterCart::setString(const std::string& text) {
    word = text;
    cartParts::showWord(questionLabel, word);
}

// Each wheel draws its own beat of 0.15 to 0.25 seconds, so the two rarely move together. Call
// stopWheels before starting again, or a second bounce is added to the first.
void CoasterCart::wiggleWheels() {
    const Vec2 bounce = wheelFront->getContentSize().at(0, 0.2f);
    for (Sprite* wheel : {wheelFront, wheelRear}) {
        const float seconds = randomInt(15, 25) / 100.0f;
        wheel->run(repeatForever(sequence(moveBy(seconds, bounce), moveBy(seconds, -bounce))));
    }
}

// Puts the wheels back too, as a bounce may be cut off halfway.
void CoasterCart::stopWheels() {
    cartParts::putWheelAtRest(wheelFront, cartParts::frontWheelPlace);
    cartParts::putWheelAtRest(wheelRear, cartParts::rearWheelPlace);
}
