/*
 * Serves two games with one set of functions: both are answered by a single tap and go through the
 * same states, so only the name and the game differ.
 */
#include "games/QuizGameScene.h"
#include "playtest/Player.h"

namespace {

std::string describe(const GameScene& scene) {
    using enum QuizGameScene::GameState;
    const auto& game = static_cast<const QuizGameScene&>(scene);
    const std::string number = std::to_string(game.getNumQuestionsSolved() + 1);
    switch (game.getGameState()) {
    case QUESTION: return game.getIsAnswerItemExist() ? "question-" + number : "introduction";
    case ANSWER: return game.getAnswerItemManager()->getIsAnswerCorrect() ? "right" : "wrong";
    // Without an answer to review there is no stage, and so no picture.
    case REVIEW: return game.getReviewAnswer() ? "review" : "";
    default: return "";
    }
}

} // namespace

extern const Player letterPlayer{"letter", game_serial_id::AIUEO_GAME, tapAnswer, describe};
extern const Player wordPlayer{"word", game_serial_id::WORD_GAME, tapAnswer, describe};
