#pragma once

#include "playtest/Player.h"

/// Watches the games frame by frame, and reports an error when one ends having counted more or fewer answers than it
/// accepted hits.
class AnswerLedger {
public:
    void watch(App& app);

private:
    void audit(App& app) const;

    Retained<GameScene> game;
    Retained<AnswerItem> lastHit;
    int numRightHits = 0, numWrongHits = 0;
    bool isAudited = false;
};
