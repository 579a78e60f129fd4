/*
 * Shows a picture and its word with some letters blanked out, and keeps track of which blanks are
 * filled. init must come first, since it creates the frames and labels and shuffles the candidate
 * words. setQuestionItem then chooses the blanks, and a blank is filled in two stages: claimBlank
 * reserves a slot as a target, and onLetterAnswered reveals a letter. The board slides in from the
 * left and out to the right, then returns unseen to its starting place.
 */
#include "answers/QuestionBoard.h"

#include "services/CommonUtils.h"
#include "services/RandomGenerator.h"
#include "services/Widgets.h"

namespace {

/// In lower case, a word also names its picture and its voice.
// clang-format off
constexpr const char* words[] = {
    "BOW", "BAG", "BEE", "CAR", "CAT", "EAR", "EYE", "FOX", "HAT", "PIG", "BEAR", "BIRD", "DEER", "HAND", "LION",
    "MOON", "SHIP", "STAR", "APPLE", "CLOCK", "HORSE", "LEMON", "MELON", "MOUSE", "JELLY", "PLANE", "SNAIL",
    "SNAKE", "ZEBRA", "FLOWER", "GRAPES", "RABBIT", "PENGUIN", "RAINBOW", "SNOWMAN", "DOG", "EGG", "ICE", "OWL",
    "SUN", "BALL", "CORN", "CRAB", "DICE", "FISH", "FROG", "HIPO", "MILK", "MOLE", "ACORN", "BACON", "CHAIR",
    "COALA", "HOUSE", "ONION", "PANDA", "SHEEP", "SHELL", "SHOES", "SLIDE", "SQUID", "SWING", "TIGER", "WHALE",
    "BANANA", "CAMERA", "CHEESE", "CHERRY", "CRAYON", "GUITAR", "MONKEY", "SPIDER", "TOMATO", "TURTLE", "CHICKEN",
    "DOLPHIN", "GIRAFFE", "OCTOPUS", "PUDDING", "PUMPKIN", "RACCOON",
};
// clang-format on

/// In fractions of the board's width.
struct SlotLayout {
    // The first slot stands at start, and spacing leads on from there: three letters stand at
    // 0.44, 0.58 and 0.72.
    float start = 0, spacing = 0;
};
const std::map<int, SlotLayout> layoutByLength{
    {2, {0.46f, 0.16f}}, {3, {0.44f, 0.14f}},  {4, {0.40f, 0.12f}},
    {5, {0.37f, 0.11f}}, {6, {0.36f, 0.087f}}, {7, {0.33f, 0.081f}},
};

// Fractions of the window's width: half a width beyond the left edge, the middle, and half a width
// beyond the right edge.
constexpr float parkedX = -0.5f, shownX = 0.5f, goneX = 1.5f;
constexpr float slideSeconds = 0.7f;
constexpr float spellingBeat = 0.46f;

Vec2 boardPosition(float x) { return Director::getInstance()->getWinSize().at(x, 0.85f); }

Action* pulse() { return sequence(scaleTo(0.125f, 1.5f), scaleTo(0.125f, 1)); }

} // namespace

bool QuestionBoard::init() {
    setPicture("common/whac_game/question_board.png");
    initAnswerImageList();
    initQuestionCandidateList();
    setPosition(boardPosition(parkedX));
    for (int slot = 0; slot < numSlots; ++slot)
        addChild(letterFrames.emplace_back(Sprite::create("common/whac_game/letter_frame.png")));
    for (int slot = 0; slot < numSlots; ++slot)
        addChild(questionLabels.emplace_back(Label::create("fonts/letter_font.fnt")));
    return true;
}

void QuestionBoard::initAnswerImageList() {
    for (const char* word : words)
        answerImageList[word] =
            "common/whac_game/whac_answer_items/" + CommonUtils::getInstance()->convUppercaseToLowercase(word) + ".png";
}

void QuestionBoard::initQuestionCandidateList() {
    questionCandidateList.assign(std::begin(words), std::end(words));
    RandomGenerator::getInstance()->shuffle(questionCandidateList);
}

void QuestionBoard::setQuestionItem(int index) {
    setQuestionString(questionCandidateList.at(index));
    setQuestionImage();
}

