#pragma once

#include "games/CoasterGameScene.h"

/// What tapping a word does to the chain.
enum class WordOutcome { GOES_ON, DOES_NOT_CONNECT, ENDS_CHAIN };

/// The first floating cart with such a word. Null when there is none.
CoasterAnswerItem* findWordCart(const CoasterGameScene& game, WordOutcome outcome);
