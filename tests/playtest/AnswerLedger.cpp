/*
 * Called once a frame, compares the hits a game accepts with the answers it counts. watch() starts
 * afresh when the game on screen changes, tallies each new hit, and has audit() compare the totals
 * when the game ends.
 */
#include "playtest/AnswerLedger.h"

void AnswerLedger::watch(App& app) {
    GameScene* onScreen = app.getScreen<GameScene>();
    if (onScreen != game) {
        *this = {};
        game = onScreen;
    }
    if (!game)
        return;
    const AnswerItemManager* manager = game->getAnswerItemManager();
    // Only a change of the hit item counts, so one that stays hit for many frames is tallied once.
    if (manager->getHitAnswerItem() != lastHit) { // the guard against drumming lets at most one hit into a frame
        lastHit = manager->getHitAnswerItem();
        ++(manager->getIsAnswerCorrect() ? numRightHits : numWrongHits);
    }
    // exchange() returns the old flag while setting it, so each game is audited a single time.
    if (hasEnded(*game) && !std::exchange(isAudited, true))
        audit(app);
}

void AnswerLedger::audit(App& app) const {
    const int numRight = game->getVariationManager()->getNumCorrectAnswers();
    const int numWrong = game->getVariationManager()->getNumWrongAnswers();
    // The coaster judges by its chain, which the first word only starts.
    const bool isBalanced = game->getGameSerialId() == game_serial_id::COASTER_GAME
                                ? numRight + numWrong == numRightHits + numWrongHits - 1
                                : numRight == numRightHits && numWrong == numWrongHits;
    if (!isBalanced)
        app.errors.push_back(game->getName() + " accepted " + std::to_string(numRightHits) + " right and " +
                             std::to_string(numWrongHits) + " wrong hits, and counted " + std::to_string(numRight) +
                             " and " + std::to_string(numWrong));
}
