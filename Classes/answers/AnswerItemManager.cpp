/*
 * Runs the part of a question that the games share: drawing letters, recording the correct item,
 * judging hits and removing items. `beginQuestion` empties the letter list, `drawQuestionLetters`
 * fills it, and `finishQuestion` records the item against which `checkHit` judges, so it must run
 * before any hit is answered. The lists retain their items, so one that has left the screen lives
 * on in the history.
 */
#include "answers/AnswerItemManager.h"

#include "services/RandomGenerator.h"

#include <algorithm>

bool AnswerItemManager::init() {
    if (!Layer::init())
        return false;
    loadValidLetterSettings();
    initWordTables();
    return true;
}

void AnswerItemManager::loadValidLetterSettings() {
    allLetters.fill(true);
    std::ranges::transform(settingKey::letterEnabled, enabledLetters.begin(),
                           [](const char* key) { return Store::getInstance()->getBoolForKey(key); });
    // With a single letter, a question could have no wrong answer.
    if (std::ranges::count(enabledLetters, true) < 2)
        enabledLetters = allLetters;
}

std::string AnswerItemManager::selectUniqueAnswerLetterRandom(bool useSettings) {
    std::vector<std::string> pool;
    for (std::size_t index = 0; index < allLetters.size(); ++index)
        if ((useSettings ? enabledLetters : allLetters)[index])
            pool.push_back(alphabetLetters[index]);
    // Copies count as well: five copies of one letter use up a pool of four, and from then on the
    // wrong letters may repeat.
    const bool isUsedUp = questionLetters.size() >= pool.size();
    for (;;) { // ends, since the pool has at least two letters
        const std::string& letter = pool[randomInt(1, static_cast<int>(pool.size())) - 1];
        if (!std::ranges::count(questionLetters, letter) || (isUsedUp && letter != correctAnswerLetter))
            return letter;
    }
}

bool AnswerItemManager::checkHit(Vec2 point) {
    for (AnswerItem* item : answerItems) {
        if (!item->checkHit(point))
            continue;
        item->onHit(hitCombo);
        // An item that was hit without taking it as an answer lets the touch go on to the items
        // behind it in the list.
        if (!item->getIsAnswered())
            continue;
        isAnswerCorrect = item->isAnswerCorrect(correctAnswerItem->answerString);
        // `onHit` got the count before this hit: the third right hit in a row is told 2, and then
        // the count becomes 3.
        hitCombo = isAnswerCorrect ? hitCombo + 1 : 0;
        setHitAnswerItem(item);
        isAnswered = true;
        return true;
    }
    return false;
}

bool AnswerItemManager::removeAnswerItem(AnswerItem* item) {
    const auto found = std::ranges::find(answerItems, item, &Retained<AnswerItem>::get);
    if (found == answerItems.end())
        return false;
    // The list still retains the item here, so it survives leaving its parent.
    item->removeItem(this);
    answerItems.erase(found);
    return true;
}

void AnswerItemManager::removeHitAnswerItem() {
    if (hitAnswerItem)
        removeAnswerItem(hitAnswerItem);
    else
        logFailure();
}

bool AnswerItemManager::removeAllAnswerItems() {
    // The member is emptied first, while the temporary list keeps the items alive until the loop
    // is done.
    for (AnswerItem* item : std::exchange(answerItems, {}))
        item->removeItem(this);
    isAnswerItemExist = false;
    return true;
}

void AnswerItemManager::beginQuestion() {
    ++questionCount;
    currentItemType = ItemType::NORMAL;
    questionLetters.clear();
}

void AnswerItemManager::drawQuestionLetters(int correctCopies) {
    // This must be set before the others are drawn, since a used-up pool may repeat any letter but
    // this one. With 8 items and 5 copies, 3 others follow.
    correctAnswerLetter = selectUniqueAnswerLetterRandom(true);
    questionLetters.assign(correctCopies, correctAnswerLetter);
    while (std::ssize(questionLetters) < numAnswerItems)
        questionLetters.push_back(selectUniqueAnswerLetterRandom(true));
}

void AnswerItemManager::finishQuestion(AnswerItem* item) {
    correctAnswerItem = item;
    questionHistory.emplace_back(item);
    isAnswerItemExist = true;
}

void AnswerItemManager::finishShuffledQuestion() {
    // The correct item must have been added first, because the shuffle loses its place.
    finishQuestion(answerItems.front());
    RandomGenerator::getInstance()->shuffle(answerItems);
}

ColorType AnswerItemManager::drawBalloonColor() {
    return static_cast<ColorType>(randomInt(0, static_cast<int>(ColorType::PINK)));
}

Vec2 AnswerItemManager::windowPoint(Vec2 percent) {
    return Director::getInstance()->getWinSize().at(percent.x / 100, percent.y / 100);
}

Vec2 AnswerItemManager::jitteredPoint(Vec2 percent, float radius) {
    auto* random = RandomGenerator::getInstance();
    // Within half a turn the sine is not negative, so the point never strays downwards.
    const float angle = random->generateRandom(0.0f, 3.1415f);
    // The radius is measured by the width in both directions: 5 percent of 1000 points allows 50.
    const float distance = random->generateRandom(0.0f, windowPoint({radius, 0}).x);
    return windowPoint(percent) + distance * Vec2(std::cos(angle), std::sin(angle));
}
