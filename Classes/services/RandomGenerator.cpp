#include "services/RandomGenerator.h"

#include <bit>
#include <cstdint>

RandomGenerator* RandomGenerator::getInstance() {
    static auto* instance = new RandomGenerator;
    return instance;
}

RandomGenerator::RandomGenerator() : engine(std::random_device("/dev/urandom")()) {}

float RandomGenerator::generateRandom(float a, float b) {
    return (b - a) * (static_cast<float>(engine()) * 0x1p-32f) + a;
}

int RandomGenerator::drawInteger(Engine& source, int a, int b) {
    const std::uint32_t span = static_cast<std::uint32_t>(b) - static_cast<std::uint32_t>(a);
    if (span == 0)
        return a;
    // Only the bits that the span needs; drawing again when they overshoot keeps every value equally likely.
    const std::uint32_t mask = UINT32_MAX >> std::countl_zero(span);
    std::uint32_t offset;
    do
        offset = source() & mask;
    while (offset > span);
    return static_cast<int>(a + offset);
}
