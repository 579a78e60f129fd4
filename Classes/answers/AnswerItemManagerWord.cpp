/*
 * Asks which word names the actor. initWordTables must run first: it splits the word lists and
 * fills a shuffled deck of actor types. Each question then takes a type from the deck, gives it to
 * the actor, mixes the actor's name with wrong words for that type, and spawns one item per word,
 * the one with the name being passed to finishQuestion.
 */
#include "answers/AnswerItemManager.h"

#include "answers/WordAnswerItem.h"
#include "characters/AnswerActor.h"
#include "services/CommonUtils.h"
#include "services/RandomGenerator.h"
#include "services/Widgets.h"

#include <iterator>
#include <sstream>

namespace {

constexpr std::pair<AnswerActorType, const char*> confusableWords[]{
#include "answers/ConfusableWords.inc"
};

/// In percent of the window.
std::vector<Vec2> slotsFor(int numWords, std::size_t wordLength) {
    if (numWords == 2 && wordLength >= 7) // at the usual places they would run into one long word
        return {{28, 80}, {67, 80}};
    const float lower = CommonUtils::getInstance()->isTablet() ? 71 : 65;
    const std::vector<std::vector<Vec2>> slotsByCount{
        {{30, 80}},
        {{33, 80}, {66, 80}},
        {{22, lower}, {42, 87}, {65, lower}},
        {{22, lower}, {28, 87}, {61, lower}, {67, 87}},
        {{20, 87}, {50, 87}, {80, 87}, {15, lower}, {60, lower}},
    };
    // Throws for a count outside 1 to 5.
    return slotsByCount.at(numWords - 1);
}

} // namespace

void AnswerItemManager::initWordTables() {
    auto* utils = CommonUtils::getInstance();
    for (const auto& [type, list] : confusableWords) {
        std::istringstream words(list);
        // Splits the list at white space; assign replaces earlier candidates rather than adding to
        // them.
        wrongWordCandidates[type].assign(std::istream_iterator<std::string>(words), {});
        const std::string word = utils->answerActorTypeToNameTable[type];
        wrongAnswerImageTable[word] =
            "common/wrong_answers/wrong_answer_" + utils->convUppercaseToLowercase(word) + ".png";
    }
    shuffleActorTypeDeck();
}

// Adds one card per table entry, so a type listed once cannot come up again until the deck is
// refilled.
void AnswerItemManager::shuffleActorTypeDeck() {
    for (const auto& [type, list] : confusableWords)
        actorTypeDeck.push_back(type);
    RandomGenerator::getInstance()->shuffle(actorTypeDeck);
}

std::vector<std::string> AnswerItemManager::drawWords(const AnswerActor& actor) {
    auto& candidates = wrongWordCandidates.at(actor.getAnswerActorType());
    RandomGenerator::getInstance()->shuffle(candidates);
    std::vector<std::string> words{actor.actorName};
    // The name is already in the list, so size 1 takes candidate 0; too few candidates would
    // throw.
    while (std::ssize(words) < numAnswerItems)
        words.push_back(candidates.at(words.size() - 1));
    RandomGenerator::getInstance()->shuffle(words);
    return words;
}

void AnswerItemManager::addWordAnswerItems(AnswerActor* actor) {
    if (actorTypeDeck.empty()) {
        logFailure();
        shuffleActorTypeDeck();
    }
    actor->changeActorType(answerActorTypeHistory.emplace_back(actorTypeDeck.back()));
    actorTypeDeck.pop_back();
    actor->runMainAction(AnsActorMainActionType::IDLE);

    beginQuestion();
    const auto slots = slotsFor(numAnswerItems, actor->actorName.size());
    for (std::size_t slot = 0; const auto& word : drawWords(*actor)) {
        auto* item = WordAnswerItem::create(ItemType::NORMAL, drawBalloonColor(), word);
        answerItems.emplace_back(addAt(this, item, windowPoint(slots[slot++]), itemZ));
        item->spawn();
        item->preloadAudioFile();
        // The candidates must not contain the actor's name, or this would run twice.
        if (word == actor->actorName)
            finishQuestion(item);
    }
}
