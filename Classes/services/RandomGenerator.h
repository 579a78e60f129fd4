#pragma once

#include <algorithm>
#include <random>

/// The game's one source of randomness. Its draws are spelled out here, not left to the standard library's
/// distributions, so that a seed gives the same game with every compiler.
class RandomGenerator {
public:
    using Engine = std::mt19937;

    static RandomGenerator* getInstance();

    /// Uniform from `a` to `b`, both included. Does not advance the engine when they are equal.
    int generateRandom(int a, int b) { return drawInteger(engine, a, b); }
    /// Uniform from `a` up to `b`.
    float generateRandom(float a, float b);

    /// Shuffles in place with a copy of the engine. The engine itself does not move, so two shuffles with no draw
    /// between them give the same order.
    template <class List>
    void shuffle(List& list) const {
        Engine copy = getEngine();
        const int last = static_cast<int>(std::size(list)) - 1;
        for (int index = 0; index < last; ++index)
            std::iter_swap(std::begin(list) + index, std::begin(list) + drawInteger(copy, index, last));
    }

    virtual Engine getEngine() const { return engine; }
    virtual void setEngine(const Engine& newEngine) { engine = newEngine; }

private:
    RandomGenerator();
    static int drawInteger(Engine& source, int a, int b);

    Engine engine;
};

/// Uniform from `a` to `b`, both included.
inline int randomInt(int a, int b) { return RandomGenerator::getInstance()->generateRandom(a, b); }
