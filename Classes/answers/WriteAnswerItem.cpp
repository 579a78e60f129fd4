/*
 * Shows a letter as strokes of mini balloons to be traced one stroke at a time. The balloons of
 * all strokes lie in one flat list, strokeElements, and numPointsInStroke gives the length of each
 * stroke, from which getElementIndex works out places in the list. init builds the balloons and
 * the arrow before it calls beginActiveStroke, which uses both. From then on incrementActiveStroke
 * moves to the next stroke, and the others stay hidden.
 */
#include "answers/WriteAnswerItem.h"

#include "services/CommonUtils.h"
#include "services/RandomGenerator.h"
#include "services/Widgets.h"
#include "shapes/StrokeDataManager.h"

#include <numeric>

namespace {

constexpr int toleranceWithOrderCheck = 3;
constexpr int firstElementZ = 255, arrowZ = firstElementZ + 1;

} // namespace

bool WriteAnswerItem::init(ItemType type, const std::string& letter) {
    itemType = type;
    answerString = letter;
    // The setting is read once here, so a change of it does not reach an item that already exists.
    traceTolerance = Store::getInstance()->getBoolForKey(settingKey::checkTraceOrder) ? toleranceWithOrderCheck : 0;

    // The big balloon is never seen. Its size sets where the letter's origin lies.
    const std::string pictures = "common/balloon_" + kindName(type);
    setPicture(pictures + "_base.png");
    setFrontSprite(Sprite::create(pictures + "_shade.png"));
    setOpacity(0);
    // The mini balloons copy this colour with getColor, so it must be set before addStrokeElements
    // runs.
    setColorType(type == ItemType::CLOUD ? ColorType::WHITE : ColorType(randomInt(0, int(ColorType::PINK))));
    addQuestionLabel("fonts/letter_font.fnt");

    addStrokeElements();
    addStrokeStartArrow();
    addParticlePools();
    beginActiveStroke();
    return true;
}

void WriteAnswerItem::addStrokeElements() {
    const auto* shapes = StrokeDataManager::getInstance();
    const StrokeOffset offset = shapes->getStrokeOffsetData(answerString);
    const float scale = CommonUtils::isTablet() ? 0.7f : 0.9f;
    int z = firstElementZ; // falls, so that earlier balloons lie over later ones
    for (const Stroke& stroke : shapes->getStrokeData(answerString)) {
        ++numStroke;
        numPointsInStroke.push_back(std::ssize(stroke));
        for (const StrokePoint& point : stroke) {
            // The offset is added before scaling: x = 100 with dx = -20 at scale 0.9 lands at 72.
            const Vec2 place = scale * Vec2(point.x + offset.dx, point.y + offset.dy);
            Sprite* element = addAt(this, Sprite::create("common/balloon_mini_normal_base.png"), place, z--);
            element->setColor(getColor());
            element->setTag(static_cast<int>(point.tag));
            addAt(element, Sprite::create("common/balloon_mini_normal_shade.png"), {})->setAnchorPoint({0, 0});
            strokeElements.emplace_back(element);
        }
    }
    // With 254 balloons z ends at 1, which still passes; one more brings it to 0 and is logged,
    // though all balloons are kept.
    if (z < 1)
        logFailure();
}

void WriteAnswerItem::addStrokeStartArrow() {
    setStrokeStartArrow(addAt(this, Sprite::create("common/stroke_start_arrow.png"), {}, arrowZ));
    // The anchor at the middle of the left edge lets the arrow turn and grow about its tail, which
    // sits on the first balloon.
    strokeStartArrow->setAnchorPoint({0, 0.5f});
    strokeStartArrow->run(repeatForever(sequence(scaleTo(0.3f, 1.3f), scaleTo(0.3f, 1))));
}

void WriteAnswerItem::addParticlePools() {
    const auto addStopped = [this](ParticleSystem* particles) {
        particles->stop();
        return addAt(this, particles, {});
    };
    for (int slot = 0; slot < poolSize; ++slot) {
        balloonParticles[slot] = addStopped(createTintedParticles("particles/hit_particle_balloon_normal.plist"));
        blastParticles[slot] = addStopped(ParticleSystem::create("particles/hit_particle_blast_normal.plist"));
        failParticles[slot] = addStopped(createTintedParticles("particles/hit_particle_balloon_fail.plist"));
    }
}

void WriteAnswerItem::spawn() {
    setScale(0);
    run(scaleTo(0.25f, 1));
}

