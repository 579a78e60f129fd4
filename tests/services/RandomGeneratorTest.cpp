#include "services/RandomGenerator.h"

#include <gmock/gmock.h>

#include <climits>

using namespace testing;

namespace {

/// The twister's default seed, whose published outputs begin 0xD091BB5C, 0x22AE9EF6, 0xE7E1FAEE, 0xD5C31F79,
/// 0x2082352C, 0xF807B7DF, 0xE9D30005, 0x3895AFE1.
class RandomGeneratorTest : public Test {
protected:
    RandomGeneratorTest() { random->setEngine(std::mt19937()); }

    RandomGenerator* const random = RandomGenerator::getInstance();
};

} // namespace

TEST_F(RandomGeneratorTest, IntegersTakeTheLowBitsAndDrawAgainWhenTheyOvershoot) {
    EXPECT_EQ(randomInt(3, 3), 3);    // draws nothing
    EXPECT_EQ(randomInt(0, 9), 6);    // after C
    EXPECT_EQ(randomInt(10, 19), 19); // after E
    EXPECT_EQ(randomInt(-4, 3), 0);   // three bits of C
    EXPECT_EQ(randomInt(INT_MIN, INT_MAX), 0x7807B7DF);
}

TEST_F(RandomGeneratorTest, AFloatTakesOneOutput) {
    EXPECT_FLOAT_EQ(random->generateRandom(0.0f, 1.0f), 0.81472369f);
    EXPECT_FLOAT_EQ(random->generateRandom(-10.0f, 10.0f), -7.2904599f);
}

TEST_F(RandomGeneratorTest, ShuffleSwapsForwardsAndLeavesTheEngineAlone) {
    std::vector<int> list{0, 1, 2, 3, 4}, empty;
    random->shuffle(list);
    random->shuffle(empty);
    EXPECT_THAT(list, ElementsAre(4, 3, 0, 2, 1)); // swaps with the places 4, 3, 4 and 4
    EXPECT_TRUE(random->getEngine() == std::mt19937());
}
