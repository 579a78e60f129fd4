/*
 * Sets up a flying question: the balloons are built in letter order, and after
 * finishShuffledQuestion they set out from one shared spawn point, each for its own slot.
 */
#include "answers/AnswerItemManager.h"

#include "answers/FlyAnswerItem.h"
#include "services/Widgets.h"

namespace {

/// In percent of the window.
// clang-format off
const std::vector<Vec2> slots{
              {28, 75}, {42, 75}, {58, 75}, {72, 75},
         {20, 65}, {35, 65}, {50, 65}, {65, 65}, {80, 65},
    {14, 55}, {28, 55}, {42, 55}, {58, 55}, {72, 55}, {86, 55},
         {20, 45}, {35, 45}, {50, 45}, {65, 45}, {80, 45},
};
// clang-format on

} // namespace

void AnswerItemManager::addFlyAnswerItems() {
    beginQuestion();
    drawQuestionLetters(numCorrectFlyItems);
    for (int index = 0; index < numAnswerItems; ++index)
        answerItems.emplace_back(FlyAnswerItem::create(currentItemType, drawBalloonColor(), questionLetters[index]));
    // Preloaded before finishShuffledQuestion, while the front item is still the one built from
    // questionLetters[0].
    answerItems.front()->preloadAudioFile();
    finishShuffledQuestion();
    for (int slot = 0; slot < numAnswerItems; ++slot) {
        AnswerItem* item = addAt(this, answerItems[slot].get(), flyItemSpawnPos, itemZ);
        item->setTag(slot);
        // There are 20 slots, so a larger numAnswerItems would throw here.
        item->run(moveTo(0.7f, flyItemTargetNode->convertToNodeSpace(jitteredPoint(slots.at(slot)))));
        item->spawn();
    }
}