void WriteAnswerItem::removeItem(Layer* layer) {
    hitQueue.clear();
    // The exchange empties the member at once, while the list being looped over keeps the balloons
    // retained until each has been removed.
    for (Sprite* element : std::exchange(strokeElements, {})) {
        auto* cloud = ParticleSystem::create("particles/cloud_particle_disappear.plist");
        // The clouds belong to the layer, because this item goes away at once. They get world
        // positions, so the layer's origin has to be that of the world.
        addAt(layer, cloud, convertToWorldSpace(element->getPosition()))->setRemovesWhenFinished(true);
        element->removeFromParent();
    }
    // This may destroy the item, so nothing may use its members afterwards.
    removeFromParent();
}

int WriteAnswerItem::getElementIndex(int stroke, int index) const {
    if (stroke > numStroke)
        logFailure();
    const auto first = numPointsInStroke.begin();
    // Adds the lengths of all earlier strokes to `index`: with strokes of 5 and 3 balloons, stroke
    // 1 and index 2 give 7. A stroke equal to numStroke is accepted and counts all balloons; a
    // larger one is logged and treated the same.
    return std::accumulate(first, first + std::min(stroke, numStroke), index);
}

int WriteAnswerItem::getElementIndexInStroke(const Sprite* element) const {
    const auto found = std::ranges::find(strokeElements, element, &Retained<Sprite>::get);
    const int listIndex = found == strokeElements.end() ? -1 : static_cast<int>(found - strokeElements.begin());
    // With strokes of 5 and 3 balloons and stroke 1 active, list place 6 gives 1, place 2 gives
    // -3, and an unknown element gives -6. Only results from 0 up to the active stroke's length,
    // not included, belong to that stroke.
    return listIndex - getElementIndex(activeStroke, 0);
}

void WriteAnswerItem::setElementOpacity(int stroke, int index, std::uint8_t opacity) {
    Sprite* element = getElement(stroke, index);
    element->setOpacity(opacity);
    // The first child is the shade that addStrokeElements put on the balloon; it is faded
    // separately.
    element->getChildren().front()->setOpacity(opacity);
}

void WriteAnswerItem::showStroke(int stroke) {
    for (int index = 0; index < numPointsInStroke.at(stroke); ++index)
        showElement(stroke, index);
}

void WriteAnswerItem::hideStroke(int stroke) {
    for (int index = 0; index < numPointsInStroke.at(stroke); ++index)
        hideElement(stroke, index);
}

void WriteAnswerItem::showActiveStrokeOnly() {
    for (int stroke = 0; stroke < numStroke; ++stroke)
        stroke == activeStroke ? showStroke(stroke) : hideStroke(stroke);
}

void WriteAnswerItem::waveStroke(int stroke) {
    const int length = numPointsInStroke.at(stroke);
    // Balloons one period apart swell together, and the swelling moves on by one balloon every 0.2
    // seconds in the direction of writing. Seven balloons have a period of 5, so 0 and 5 swell
    // first, then 1 and 6. All sequences have the same number of beats, which keeps them in step.
    const int period = length % 6 == 0 ? 4 : 5;
    for (int index = 0; index < length; ++index) {
        std::vector<Action*> beats;
        for (int beat = 0; beat < period; ++beat)
            beats.push_back(scaleTo(0.2f, beat == index % period ? 1.2f : 1));
        getElement(stroke, index)->run(repeatForever(sequenceOf(beats)));
    }
}

void WriteAnswerItem::updateStrokeStartArrowPos() {
    const Vec2 start = getElement(activeStroke, 0)->getPosition();
    // Needs a second point in the stroke; beginActiveStroke returns before this call when there is
    // only one.
    const Vec2 heading = getElement(activeStroke, 1)->getPosition() - start;
    strokeStartArrow->setPosition(start);
    // atan2 counts anticlockwise and the rotation clockwise, hence the minus: a stroke that starts
    // straight down has an angle of -90 and turns the arrow by 90.
    strokeStartArrow->setRotation(-glm::degrees(std::atan2(heading.y, heading.x)));
}

void WriteAnswerItem::incrementActiveStroke() {
    // On the last stroke the call is logged and the active stroke stays as it is.
    if (activeStroke + 1 >= numStroke)
        return logFailure();
    ++activeStroke;
    beginActiveStroke();
}

void WriteAnswerItem::beginActiveStroke() {
    showActiveStrokeOnly();
    waveStroke(activeStroke);
    if (getActiveStrokeLength() == 1) // the dot of i or j has no direction
        return;
    updateStrokeStartArrowPos();
    showStrokeStartArrow();
}
