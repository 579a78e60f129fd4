#pragma once

#include "playtest/App.h"

#include <random>

/// Drums, swipes and holds with up to three fingers, on a device whose frames come unevenly and that is put away now
/// and then. It aims at what is on screen about as often as not.
class Toddler {
public:
    Toddler(App& app, unsigned seed) : app(app), random(seed) {}

    /// Makes that many touches, and lifts all fingers at the end.
    void play(int numTouches);

private:
    struct Mood {
        double frames;    ///< the chance that time passes between two moves of the fingers
        double swiping;   ///< the chance that a finger that is down moves instead of lifting
        int longestPause; ///< in frames
    };

    void moveAFinger(const Mood& mood);
    void letTimePass(int frames);
    void visitTheBackground();
    Vec2 chooseTarget();
    Vec2 anywhere();
    bool chance(double probability) { return std::bernoulli_distribution(probability)(random); }
    int below(std::size_t limit) { return static_cast<int>(random() % limit); }
    Vec2 stray(float reach);

    App& app;
    std::mt19937 random;
    std::array<std::optional<Vec2>, 3> fingers;
    int touchesLeft = 0;
};
