/*
 * Compares the strokes for writing each letter, in both cases, with tables of their lengths, end
 * points and tagged ranges, and checks spacing and bounds of the dots. The same two tests run once
 * for each LetterSet, which brings its own loader, table and limits. Loading replaces what a
 * manager holds, and the fixture relies on that by loading the other set first. Letters are looked
 * up by their capital in both sets.
 */
#include "shapes/StrokeDataManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

namespace {

using Pair = std::pair<int, int>;

// Expected values for one stroke. Only the ends are compared by position; the points between them
// are covered by the tags here and by the spacing and bounds tests.
struct StrokeFacts {
    char letter;
    std::size_t points;
    Pair first;
    Pair last;
    std::vector<Pair> retraced = {}; // ranges of points, counted from 1
};

// Rows must stand in alphabetical order and, within a letter, in the order its strokes are
// returned, because the test walks through them once without searching. A has three rows and
// therefore three strokes.
const std::vector<StrokeFacts> uppercaseStrokes = {
    {'A', 9, {-112, 277}, {-412, -286}},
    {'A', 8, {-73, 206}, {165, -280}},
    {'A', 4, {-224, -92}, {-1, -92}},
    {'B', 9, {-348, 277}, {-348, -293}},
    {'B', 27, {-271, 276}, {-295, -290}, {{14, 17}}},
    {'C', 19, {52, 194}, {47, -193}},
    {'D', 9, {-332, 278}, {-332, -302}},
    {'D', 15, {-259, 281}, {-249, -300}},
    {'E', 9, {-353, 280}, {-353, -285}},
    {'E', 5, {-281, 282}, {21, 282}},
    {'E', 4, {-285, -8}, {-67, -8}},
    {'E', 5, {-284, -294}, {25, -294}},
    {'F', 9, {-348, 281}, {-348, -273}},
    {'F', 6, {-283, 281}, {44, 281}},
    {'F', 4, {-275, 3}, {-44, 3}},
    {'G', 26, {85, 199}, {-107, -12}, {{23, 23}}},
    {'H', 8, {-341, 248}, {-341, -261}},
    {'H', 8, {115, 249}, {115, -261}},
    {'H', 5, {-272, -10}, {45, -10}},
    {'I', 8, {-110, 271}, {-110, -288}},
    {'I', 3, {-162, 280}, {-61, 279}},
    {'I', 3, {-159, -293}, {-63, -295}},
    {'J', 14, {-20, 267}, {-422, -159}},
    {'J', 7, {-223, 267}, {155, 267}},
    {'K', 8, {-316, 250}, {-316, -265}},
    {'K', 12, {66, 256}, {61, -277}, {{7, 8}}},
    {'L', 14, {-336, 247}, {55, -290}, {{9, 9}}},
    {'M', 8, {-396, 247}, {-396, -262}},
    {'M', 25, {-362, 216}, {186, -261}, {{10, 14}, {18, 22}}},
    {'N', 8, {-347, 256}, {-347, -270}},
    {'N', 16, {-290, 207}, {102, 248}, {{10, 13}}},
    {'O', 24, {-119, 278}, {-78, 266}},
    {'P', 8, {-354, 281}, {-354, -259}},
    {'P', 13, {-285, 279}, {-273, -9}},
    {'Q', 24, {-127, 281}, {-45, 264}},
    {'Q', 3, {-19, -166}, {86, -267}},
    {'R', 8, {-345, 275}, {-345, -267}},
    {'R', 19, {-278, 277}, {54, -273}, {{14, 16}}},
    {'S', 20, {39, 224}, {-306, -211}},
    {'T', 7, {-112, 214}, {-112, -264}},
    {'T', 7, {-327, 273}, {96, 273}},
    {'U', 18, {-324, 244}, {91, 245}},
    {'V', 15, {-308, 247}, {57, 246}, {{9, 12}}},
    {'W', 30, {-486, 238}, {266, 240}, {{9, 12}, {16, 19}, {23, 26}}},
    {'X', 10, {-320, 251}, {127, -271}},
    {'X', 10, {91, 247}, {-334, -276}},
    {'Y', 5, {-317, 256}, {-122, 18}},
    {'Y', 9, {120, 256}, {-101, -281}, {{6, 7}}},
    {'Z', 20, {-292, 276}, {78, -290}, {{7, 10}, {16, 19}}},
};

const std::vector<StrokeFacts> lowercaseStrokes = {
    {'A', 15, {27, 25}, {12, -257}},
    {'A', 6, {66, 73}, {69, -278}},
    {'B', 10, {-296, 451}, {-299, -259}},
    {'B', 14, {-252, 16}, {-241, -247}},
    {'C', 16, {52, 6}, {55, -230}},
    {'D', 14, {51, 11}, {33, -252}},
    {'D', 12, {88, 451}, {88, -306}},
    {'E', 20, {-224, -84}, {24, -222}, {{6, 9}}},
    {'F', 15, {65, 373}, {-196, -264}},
    {'F', 5, {-330, 80}, {-72, 81}},
    {'G', 16, {35, 3}, {37, -232}},
    {'G', 16, {59, 74}, {-281, -577}},
    {'H', 26, {-282, 451}, {47, -275}, {{13, 19}}},
    {'I', 6, {-117, 79}, {-117, -270}},
    {'I', 1, {-117, 288}, {-117, 288}},
    {'J', 13, {5, 57}, {-284, -484}},
    {'J', 1, {4, 236}, {4, 236}},
    {'K', 11, {-229, 392}, {-228, -309}},
    {'K', 10, {50, 87}, {50, -283}, {{6, 8}}},
    {'L', 10, {-114, 363}, {-114, -287}},
    {'M', 36, {-436, 59}, {213, -289}, {{8, 13}, {22, 27}}},
    {'N', 21, {-271, 71}, {56, -284}, {{8, 13}}},
    {'O', 19, {-141, 92}, {-75, 88}},
    {'P', 11, {-263, 70}, {-263, -621}},
    {'P', 14, {-226, 11}, {-208, -252}},
    {'Q', 14, {10, 14}, {-9, -249}},
    {'Q', 14, {38, 80}, {229, -633}},
    {'R', 17, {-248, 71}, {68, -2}, {{8, 13}}},
    {'S', 17, {15, 43}, {-269, -254}},
    {'T', 11, {-111, 382}, {-111, -306}},
    {'T', 5, {-241, 78}, {17, 79}},
    {'U', 21, {-278, 79}, {54, -272}, {{16, 21}}},
    {'V', 13, {-271, 82}, {59, 82}, {{8, 12}}},
    {'W', 25, {-399, 76}, {202, 79}, {{8, 12}, {20, 24}}},
    {'X', 8, {-293, 62}, {64, -311}},
    {'X', 8, {63, 66}, {-287, -307}},
    {'Y', 6, {-256, 52}, {-118, -268}},
    {'Y', 11, {53, 61}, {-232, -622}},
    {'Z', 18, {-282, 73}, {49, -301}, {{6, 9}, {13, 16}}},
};

// All that differs between the two cases. The loaders are pointers to members, to be called on the
// manager of the running test, and the strokes are a reference to a table that has to outlive the
// set.
struct LetterSet {
    const char* name;
    void (StrokeDataManager::*load)();
    void (StrokeDataManager::*loadOther)();
    const std::vector<StrokeFacts>& strokes;
    // Expected vertical offset by letter; a letter that is missing here must have an offset of 0.
    std::map<char, float> lifts;
    Pair xRange;
    Pair yRange;
    // The greatest distance is a hard limit, whereas steps below the least one are counted and
    // compared with closerSteps.
    Pair spacing;
    std::map<char, int> closerSteps; // at turns and on short bars
};

const LetterSet uppercase = {
    .name = "Uppercase",
    .load = &StrokeDataManager::loadUppercaseLetters,
    .loadOther = &StrokeDataManager::loadLowercaseLetters,
    .strokes = uppercaseStrokes,
    .lifts = {},
    .xRange = {-486, 266},
    .yRange = {-304, 292},
    .spacing = {62, 85},
    .closerSteps = {{'B', 1}, {'I', 4}},
};

const LetterSet lowercase = {
    .name = "Lowercase",
    .load = &StrokeDataManager::loadLowercaseLetters,
    .loadOther = &StrokeDataManager::loadUppercaseLetters,
    .strokes = lowercaseStrokes,
    .lifts =
        {{'B', -20}, {'D', -20}, {'F', -30}, {'G', 250}, {'H', -20}, {'J', 200}, {'P', 250}, {'Q', 250}, {'Y', 200}},
    .xRange = {-436, 229},
    .yRange = {-650, 456},
    .spacing = {55, 90},
    .closerSteps = {{'N', 2}},
};

// GoogleTest finds this overload by its argument type and uses it to build the test names, so the
// name of a set may hold only letters, digits and underscores.
void PrintTo(const LetterSet& set, std::ostream* out) { *out << set.name; }

Pair positionOf(const StrokePoint& point) { return {point.x, point.y}; }

void expectStroke(const Stroke& stroke, const StrokeFacts& facts) {
    // Stops this function on a wrong length, before the ends and tags are read. The calling test
    // still goes on with the next stroke.
    ASSERT_EQ(stroke.size(), facts.points);
    EXPECT_EQ(positionOf(stroke.front()), facts.first);
    EXPECT_EQ(positionOf(stroke.back()), facts.last);
    // Tags start at 0 and become 1 in the retraced ranges. Ranges count from 1 and include both
    // ends, so {14, 17} fills the indices 13 to 16.
    std::vector<float> tags(facts.points);
    for (const auto& [from, to] : facts.retraced)
        std::fill(tags.begin() + from - 1, tags.begin() + to, 1.0f);
    for (std::size_t i = 0; i < stroke.size(); ++i)
        EXPECT_EQ(stroke[i].tag, tags[i]) << "point " << i + 1;
}

class StrokeSetTest : public testing::TestWithParam<LetterSet> {
protected:
    // The other set is loaded first, so that anything it leaves behind shows.
    StrokeSetTest() {
        (manager.*set.loadOther)();
        (manager.*set.load)();
    }

