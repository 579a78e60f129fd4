/*
 * Sets up the questions of the word chain and finds carts by their status. `addCoasterAnswerItems`
 * looks for a word that connects to the tail and can be followed itself, has
 * `drawCoasterCandidates` add wrong ones from the same list, and puts each word on a cart of its
 * own.
 */
#include "answers/AnswerItemManager.h"

#include "answers/CoasterAnswerItem.h"
#include "answers/ShiritoriWords.h"
#include "answers/WordChain.h"
#include "services/RandomGenerator.h"
#include "services/Widgets.h"

#include <iterator>
#include <sstream>

namespace {

/// By the number of carts less one; from the mascot's cart, in percent of the window.
const std::vector<std::vector<Vec2>> slotsByCount{
    {{30, 51}},
    {{33, 51}, {66, 51}},
    {{22, 35}, {38, 52}, {54, 35}},
    {{22, 35}, {38, 52}, {54, 35}, {38, 18}},
    {{28, 52}, {48, 52}, {38, 18}, {58, 18}, {18, 18}},
};

} // namespace

void AnswerItemManager::initShiritoriWordList() {
    // The words are split at white space; the empty iterator stands for the end of the stream.
    std::istringstream words(shiritoriWords);
    shiritoriWordList.assign(std::istream_iterator<std::string>(words), {});
}

bool AnswerItemManager::checkWordTail(const std::string& word) const { return wordChain::canBeFollowed(word); }

void AnswerItemManager::addCoasterAnswerItems(const std::string& tail) {
    // Three carts use row 2, which has three slots. A count outside 1 to 5 throws here, before the
    // question has changed anything.
    const auto& slots = slotsByCount.at(numAnswerItems - 1);
    if (shiritoriWordList.empty())
        initShiritoriWordList();
    // Both the correct word and the others are taken from the front of the list, so this shuffle
    // is what varies them.
    RandomGenerator::getInstance()->shuffle(shiritoriWordList);
    auto correctWord = std::ranges::find_if(
        shiritoriWordList, [&](auto& word) { return wordChain::connects(tail, word) && checkWordTail(word); });
    if (correctWord == shiritoriWordList.end()) {
        logFailure();
        correctWord = shiritoriWordList.begin(); // a question that cannot be got right still lets the ride go on
    }

    // This resets `currentItemType`, which the carts below are made with.
    beginQuestion();
    // There are at most `numAnswerItems` candidates, as many as the row has slots, so `slot` does
    // not run past its end.
    for (auto slot = slots.begin(); const std::string& word : drawCoasterCandidates(*correctWord)) {
        auto* cart = CoasterAnswerItem::create(currentItemType, drawBalloonColor(), word);
        cart->setFallHeight(coasterItemFallHeight);
        answerItems.emplace_back(addAt(this, cart, actorPos + windowPoint(*slot++), itemZ));
        cart->spawn();
        cart->preloadAudioFile();
        // The other candidates differ from the correct word, so just one cart finishes the
        // question.
        if (word == *correctWord)
            finishQuestion(cart);
    }
}

std::vector<std::string> AnswerItemManager::drawCoasterCandidates(const std::string& correctWord) const {
    std::vector candidates{correctWord};
    // A list that is too short gives fewer candidates, and so fewer carts.
    for (const std::string& word : shiritoriWordList)
        if (std::ssize(candidates) < numAnswerItems && word != correctWord)
            candidates.push_back(word);
    // The correct word was put in first, and would otherwise always take the first slot.
    RandomGenerator::getInstance()->shuffle(candidates);
    return candidates;
}

std::vector<CoasterAnswerItem*> AnswerItemManager::findCoasterItems(CoasterAnsItemStatus status) const {
    std::vector<CoasterAnswerItem*> found;
    for (AnswerItem* item : answerItems)
        if (auto* cart = static_cast<CoasterAnswerItem*>(item); cart->getCartStatus() == status)
            found.push_back(cart);
    return found;
}

bool AnswerItemManager::isAnyCoasterItemAnswered() const {
    return !findCoasterItems(CoasterAnsItemStatus::REPLACED).empty();
}

void AnswerItemManager::flyAwayRemainingCoasterAnswerItems() {
    // The loop runs over a separate list, so a cart may change its status in `flyAway` without
    // disturbing it.
    for (CoasterAnswerItem* cart : findCoasterItems(CoasterAnsItemStatus::FLOATING))
        cart->flyAway();
}
