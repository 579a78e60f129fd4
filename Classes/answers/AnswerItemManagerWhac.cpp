/*
 * Fills the holes with moles and keeps them filled while a question lasts. The blank letters of
 * questionBoard become the correct moles, further letters the wrong ones, and the holes left over
 * get dummies. Later calls pick moles by status: two hidden ones trade places, and those that have
 * flown away are replaced in their own hole. A mole's position, draw order and hole index change
 * together in putInHole.
 */
#include "answers/AnswerItemManager.h"

#include "answers/QuestionBoard.h"
#include "answers/WhacAnswerItem.h"
#include "services/RandomGenerator.h"

namespace {

/// In percent of the window. The back row comes first.
const Vec2 holes[AnswerItemManager::numHoles] = {{30, 41}, {70, 41}, {50, 30}, {15, 17}, {85, 23}, {35, 8}, {65, 8}};

bool isHole(int hole) { return hole >= 0 && hole < AnswerItemManager::numHoles; }
bool isInBackRow(int hole) { return hole >= 0 && hole < 3; }

WhacAnswerItem* createMole(const std::string& letter, bool isDummy) {
    const auto color = static_cast<ColorType>(randomInt(int(ColorType::RED), int(ColorType::BLUE)));
    return WhacAnswerItem::create(ItemType::NORMAL, color, letter, isDummy);
}

// Returns a new list, so callers may shuffle it or change the items while looping over it. Items
// that aren't moles are skipped.
std::vector<WhacAnswerItem*> molesIn(const AnswerItems& items, WhacAnsItemStatus status) {
    std::vector<WhacAnswerItem*> moles;
    for (AnswerItem* item : items)
        if (auto* mole = dynamic_cast<WhacAnswerItem*>(item); mole && mole->itemStatus == status)
            moles.push_back(mole);
    return moles;
}

void putInHole(WhacAnswerItem* mole, int hole) {
    mole->setPositionAndMask(AnswerItemManager::getHolePosition(hole) - mole->getContentSize().at(0, 0.4f));
    mole->setGlobalZOrderAll(AnswerItemManager::getWhacItemGLobalZOrder(hole));
    mole->setCurrentHoleIndex(hole);
}

} // namespace

Vec2 AnswerItemManager::getHolePosition(int hole) { return windowPoint(holes[hole]); }

// From back to front the orders are -5 for back moles, -4 for back covers, -2 for front moles and
// -1 for front covers, so a cover hides the mole in its own row and a front mole passes before the
// back covers.
float AnswerItemManager::getWhacItemGLobalZOrder(int hole) {
    if (!isHole(hole))
        logFailure();
    return isInBackRow(hole) ? -5 : -2;
}

float AnswerItemManager::getHoleCoverGLobalZOrder(int hole) {
    if (!isHole(hole))
        logFailure();
    return isInBackRow(hole) ? -4 : -1;
}

void AnswerItemManager::addWhacAnswerItems() {
    beginQuestion();
    questionLetters = questionBoard->blankLetters;
    // With 2 blanks and numAnswerItems at 5, three letters are added: moles 0 and 1 are correct, 2
    // to 4 wrong, and the rest dummies.
    while (std::ssize(questionLetters) < numAnswerItems)
        questionLetters.push_back(selectUniqueAnswerLetterRandom(false));
    for (int index = 0; index < numHoles; ++index) {
        const bool isDummy = index >= std::ssize(questionLetters);
        WhacAnswerItem* mole = createMole(isDummy ? "し" : questionLetters[index], isDummy);
        mole->setIsCorrect(index < std::ssize(questionBoard->blankLetters));
        mole->setPeekSpeed(whacItemSpeed);
        answerItems.emplace_back(mole);
    }
    answerItems.front()->preloadAudioFile();
    finishShuffledQuestion();
    for (int hole = 0; hole < numHoles; ++hole)
        spawnMole(static_cast<WhacAnswerItem*>(answerItems[hole].get()), hole);
}

void AnswerItemManager::spawnMole(WhacAnswerItem* mole, int hole) {
    putInHole(mole, hole);
    addChild(mole);
    mole->setQuestionBoard(questionBoard);
    mole->spawn();
}

void AnswerItemManager::swapAndMoveWhacAnswerItems() {
    auto hidden = molesIn(answerItems, WhacAnsItemStatus::HIDDEN);
    if (answerItems.size() < 3 || hidden.size() < 2)
        return;
    RandomGenerator::getInstance()->shuffle(hidden);
    // Read first, since the next line overwrites it with the other mole's hole.
    const int firstHole = hidden[0]->getCurrentHoleIndex();
    putInHole(hidden[0], hidden[1]->getCurrentHoleIndex());
    putInHole(hidden[1], firstHole);
    hidden[0]->addPeekMotion();
    hidden[1]->addPeekMotion();
}

void AnswerItemManager::deleteAndRefillWhacAnswerItems() {
    // Retained holds on to the removed mole, as its letter and hole are still read below.
    for (const Retained gone : molesIn(answerItems, WhacAnsItemStatus::FLOWN_AWAY)) {
        removeAnswerItem(gone);
        // The blanks' letters stay taken, so that no mole that counts as wrong ever shows one.
        if (!gone->getIsCorrect())
            std::erase(questionLetters, gone->answerString);
        questionLetters.push_back(selectUniqueAnswerLetterRandom(false));
        WhacAnswerItem* mole = createMole(questionLetters.back(), false);
        answerItems.emplace_back(mole);
        spawnMole(mole, gone->getCurrentHoleIndex());
    }
}

bool AnswerItemManager::isAnyWhacItemBusy() const { return !molesIn(answerItems, WhacAnsItemStatus::HIT).empty(); }
