/*
 * Gathers the players of all games in one list and holds what they share: looking up a player,
 * seeing that a game is over, and answering by one tap.
 */
#include "playtest/Player.h"

#include "games/GameEndWindow.h"

#include <algorithm>

// Constants are private to their file unless declared `extern`, so both these lines and the
// definitions need the word.
extern const Player letterPlayer;
extern const Player flyPlayer;
extern const Player whacPlayer;
extern const Player wordPlayer;
extern const Player tracePlayer;
extern const Player coasterPlayer;

const std::vector<const Player*>& allPlayers() {
    static const std::vector<const Player*> players{
        &letterPlayer, &flyPlayer, &whacPlayer, &wordPlayer, &tracePlayer, &coasterPlayer,
    };
    return players;
}

const Player& playerOf(game_serial_id game) {
    const auto found = std::ranges::find(allPlayers(), game, &Player::game);
    // For a game without a player the index equals the size, and `at` throws.
    return *allPlayers().at(found - allPlayers().begin());
}

bool hasEnded(const GameScene& scene) {
    // The end window is looked for in a sibling layer, not below the game's own.
    const Node* overlay = scene.getParent()->getChildByTag(SceneLayerTag::UI_LAYER);
    return std::ranges::any_of(overlay->getChildren(), [](Node* node) { return dynamic_cast<GameEndWindow*>(node); });
}

AnswerItem* findAnswer(const GameScene& scene, bool isRight) {
    const AnswerItemManager* manager = scene.getAnswerItemManager();
    for (AnswerItem* item : manager->getAnswerItems())
        if (!item->getIsAnswered() && item->isAnswerCorrect(manager->getCorrectAnswerItem()->answerString) == isRight)
            return item;
    return nullptr;
}

void tapAnswer(App& app, GameScene& scene, int& mistakesLeft) {
    if (!scene.getIsAnswerEnabled())
        return;
    AnswerItem* wrong = mistakesLeft > 0 ? findAnswer(scene, false) : nullptr;
    // Falls back to the right answer when no wrong one is left. The item is retained because it is
    // read again after the tap, which may remove it from the scene.
    const Retained item(wrong ? wrong : findAnswer(scene, true));
    if (!item)
        return;
    app.tap(item);
    if (wrong && item->getIsAnswered())
        --mistakesLeft;
}
