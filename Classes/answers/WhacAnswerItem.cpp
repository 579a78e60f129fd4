/*
 * Builds a mole from a body picture, a letter label and a face of up to seven skeletons, and
 * decides whether a touch hits it. The face follows the letter: setAnswerLetter takes the old
 * parts off, adds those that the letter's face data shows, and then spreads the draw order over
 * them. A dummy goes through the same steps but ends with a transparent label and no face.
 * checkHit relies on itemStatus, which the peeking and flying methods move on, and on the height
 * that setPositionAndMask stores.
 */
#include "answers/WhacAnswerItem.h"

#include "services/CommonUtils.h"
#include "services/Widgets.h"
#include "shapes/LetterFaceDataManager.h"

namespace {

const std::map<ColorType, std::string> fontByColor{
    {ColorType::RED, "fonts/mole_font_red.fnt"},
    {ColorType::GREEN, "fonts/mole_font_green.fnt"},
    {ColorType::BLUE, "fonts/mole_font_blue.fnt"},
};

} // namespace

bool WhacAnswerItem::init(ItemType type, ColorType color, const std::string& letter, bool dummy) {
    itemType = type;
    isDummy = dummy;
    setPicture("common/whac_game/whac_item_base.png");
    setColorType(color);
    // A colour without a font is logged and drawn in red, since at() would throw for a missing
    // key.
    if (!fontByColor.contains(color))
        logFailure();
    addQuestionLabel(fontByColor.at(fontByColor.contains(color) ? color : ColorType::RED));
    // The label is made even for a dummy, because setGlobalZOrderAll uses it without a check.
    if (isDummy)
        questionLabel->setOpacity(0);
    if (letter.empty())
        logFailure();
    else
        setAnswerLetter(letter);
    return true;
}

void WhacAnswerItem::setAnswerLetter(const std::string& letter) {
    showAnswer(letter);
    for (Skeleton* part : getFaceParts())
        part->removeFromParent();
    if (!isDummy)
        addFace();
    // Parts that have just been created do not have the mole's global z yet.
    setGlobalZOrderAll(getGlobalZOrder());
}

void WhacAnswerItem::addFace() {
    const LetterFaceData face = LetterFaceDataManager::getInstance()->getLetterFaceData(answerString);
    const float scale = CommonUtils::isTablet() ? 0.7f : 1; // skeletons do not follow the content scale
    const float eyeScale = 0.8f * scale;
    setAnimationEyeLeft(addFacePart("MoleEye", face.eyeLeft, eyeScale));
    setAnimationEyeRight(addFacePart("MoleEye", face.eyeRight, eyeScale));
    // The pupils take the places and the scale of the eyes, so that each lies on its own eye.
    setAnimationPupilLeft(addFacePart("MolePupil", face.eyeLeft, eyeScale));
    setAnimationPupilRight(addFacePart("MolePupil", face.eyeRight, eyeScale));
    setAnimationWhiskerLeft(addFacePart("MoleWhiskerLeft", face.whiskerLeft, scale));
    setAnimationWhiskerRight(addFacePart("MoleWhiskerRight", face.whiskerRight, scale));
    setAnimationNose(addFacePart("MoleNose", face.nose, scale));
    for (Skeleton* part : {animationNose, animationWhiskerLeft, animationWhiskerRight})
        if (part)
            part->setAnimation(0, "wiggle", true);
}

Skeleton* WhacAnswerItem::addFacePart(const std::string& name, const LetterFacePart& place, float scale) {
    if (!place.isShown())
        return nullptr;
    Skeleton* part = Skeleton::create(name + ".json", name + ".atlas");
    part->setScale(scale);
    // The place is a fraction of the mole's content size, not a distance in points.
    return addAt(this, part, getContentSize().at(place.x, place.y));
}

std::vector<Skeleton*> WhacAnswerItem::getFaceParts() const {
    std::vector<Skeleton*> parts{animationEyeLeft, animationEyeRight,    animationPupilLeft,   animationPupilRight,
                                 animationNose,    animationWhiskerLeft, animationWhiskerRight};
    std::erase(parts, nullptr);
    return parts;
}

void WhacAnswerItem::animateEyes(const std::string& animation) {
    for (Skeleton* part : {animationEyeLeft, animationEyeRight, animationPupilLeft, animationPupilRight})
        if (part)
            part->addAnimation(0, animation);
}

void WhacAnswerItem::setGlobalZOrderAll(float z) {
    setGlobalZOrder(z);
    questionLabel->setGlobalZOrder(z + 0.1f);
    // With z = 2 the body is at 2, the letter at 2.1, the eyes, nose and whiskers at 2.2 and the
    // pupils at 2.3. Moles that overlap need to be more than 0.3 apart, or their parts would mix.
    for (Skeleton* part : getFaceParts())
        part->setGlobalZOrder(z + (part == animationPupilLeft || part == animationPupilRight ? 0.3f : 0.2f));
}

void WhacAnswerItem::setPositionAndMask(Vec2 position) {
    setPosition(position);
    // A mole 100 high that lies at y = 50 gets its mask at 110. Fully risen, by 1.5 heights, it is
    // at y = 200.
    maskPositionY = position.y + 0.6f * getContentSize().height;
}

bool WhacAnswerItem::checkHit(Vec2 point) {
    if (isDummy || isAnswered || itemStatus != WhacAnsItemStatus::PEEKED)
        return false;
    // Both tests work in the parent's space, so `point` must be given in it. A hit leaves
    // isAnswered set, and the check above then turns down further touches.
    isAnswered = getBoundingBox().contains(point) && point.y >= maskPositionY;
    return isAnswered;
}

void WhacAnswerItem::preloadAudioFile() {
    if (!isDummy)
        preloadLetterVoice(answerString);
}

void WhacAnswerItem::removeShell() {
    if (isDummy)
        return;
    setOpacity(0);
    questionLabel->run(scaleTo(0.12f, 1.8f));
}
