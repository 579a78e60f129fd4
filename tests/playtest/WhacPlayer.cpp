/*
 * Plays the mole game by tapping, for each call, one readable mole: a wrong one while mistakes are
 * due, then right ones. `describe` names the stage by the number of questions solved, and the
 * Player at the end hands both functions over.
 */
#include "answers/WhacAnswerItem.h"
#include "games/WhacGameScene.h"
#include "playtest/Player.h"

namespace {

/// Far enough out of its hole for a child to read its letter.
bool isReadable(const WhacAnswerItem* mole) {
    return mole->itemStatus == WhacAnsItemStatus::PEEKED && !mole->getIsDummy() &&
           mole->getBoundingBox().bottom() > mole->maskPositionY;
}

void answer(App& app, GameScene& scene, int& mistakesLeft) {
    const bool wantsRight = mistakesLeft <= 0;
    const Retained mole(app.find<WhacAnswerItem>(
        [&](WhacAnswerItem* each) { return isReadable(each) && each->getIsCorrect() == wantsRight; }));
    if (!mole || !scene.getIsAnswerEnabled())
        return;
    app.tap(mole);
    // A mistake is counted only if the mole took the tap as an answer. Otherwise it stays due, and
    // a later call tries again.
    if (!wantsRight && mole->getIsAnswered())
        --mistakesLeft;
    app.shootOnce(wantsRight ? "right" : "wrong", 0.25);
}

std::string describe(const GameScene& scene) {
    using enum WhacGameScene::GameState;
    const auto& game = static_cast<const WhacGameScene&>(scene);
    const int solved = game.getNumQuestionsSolved();
    switch (game.getGameState()) {
    case QUESTION:
        if (!game.getIsAnswerItemExist())
            return solved == 0 ? "introduction" : "";
        // Counts from one: with two questions solved, the one on screen is question-3.
        return game.getIsAnswerEnabled() ? "question-" + std::to_string(solved + 1) : "";
    case REACT_TO_CORRECT: return "word-" + std::to_string(solved);
    default: return "";
    }
}

} // namespace

extern const Player whacPlayer{"whac", game_serial_id::WHAC_GAME, answer, describe};
