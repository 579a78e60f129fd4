/*
 * Plays the word chain game by tapping floating carts, and names its stages for screenshots. Each
 * cart's word is judged against the current tail of the chain, and the player picks by that
 * outcome: a word that does not connect when it is to err, else one that lets the chain go on. It
 * does not choose a word that would end the chain.
 */
#include "playtest/CoasterPlayer.h"

#include "answers/WordChain.h"
#include "playtest/Player.h"

namespace {

// Connecting is tested first, so a word that neither connects nor can be followed counts as not
// connecting.
WordOutcome outcomeOf(const std::string& tail, const std::string& word) {
    if (!wordChain::connects(tail, word))
        return WordOutcome::DOES_NOT_CONNECT;
    return wordChain::canBeFollowed(word) ? WordOutcome::GOES_ON : WordOutcome::ENDS_CHAIN;
}

void answer(App& app, GameScene& scene, int& mistakesLeft) {
    if (!scene.getIsAnswerEnabled())
        return;
    const auto& game = static_cast<CoasterGameScene&>(scene);
    AnswerItem* wrong = mistakesLeft > 0 ? findWordCart(game, WordOutcome::DOES_NOT_CONNECT) : nullptr;
    AnswerItem* cart = wrong ? wrong : findWordCart(game, WordOutcome::GOES_ON);
    // With a window 1000 wide, a cart beyond 800 is left for a later call.
    if (cart->getParent()->convertToWorldSpace(cart->getPosition()).x > 0.8f * app.director->getWinSize().width)
        return; // the camera is still on its way there
    app.tap(cart);
    // Counted only once the cart has registered the tap, so a tap that misses is tried again.
    if (wrong && wrong->getIsAnswered())
        --mistakesLeft;
}

std::string describe(const GameScene& scene) {
    using enum CoasterGameScene::GameState;
    const auto& game = static_cast<const CoasterGameScene&>(scene);
    const std::string answered = std::to_string(game.getNumQuestionsSolved());
    // With two questions solved, the stages are `ride-3`, then `question-3` once there are carts.
    const std::string next = std::to_string(game.getNumQuestionsSolved() + 1);
    switch (game.getGameState()) {
    case INTRODUCTION: return "introduction";
    case QUESTION: return (game.getIsAnswerItemExist() ? "question-" : "ride-") + next;
    case REACT_TO_ANSWER: return game.getIsAnswerItemExist() ? "" : "pass-by-" + answered;
    case STAMP: return "result";
    case GOOD_BYE: return "goal";
    default: return "";
    }
}

} // namespace

CoasterAnswerItem* findWordCart(const CoasterGameScene& game, WordOutcome outcome) {
    for (CoasterAnswerItem* cart : game.getAnswerItemManager()->findCoasterItems(CoasterAnsItemStatus::FLOATING))
        if (outcomeOf(game.getWordTail(), cart->answerString) == outcome)
            return cart;
    return nullptr;
}

extern const Player coasterPlayer{"coaster", game_serial_id::COASTER_GAME, answer, describe};
