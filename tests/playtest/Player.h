#pragma once

#include "games/GameScene.h"
#include "playtest/App.h"

/// Knows how to play one game. It may look at the scene, but acts only by touches, and can take over at any moment.
struct Player {
    const char* name;
    game_serial_id game;
    /// Answers if the game is waiting for it, and else returns at once. While `mistakesLeft` is above zero it answers
    /// wrongly where it can, and counts that down.
    void (*answer)(App& app, GameScene& scene, int& mistakesLeft);
    /// What the game is showing, in a word or two that changes with each stage worth a screenshot.
    std::string (*describe)(const GameScene& scene);
};

/// One for each game.
const std::vector<const Player*>& allPlayers();
const Player& playerOf(game_serial_id game);

/// Whether the game's end window has opened.
bool hasEnded(const GameScene& scene);
/// The first item that is not hit yet and is the right answer, or is not. Null when there is none.
AnswerItem* findAnswer(const GameScene& scene, bool isRight);
/// For the games that are answered by one tap on an item.
void tapAnswer(App& app, GameScene& scene, int& mistakesLeft);
