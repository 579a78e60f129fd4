/*
 * Starts a question with a single writing item, which goes straight to finishQuestion since there
 * is nothing to shuffle.
 */
#include "answers/AnswerItemManager.h"
#include "answers/WriteAnswerItem.h"
#include "services/Widgets.h"

void AnswerItemManager::addWriteAnswerItem(const std::string& letter) {
    beginQuestion();
    auto* item = addAt(this, WriteAnswerItem::create(currentItemType, letter), windowPoint({65, 62}), itemZ);
    answerItems.emplace_back(item);
    item->spawn();
    item->preloadAudioFile();
    finishQuestion(answerItems.front());
}
