/*
 * Plays the tracing game by reading the points that are left of the active stroke and dragging a
 * finger over them. `trace` does one stroke for each call and first slips on purpose while
 * mistakes are due, and `describe` turns the game's state into a name for the stage. Both are
 * handed over in the Player at the end.
 */
#include "answers/WriteAnswerItem.h"
#include "games/WriteGameScene.h"
#include "playtest/Player.h"

namespace {

constexpr int finger = 0;

/// The balloons of the active stroke, from the first that is still to pop.
std::vector<Vec2> wayAhead(const WriteAnswerItem& item) {
    std::vector<Vec2> way;
    const int stroke = item.getActiveStroke();
    for (int index = item.getNextIndexInStroke(); index < item.getNumPointsInStroke()[stroke]; ++index)
        way.push_back(App::centerOf(item.getElement(stroke, index)));
    return way;
}

// `way` must hold at least one point, since the finger goes down on the first and is lifted on the
// last.
void follow(App& app, const std::vector<Vec2>& way) {
    app.director->touchBegan(finger, way.front());
    for (const Vec2& point : way) {
        app.director->touchMoved(finger, point);
        // Time passes after each move, so that the game runs with the finger at that place before
        // it jumps to the next.
        app.runFor(0.05);
    }
    app.director->touchEnded(finger, way.back());
}

/// One stroke for each call. A mistake is a touch on the fourth balloon ahead, which not every stroke lets pop.
void trace(App& app, GameScene& scene, int& mistakesLeft) {
    if (!scene.getIsAnswerEnabled())
        return;
    // Held across the touches, because the item is read again after `follow` has let time pass.
    const Retained item(static_cast<WriteAnswerItem*>(scene.getAnswerItemManager()->getCorrectAnswerItem()));
    const std::vector<Vec2> way = wayAhead(*item);
    if (mistakesLeft > 0 && item->getIsAnswerCorrect() && way.size() > 3) {
        follow(app, {way[3]});
        // Takes one off only if the touch made the item wrong. A slip that had no effect stays due
        // for a later stroke.
        mistakesLeft -= !item->getIsAnswerCorrect();
    }
    follow(app, way);
}

std::string describe(const GameScene& scene) {
    using enum WriteGameScene::GameState;
    const auto& game = static_cast<const WriteGameScene&>(scene);
    const AnswerItemManager* manager = game.getAnswerItemManager();
    const std::string number = std::to_string(manager->getQuestionHistory().size());
    switch (game.getGameState()) {
    case QUESTION:
        if (game.getIsAnswerItemExist())
            return game.getIsAnswerEnabled() ? "tracing" : "letter-" + number;
        // Two null pointers are equal too, and that case is the introduction. A shared answer that
        // is not null means the picture.
        if (game.getReviewAnswer() == manager->getCorrectAnswerItem())
            return game.getReviewAnswer() ? "picture-" + number : "introduction";
        return "";
    case ANSWER: return manager->getIsAnswerCorrect() ? "right" : "wrong";
    case REVIEW: return game.getGameStateReview() == WriteGameScene::GameStateReview::READ_WORD ? "word-" + number : "";
    case RESULT: return "plate";
    case STAMP_CARD: return "result";
    default: return "";
    }
}

} // namespace

extern const Player tracePlayer{"trace", game_serial_id::WRITE_GAME, trace, describe};
