#pragma once

#include "playtest/Player.h"

/// The app has stopped moving, or cannot be brought where the robot wants it.
struct Stuck : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Finds its way through the app by touches alone, from wherever the app is. Every errand throws `Stuck` when it
/// takes far longer, on the stepped clock, than it should.
class Robot {
public:
    explicit Robot(App& app) : app(app) {}

    /// To the title, with no window open.
    void goHome();
    /// From anywhere to the start of a game. Word Coaster is reached only from the launch, with `opensWordCoaster`.
    GameScene& openGame(game_serial_id game);
    /// From anywhere, by the title's corner button with that picture and through the gate.
    void openParentsScreen(const std::string& cornerButton);
    /// Plays the game on screen until its end window is open.
    void finishGame(int mistakes = 0);
    /// Plays the game on screen until `isDone`.
    void playUntil(const std::function<bool()>& isDone, int mistakes = 0);
    /// Opens and finishes a game, and returns the stamps that it has added.
    int play(game_serial_id game, int mistakes = 0);
    /// Taps the button with that picture, and waits for any change of scene that this starts.
    void press(const std::string& picture);
    /// Waits until a game is on screen.
    GameScene& awaitGame();

private:
    /// Calls `act` and then lets a moment pass, until `isDone`.
    void keepTrying(const std::string& errand, double seconds, const std::function<bool()>& isDone,
                    const std::function<void()>& act);
    bool isOnTitle() const;
    /// Closes the topmost window that can be closed. False when there is none.
    bool dismissWindow();
    void stepTowardsTitle();
    void stepTowardsGame(game_serial_id game);
    void shootStage(const GameScene& scene);

    App& app;
};
