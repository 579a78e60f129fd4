/*
 * Floats a cart with a word below three balloons and carries it through a hit. checkHit marks the
 * cart as answered, onHit pops the balloons and drops the cart to fallHeight, and a callback then
 * sets LANDED. During flyAway, removal is put off until the flight ends. Sway and drift run as
 * separate repeating actions on the cart and on its balloons.
 */
#include "answers/CoasterAnswerItem.h"

#include "services/CommonUtils.h"
#include "services/RandomGenerator.h"
#include "services/Widgets.h"

#include <algorithm>

namespace {

// Each leg takes 1.1 to 1.4 seconds, drawn anew per call, so carts seldom move in step. The way
// back cancels the way out, leaving no lasting offset.
Action* driftToAndFro(Vec2 distance) {
    const float seconds = randomInt(11, 14) / 10.0f;
    return repeatForever(sequence(easeInOut(moveBy(seconds, distance), 2), easeInOut(moveBy(seconds, -distance), 2)));
}

} // namespace

bool CoasterAnswerItem::init(ItemType type, ColorType color, const std::string& word) {
    if (!AnswerItem::init())
        return false;
    itemType = type;
    cartParts::setBody(this);
    setWheelFront(cartParts::addWheel(this, cartParts::frontWheelPlace));
    setWheelRear(cartParts::addWheel(this, cartParts::rearWheelPlace));
    for (const int side : {-1, 0, 1})
        addBalloon(side, color);
    cottonType = static_cast<CottonType>(randomInt(int(CottonType::PINK), int(CottonType::RAINBOW)));
    setCotton(cartParts::addCotton(this, cottonType));
    setQuestionLabel(cartParts::addLabel(this));
    if (word.empty())
        logFailure();
    setAnswerWord(word);
    return true;
}

// Sides -1, 0 and 1 give x at 0.1, 0.5 and 0.9 of the cart's width. The string turns about its
// upper end by 20 degrees per side, which swings its lower end towards the cart's middle.
void CoasterAnswerItem::addBalloon(int side, ColorType color) {
    Sprite* balloon = Sprite::create("common/balloon_normal_base.png");
    balloon->setColor(CommonUtils::getInstance()->getColor3B(color));
    balloon->setAnchorPoint({0.5f, 0});
    balloon->setScale(0.4f);
    addAt(balloon, Sprite::create("common/balloon_normal_shade.png"), {})->setAnchorPoint({0, 0});
    balloons.emplace_back(addAt(this, balloon, getContentSize().at(0.5f + 0.4f * side, 2.5f), -1));

    Sprite* string = Sprite::create("common/coaster_game/balloon_string.png");
    string->setAnchorPoint({0.5f, 1});
    string->setRotation(20 * side);
    balloonStrings.emplace_back(addAt(balloon, string, balloon->getContentSize().at(0.5f, 0)));
}

void CoasterAnswerItem::setAnswerWord(const std::string& word) {
    answerString = word;
    cartParts::showWord(questionLabel, word);
}

void CoasterAnswerItem::spawn() {
    setScale(0);
    run(scaleTo(0.25f, CommonUtils::isTablet() ? 1.1f : 1));
    startFloating(this);
    for (Sprite* balloon : balloons)
        startFloating(balloon);
}

// Horizontal and vertical drift get their own durations, so the path wanders instead of following
// one line. The distances come from the cart's size for the balloons too.
void CoasterAnswerItem::startFloating(Node* node) const {
    const float swaySeconds = randomInt(13, 16) / 10.0f;
    node->run(repeatForever(sequence(rotateTo(swaySeconds, -4), rotateTo(swaySeconds, 4))));
    node->run(driftToAndFro(getContentSize().at(0.1f, 0)));
    node->run(driftToAndFro(getContentSize().at(0, 0.1f)));
}

void CoasterAnswerItem::preloadAudioFile() {
    for (const std::string& kana : splitUtf8(answerString))
        preloadLetterVoice(kana);
}

bool CoasterAnswerItem::checkHit(Vec2 point) {
    if (isAnswered)
        return false;
    // The cart's box is in its parent's space, whereas the balloons, its children, are tested in
    // the cart's own.
    isAnswered = getBoundingBox().contains(getParent()->convertToNodeSpace(point)) || checkBalloonHit(point);
    return isAnswered;
}

bool CoasterAnswerItem::checkBalloonHit(Vec2 point) const {
    const Vec2 onCart = convertToNodeSpace(point);
    return std::ranges::any_of(balloons, [&](Sprite* balloon) { return balloon->getBoundingBox().contains(onCart); });
}

void CoasterAnswerItem::onHit(int) {
    cartStatus = CoasterAnsItemStatus::FALLING;
    for (Sprite* balloon : balloons)
        pop(balloon);
    CommonUtils::getInstance()->playSound("balloon_pop_normal", SoundType::EFFECT);
    // Must come before the fall, which it would otherwise stop too. Left running, the drift would
    // push the falling cart aside.
    stopAllActions();
    run(sequence(easeIn(moveTo(0.5f, {getPosition().x, fallHeight}), 3),
                 call([this] { cartStatus = CoasterAnsItemStatus::LANDED; })));
}

void CoasterAnswerItem::pop(Sprite* balloon) const {
    const Vec2 center = balloon->getContentSize().center();
    addAt(balloon, ParticleSystem::create("particles/hit_particle_blast_normal.plist"), center);
    addAt(balloon, createTintedParticles("particles/hit_particle_balloon_normal.plist"), center);
    balloon->setOpacity(0);
    for (Node* part : balloon->getChildren())
        part->setOpacity(0);
}

void CoasterAnswerItem::flyAway() {
    // Sideways by -0.1 to 0.2 of the window's width, and up by 0.8 of its height.
    const Vec2 flight = Director::getInstance()->getWinSize().at(randomInt(0, 30) / 100.0f - 0.1f, 0.8f);
    isFlyingAway = true;
    run(sequence(easeIn(moveBy(2, flight), 2), call([this] {
                     isFlyingAway = false;
                     if (leavesAfterFlight)
                         removeFromParent();
                 })));
}

void CoasterAnswerItem::removeItem(Layer*) {
    // In flight this only leaves a note for the callback in flyAway; otherwise the cart goes at
    // once.
    leavesAfterFlight = isFlyingAway;
    if (!isFlyingAway)
        removeFromParent();
}

void CoasterAnswerItem::removeShell() {
    setOpacity(0);
    questionLabel->run(scaleTo(0.12f, 1.8f));
}