    // Members are initialised before the constructor body runs, so the body can already use the
    // set and the manager.
    const LetterSet& set = GetParam();
    StrokeDataManager manager;
};

TEST_P(StrokeSetTest, LettersHaveTheirStrokesInWritingOrder) {
    // A single position moves through the table across all letters, one row per stroke returned.
    auto facts = set.strokes.begin();
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        SCOPED_TRACE(letter);
        for (const Stroke& stroke : manager.getStrokeData({letter})) {
            // Guards the read of the row below. A surplus stroke meets a row of the next letter or
            // the end of the table; a missing one leaves its row to be met by the next letter,
            // which fails here as well.
            ASSERT_TRUE(facts != set.strokes.end() && facts->letter == letter);
            expectStroke(stroke, *facts++);
        }
        const StrokeOffset offset = manager.getStrokeOffsetData({letter});
        EXPECT_EQ(offset.dx, 0);
        EXPECT_EQ(offset.dy, set.lifts.contains(letter) ? set.lifts.at(letter) : 0);
    }
    // Rows left over mean that strokes at the end of the alphabet are missing, which the loop
    // alone would not notice.
    EXPECT_EQ(facts, set.strokes.end());
}

TEST_P(StrokeSetTest, DotsAreEvenlySpacedAndWithinBounds) {
    std::map<char, int> closerSteps;
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        for (const Stroke& stroke : manager.getStrokeData({letter})) {
            for (std::size_t i = 0; i < stroke.size(); ++i) {
                SCOPED_TRACE(testing::Message() << letter << " point " << i + 1);
                const auto [x, y] = positionOf(stroke[i]);
                // Clamping leaves a value unchanged only if it lies within the range, and on
                // failure the message shows the limit that was passed.
                EXPECT_EQ(x, std::clamp(x, set.xRange.first, set.xRange.second));
                EXPECT_EQ(y, std::clamp(y, set.yRange.first, set.yRange.second));
                // The first point has no predecessor to measure from, so a stroke made of one dot
                // is checked for its bounds only.
                if (i == 0)
                    continue;
                const float step = std::hypot(x - stroke[i - 1].x, y - stroke[i - 1].y);
                EXPECT_LE(step, set.spacing.second);
                if (step < set.spacing.first)
                    ++closerSteps[letter];
            }
        }
    }
    // Compares the whole tally, so a short step in an unlisted letter fails, and so does a listed
    // one that has gone.
    EXPECT_EQ(closerSteps, set.closerSteps);
}

INSTANTIATE_TEST_SUITE_P(BothCases, StrokeSetTest, testing::Values(uppercase, lowercase),
                         testing::PrintToStringParamName());

TEST(StrokeDataManagerTest, KeyThatIsNotLoadedIsOutOfRange) {
    StrokeDataManager manager;
    // A new manager holds no letters until one of the load functions has been called, so even a
    // valid key throws.
    EXPECT_THROW(manager.getStrokeData("A"), std::out_of_range);
    manager.loadLowercaseLetters();
    // After loading the lowercase set, "a" is still no key: lookups take exactly one capital
    // letter, whichever set is loaded.
    for (const char* key : {"a", "", "AB"}) {
        EXPECT_THROW(manager.getStrokeData(key), std::out_of_range) << key;
        EXPECT_THROW(manager.getStrokeOffsetData(key), std::out_of_range) << key;
    }
}

} // namespace
