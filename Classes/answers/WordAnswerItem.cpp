/*
 * Lays out a word as a row of letter balloons and hands spawning, voices, touches and pulses on to
 * them. The letters are placed in the row's own space, around its origin, so touches are converted
 * before the letters are asked. The row itself runs the delayed pops, and must therefore stay
 * until the last letter has had its turn.
 */
#include "answers/WordAnswerItem.h"

#include "services/Widgets.h"

#include <algorithm>

namespace {

constexpr float secondsBetweenPops = 0.1f;
constexpr float spellingBeat = 0.46f;

/// The balloons of a row overlap.
float spacingOf(const Node* balloon) { return 0.65f * balloon->getContentSize().width; }

Action* pulse() { return sequence(scaleTo(0.125f, 1.5f), scaleTo(0.125f, 1)); }

} // namespace

bool WordAnswerItem::init(ItemType type, ColorType color, const std::string& word) {
    itemType = type;
    setColorType(color);
    answerString = word;
    // Counts bytes, and each letter is cut out as one byte, so the word must use single-byte
    // characters.
    numLetters = static_cast<int>(word.size());
    setScale(0.7f);
    for (int index = 0; index < numLetters; ++index) {
        auto* letter = LetterAnswerItem::create(type, color, word.substr(index, 1));
        letter->setSpawnScaleX(0.8f);
        letter->setSpawnScaleY(0.9f);
        // For three balloons 100 wide the spacing is 65 and middleX is 65, which puts the letters
        // at -65, 0 and 65. The falling z lays earlier letters over later ones.
        middleX = spacingOf(letter) * (numLetters - 1) / 2;
        letters.emplace_back(addAt(this, letter, {spacingOf(letter) * index - middleX, 0}, -10 * index));
    }
    setQuestionLabelScale(letterScale);
    return true;
}

void WordAnswerItem::spawn() {
    for (LetterAnswerItem* letter : letters)
        letter->spawn();
}

void WordAnswerItem::preloadAudioFile() {
    for (LetterAnswerItem* letter : letters)
        letter->preloadAudioFile();
}

bool WordAnswerItem::checkHit(Vec2 point) {
    // Undoes the row's position and scale: at scale 0.7, a touch 70 to the right of the row's
    // position becomes 100.
    const Vec2 inRow = transformPoint(glm::inverse(getNodeToParentTransform()), point);
    return !isAnswered &&
           std::ranges::any_of(letters, [&](LetterAnswerItem* letter) { return letter->checkHit(inRow); });
}

void WordAnswerItem::onHit(int combo) {
    for (int index = 0; const auto& letter : letters)
        run(sequence(delay(secondsBetweenPops * index++),
                     call([letter = letter.get(), combo] { letter->onHit(combo); })));
    isAnswered = true;
}

void WordAnswerItem::emphasizeLetters() {
    // Scaling to 1 serves as the wait. The third letter starts its pulse after 0.92 seconds, and a
    // pulse of 0.25 seconds is over before the next beat.
    for (int index = 0; const auto& letter : letters)
        letter->run(sequence(scaleTo(spellingBeat * index++, 1), pulse()));
}

void WordAnswerItem::emphasizeWord() {
    for (LetterAnswerItem* letter : letters)
        letter->run(pulse());
}

void WordAnswerItem::setQuestionLabelScale(float factor) {
    for (LetterAnswerItem* letter : letters)
        letter->getQuestionLabel()->setScale(factor);
}

void WordAnswerItem::moveLettersToReviewPos() {
    // Moves the first letter to one spacing right of the origin: three letters at -65, 0 and 65 go
    // to 65, 130 and 195. A second call would shift them again.
    for (LetterAnswerItem* letter : letters)
        letter->setPosition(letter->getPosition() + Vec2(spacingOf(letter) * (numLetters + 1) / 2, 0));
}