void QuestionBoard::setQuestionString(const std::string& word) {
    questionString = word;
    numLetters = static_cast<int>(word.size());
    if (numLetters < 2 || numBlankLettersSetting == 0)
        logFailure();
    // A setting above the word's length blanks the whole word.
    numBlankLetters = std::min(numLetters, numBlankLettersSetting);
    // For "CAT" with two blanks the flags start as true, true, false, and the shuffle spreads
    // them.
    isBlankLetter.assign(numBlankLetters, true);
    isBlankLetter.resize(numLetters, false);
    RandomGenerator::getInstance()->shuffle(isBlankLetter);
    // Copied after the shuffle; from here on, claiming and revealing each clear their own flags.
    isUnclaimedBlank = isBlankLetter;

    // Keeps repeated letters: if both Gs of "EGG" are blank, G is listed twice.
    blankLetters.clear();
    for (int slot = 0; slot < std::min(numLetters, numSlots); ++slot) {
        const std::string letter = word.substr(slot, 1);
        questionLabels[slot]->setString(CommonUtils::inDisplayCase(letter));
        if (isBlankLetter[slot])
            blankLetters.push_back(letter);
    }
    updateLetterPositionAndVisibility();
}

// Uses questionString and numLetters, so it has to follow setQuestionString.
void QuestionBoard::setQuestionImage() {
    if (answerImage)
        answerImage->removeFromParent();
    setAnswerImage(addAt(this, Sprite::create(answerImageList.at(questionString)), getContentSize().at(0.22f, 0.5f)));
    if (numLetters == numSlots)
        answerImage->setScale(0.8f); // makes room for the first letter
    // Everything on the board is drawn with it, so that a flying mole passes in front.
    for (Node* child : getChildren())
        child->setGlobalZOrder(getGlobalZOrder() + 0.1f);
}

// A slot within the word shows either its frame or its letter; slots past its end show neither.
// With a length missing from the table, the slots fall together at the board's left edge.
void QuestionBoard::updateLetterPositionAndVisibility() {
    SlotLayout layout;
    if (layoutByLength.contains(numLetters))
        layout = layoutByLength.at(numLetters);
    else
        logFailure();
    for (int slot = 0; slot < numSlots; ++slot) {
        const Vec2 position = getContentSize().at(layout.start + layout.spacing * slot, 0.5f);
        letterFrames[slot]->setPosition(position);
        letterFrames[slot]->setVisible(slot < numLetters && isBlankLetter[slot]);
        questionLabels[slot]->setPosition(position);
        questionLabels[slot]->setVisible(slot < numLetters && !isBlankLetter[slot]);
    }
}

// Takes the leftmost match among the flagged slots, and compares single bytes, which suits the
// ASCII words above.
int QuestionBoard::findSlot(const std::string& letter, const SlotFlags& among) const {
    for (int slot = 0; slot < numLetters; ++slot)
        if (among[slot] && questionString.substr(slot, 1) == letter)
            return slot;
    logFailure();
    return -1;
}

int QuestionBoard::getBlankLetterIndex(const std::string& letter) const { return findSlot(letter, isBlankLetter); }

Vec2 QuestionBoard::getBlankLetterPosition(const std::string& letter) const {
    return getBlankLetterPosition(getBlankLetterIndex(letter));
}

// An index of -1 from a failed search ends up at the board's centre.
Vec2 QuestionBoard::getBlankLetterPosition(int index) const {
    if (index >= 0 && index < numSlots)
        return convertToWorldSpace(letterFrames[index]->getPosition());
    logFailure();
    return convertToWorldSpace(getContentSize().center());
}

// With both Gs of "EGG" blank, the first claim gives slot 1 and the second slot 2, although
// neither has been revealed yet. isBlankLetter stays as it is, so the frames remain visible.
Vec2 QuestionBoard::claimBlank(const std::string& letter) {
    const int slot = findSlot(letter, isUnclaimedBlank);
    if (slot >= 0)
        isUnclaimedBlank[slot] = false;
    return getBlankLetterPosition(slot);
}

void QuestionBoard::onLetterAnswered(const std::string& letter) {
    // Clears the leftmost blank that still has this letter.
    if (const int slot = getBlankLetterIndex(letter); slot >= 0)
        isBlankLetter[slot] = false;
    updateLetterPositionAndVisibility();
}

void QuestionBoard::appear() { run(easeBackOut(moveTo(slideSeconds, boardPosition(shownX)))); }

void QuestionBoard::disappear() {
    // The jump back happens beyond the window's edge, so that appear can start from the left
    // again.
    run(sequence(easeBackIn(moveTo(slideSeconds, boardPosition(goneX))),
                 call([this] { setPosition(boardPosition(parkedX)); })));
}

void QuestionBoard::emphasizeLetters() {
    // Slot 2 waits 0.92 seconds. Hidden labels run the pulse too, unseen.
    for (int slot = 0; slot < numSlots; ++slot)
        questionLabels[slot]->run(sequence(delay(slot * spellingBeat), pulse()));
}

void QuestionBoard::emphasizeWord() {
    for (Label* label : questionLabels)
        label->run(pulse());
}
