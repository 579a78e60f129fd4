/*
 * Shows what the child has written: each letter again in dots, then a picture of the word, and at
 * the end all the foods on a plate. stepReview calls reviewLetter once per letter, which collects
 * its dots in reviewStrokeElements, and showWordPicture later fades and releases them. The row is
 * laid out from the mascot's actual place on screen, so the mascot must exist first.
 */
#include "games/WriteGameScene.h"
#include "services/CommonUtils.h"
#include "services/Widgets.h"
#include "shapes/StrokeDataManager.h"

namespace {

/// Of the mascot, in points before it is enlarged.
constexpr float headHalfWidth = 145;

/// In fractions of the window, from the place of a word's picture.
const Vec2 platePlaces[] = {{-0.15f, -0.22f}, {0, -0.27f}, {0.15f, -0.22f}, {-0.075f, -0.07f}, {0.075f, -0.07f}};

// The picture starts at scale 0 and stays invisible until the caller runs a scaling action on it.
Sprite* createWordPicture(const std::string& word) {
    Sprite* picture = Sprite::create("common/cloud_items/" + word + ".png");
    picture->setScale(0);
    return picture;
}

Action* swing(float seconds) { return sequence(rotateTo(seconds, -8), rotateTo(seconds, 8)); }

} // namespace

Transform WriteGameScene::getReviewPlacement() const {
    const float length = getCurrentWord().size();
    const Node* mascot = actor->getAnimation();
    // The conversion takes in the mascot's scale and position, so the room follows the size chosen
    // in addLargeMascot.
    const float roomBegins = mascot->convertToWorldSpace({headHalfWidth, 0}).x;

    // A long word moves aside for the mascot's face, and narrows if it must.
    const float usualPitch = 0.11f * winSize.width;
    // The row needs 0.7 of a pitch before the first letter and after the last, which with length -
    // 1 pitches between them makes length + 0.4.
    const float pitch = std::min(usualPitch, (winSize.width - roomBegins) / (length + 0.4f));
    const float usualCenter = (length <= 4 ? 0.5f : 0.55f) * winSize.width;
    // In a window 1000 wide with room from 200, three letters keep the pitch of 110 and start at
    // 390. Seven letters get about 108 and start at 276, where centring alone would put them at
    // 226, too near the face.
    const float firstX = std::max(usualCenter - pitch * (length - 1) / 2, roomBegins + 0.7f * pitch);
    const Vec2 scale = CommonUtils::isTablet() ? Vec2(0.192f, 0.24f) : Vec2(0.232f, 0.29f);
    return makeTransform({firstX + pitch * letterIndexInReview, 0.25f * winSize.height}, 0,
                         {scale.x * pitch / usualPitch, scale.y});
}

/// Writes the next letter of the word in small dots, in its place in the row.
void WriteGameScene::reviewLetter() {
    // reviewIndex is not reset between words, because the history runs through the whole play:
    // after "HAM" the next word begins at entry 3.
    setReviewAnswer(answerItemManager->getQuestionHistory().at(reviewIndex++));
    const Transform placement = getReviewPlacement();
    int numDots = 0;
    for (const Stroke& stroke : StrokeDataManager::getInstance()->getStrokeData(reviewAnswer->answerString))
        for (const StrokePoint& point : stroke) {
            Sprite* dot = Sprite::create("common/review_stroke_element.png");
            addAt(this, dot, transformPoint(placement, {point.x, point.y}), reviewDotZ)->setScale(0);
            // numDots counts on across strokes, so the dots appear in writing order; the tenth
            // waits 0.15 seconds.
            dot->run(sequence(delay(0.015f * ++numDots), scaleTo(0.03f, 0.9f)));
            reviewStrokeElements.emplace_back(dot);
        }
    speak(reviewAnswer->answerString, Main::REVIEW_01);
}

void WriteGameScene::showWordPicture() {
    const Vec2 place = winSize.at(0.5f, 0.6f);
    addBurst(this, "particles/hit_particle_blast_cloud.plist", place);
    Sprite* picture = addAt(this, createWordPicture(getCurrentWord()), place);
    picture->run(sequence(scaleTo(0.3f, 1.2f), scaleTo(2.5f, 1.5f)));
    // Two swings of one second and the fade take 2.8 seconds, as long as the scaling that runs
    // beside them.
    picture->run(sequence(repeat(swing(0.5f), 2), fadeOut(0.8f), removeSelf()));
    CommonUtils::getInstance()->playSound("cloud_item_appear", SoundType::EFFECT);
    // The exchange empties the list, so the next word does not fade these dots again. They vanish
    // together with the picture.
    for (Sprite* dot : std::exchange(reviewStrokeElements, {}))
        dot->run(sequence(delay(2), fadeOut(0.8f), removeSelf()));
    actor->runMainAction(Main::GAZE_LEFT);
}

void WriteGameScene::showPlate() {
    Sprite* plate = addAt(this, Sprite::create("common/cloud_items/plate.png"), winSize.at(0.5f, 0.35f));
    // The foods spread with the window, and a tablet's smaller plate must still hold them.
    plate->setScale(std::max(0.47f * winSize.width / plate->getContentSize().width, 1.0f),
                    CommonUtils::isTablet() ? 1.25f : 1);
    for (std::size_t word = 0; word < std::size(platePlaces); ++word) {
        const Vec2 place = winSize.at(0.5f + platePlaces[word].x, 0.6f + platePlaces[word].y);
        addAt(this, Sprite::create("common/cloud_items/item_shadow.png"), place - winSize.at(0, 0.07f));
        // Reads questionWords directly, as wordIndex is already past the last word.
        Sprite* picture = addAt(this, createWordPicture(questionWords.at(word)), place);
        picture->run(scaleTo(0.25f, 0.65f));
        picture->run(repeatForever(swing(0.55f)));
    }
    addBurst(this, "particles/cloud_plate_appear.plist", plate->getPosition());
    CommonUtils::getInstance()->playSound("all_cloud_items_appear", SoundType::EFFECT);
    actor->runMainAction(Main::GAZE_LEFT_WOW);
}
