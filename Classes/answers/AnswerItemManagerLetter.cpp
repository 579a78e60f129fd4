/*
 * Puts one letter question on screen. The row of slots for the balloon count fixes the layout,
 * beginQuestion and the letter draw supply the contents, and the items are spawned in slot order
 * once finishShuffledQuestion has run.
 */
#include "answers/AnswerItemManager.h"

#include "answers/LetterAnswerItem.h"
#include "services/RandomGenerator.h"
#include "services/Widgets.h"

namespace {

/// By the number of balloons less one; in percent of the window.
const std::vector<std::vector<Vec2>> slotsByCount{
    {{50, 73}},
    {{33.3f, 73}, {66.6f, 73}},
    {{25, 73}, {50, 73}, {75, 73}},
    {{20, 73}, {40, 73}, {60, 73}, {80, 73}},
    {{25, 82}, {50, 82}, {75, 82}, {20, 55}, {80, 55}},
    {{24, 82}, {42, 82}, {58, 82}, {76, 82}, {18, 55}, {82, 55}},
    {{20, 82}, {40, 82}, {60, 82}, {80, 82}, {25, 55}, {50, 55}, {75, 55}},
    {{20, 82}, {40, 82}, {60, 82}, {80, 82}, {20, 55}, {40, 55}, {60, 55}, {80, 55}},
};

constexpr int questionsPerSpecialKind = 4;

} // namespace

void AnswerItemManager::addLetterAnswerItems() {
    // Three balloons read row 2; a count outside 1 to 8 throws before the question is begun.
    const auto& slots = slotsByCount.at(numAnswerItems - 1);
    beginQuestion();
    // When questionCount is 4, 8 or 12, a random kind replaces the one in currentItemType.
    if (questionCount % questionsPerSpecialKind == 0)
        currentItemType = static_cast<ItemType>(randomInt(int(ItemType::WATER), int(ItemType::CLOUD)));
    drawQuestionLetters(1);
    for (const auto& letter : questionLetters) {
        // A cloud takes no colour from drawBalloonColor.
        const ColorType color = currentItemType == ItemType::CLOUD ? ColorType::WHITE : drawBalloonColor();
        answerItems.emplace_back(LetterAnswerItem::create(currentItemType, color, letter))->preloadAudioFile();
    }
    finishShuffledQuestion();
    for (std::size_t slot = 0; slot < slots.size(); ++slot)
        addAt(this, answerItems[slot].get(), jitteredPoint(slots[slot]), itemZ)->spawn();
}
