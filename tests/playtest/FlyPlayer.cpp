/*
 * Plays the balloon game with the common one-tap answer, but limits the mistakes by the wrong
 * answers already given. Its stage names follow the game state and, within a question, the items
 * and the trace string.
 */
#include "games/FlyGameScene.h"
#include "playtest/Player.h"

namespace {

/// Keeps for the next question the mistake that would end the game in the sea.
void answer(App& app, GameScene& scene, int& mistakesLeft) {
    const bool mayErr = static_cast<FlyGameScene&>(scene).getNumWrongAnswers() + 1 < FlyGameScene::wrongBalloonsToFall;
    // Stands in for the count when erring is barred, so `mistakesLeft` keeps its value. With a
    // limit of three, mistakes are made at zero and one wrong answers, but not at two.
    int none = 0;
    tapAnswer(app, scene, mayErr ? mistakesLeft : none);
}

std::string describe(const GameScene& scene) {
    using enum FlyGameScene::GameState;
    const auto& game = static_cast<const FlyGameScene&>(scene);
    const int solved = game.getNumQuestionsSolved();
    switch (game.getGameState()) {
    case QUESTION:
        // Between questions there are no items either, and only the solved count tells the
        // introduction from an ascent.
        if (!game.getIsAnswerItemExist())
            return solved == 0 ? "introduction" : "ascent-" + std::to_string(solved);
        if (game.getIsTraceStringActive())
            return game.getAnswerItemManager()->getIsAnswerCorrect() ? "right" : "wrong";
        return "question-" + std::to_string(solved + 1);
    case REACT_TO_CORRECT: return "solved";
    case REACT_TO_FAIL: return "fall";
    case RESULT_WINDOW: return "good-bye";
    default: return "";
    }
}

} // namespace

extern const Player flyPlayer{"fly", game_serial_id::FLY_GAME, answer, describe};
