/*
 * Compares every coaster course with a table of known facts and checks the geometry a train
 * depends on: even spacing, gentle turns and a smooth join to the station. getCourseData() returns
 * a course with the station already attached, so most checks first cut it off through
 * withoutStation(). Positions also depend on the screen type held by CommonUtils, which the
 * fixture sets to PHONE around each test, as the table holds phone values.
 */
#include "shapes/CoasterCourseDataManager.h"

#include "services/CommonUtils.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <stdexcept>

namespace {

using enum CourseEvent;
using Pair = std::pair<float, float>;
using Events = std::map<std::size_t, CourseEvent>;

// Number of points that getCourseData() adds behind a course: "0_0" has 22 of its own and comes
// back with 126. It is one less than the length of "common", whose starting point is not repeated.
constexpr std::size_t stationPoints = 104;

// Builds the event map for the many courses whose only events are screams, given the indices of
// the points.
Events screams(std::initializer_list<std::size_t> points) {
    Events events;
    for (std::size_t point : points)
        events[point] = SCREAM;
    return events;
}

// Expected values for one course at phone scale, without the station. Changing a course means
// changing its row here as well.
struct CourseFacts {
    std::string key;
    std::size_t points;
    Pair end;
    Pair xRange;
    Pair yRange;
    // Loops of opposite sense cancel out, so a 0 does not prove that a course has none.
    int loops; // upright loops less hanging ones
    Events events;
    // Least and greatest distance between neighbouring points; rows that give no pair of their own
    // use 31 to 41.
    Pair spacing = {31, 41};
};

// clang-format off
const CourseFacts courses[] = {
    {"first", 82, {2580, 814}, {0, 2580}, {0, 814}, 0, {}},
    {"common", 105, {3738, -282}, {0, 3738}, {-282, 0}, 0, {{23, BRAKE}, {31, GOAL_FLAG}, {72, RIDE_POSE}}},
    {"fall", 122, {1390, -3193}, {0, 1390}, {-3193, 0}, 0,
     {{12, FALL_SCREAM}, {25, RAIL_GAP_BEGIN}, {31, STOP}, {121, RAIL_GAP_END}}},
    {"end", 55, {1946, 0}, {0, 1946}, {0, 0}, 0, {{29, RUN_END}}},
    {"0_0", 22, {699, -246}, {0, 699}, {-246, 0}, 0, {{2, RIDE_POSE}}},
    {"1_0", 73, {1597, -337}, {0, 1597}, {-1061, 0}, 0, screams({11})},
    {"1_1", 99, {2652, -712}, {0, 2652}, {-993, 0}, 0, screams({15})},
    {"1_2", 105, {3005, -533}, {0, 3005}, {-1140, 0}, 0, screams({29})},
    {"2_0", 154, {2172, -1105}, {0, 2172}, {-1105, 0}, 1, screams({16, 100})},
    {"2_1", 166, {2136, -1179}, {0, 2136}, {-1179, 0}, 1, screams({16, 95})},
    {"2_2", 259, {2600, -1398}, {0, 2600}, {-1406, 0}, 2, screams({19, 100, 199})},
    {"2_3", 195, {2794, -1433}, {0, 2794}, {-1435, 3}, 1, screams({18, 67, 135})},
    {"2_4", 159, {2525, -899}, {0, 2525}, {-1253, 0}, 1, screams({21, 60})},
    {"3_0", 122, {2009, -1103}, {0, 2009}, {-1103, 0}, 0, screams({47}), {32, 38.9}},
    {"3_1", 111, {1427, -157}, {0, 1427}, {-951, 1}, -1, screams({28}), {33.9, 37.2}},
    {"3_2", 182, {4464, -1454}, {0, 4464}, {-1672, 0}, 0,
     {{9, SCREAM}, {113, RAIL_GAP_BEGIN}, {114, SCREAM}, {149, RAIL_GAP_END}}, {34.2, 37.2}},
    {"3_3", 283, {2401, -1370}, {0, 2401}, {-1421, 0}, 2, screams({16, 115, 210}), {34.1, 38.6}},
    {"3_4", 164, {1946, -413}, {0, 1946}, {-1597, 0}, -1, screams({41}), {33.2, 38.3}},
    {"4_0", 205, {2735, -205}, {0, 2735}, {-2783, 0}, 0, screams({39, 140}), {33.2, 39.1}},
    {"4_1", 281, {4450, -756}, {-348, 4450}, {-2970, 0}, 0, screams({64, 136}), {33.1, 38.5}},
    {"4_2", 381, {4747, -1207}, {0, 4747}, {-2357, 0}, 2, screams({49, 207}), {34.4, 37.5}},
    {"4_3", 583, {5367, -1942}, {0, 5367}, {-2448, 0}, 3, screams({13, 150, 295, 467}), {34, 38.1}},
    {"4_4", 390, {3740, -2878}, {0, 3811}, {-2878, 0}, 2, screams({13, 191}), {34, 38.9}},
    {"4_5", 439, {3213, -754}, {-684, 3213}, {-2776, 6}, 1, screams({52, 246}), {32.8, 38.4}},
    {"4_6", 365, {5474, -1439}, {0, 5474}, {-2198, 0}, 1,
     {{30, SCREAM}, {221, RAIL_GAP_BEGIN}, {228, SCREAM}, {307, RAIL_GAP_END}}, {34, 37.7}},
};
// clang-format on

const std::map<std::pair<std::string, std::size_t>, float> shortSegments = {{{"1_0", 40}, 0}, {{"1_2", 67}, 12}};

Pair positionOf(const CoursePoint& point) { return {point.x, point.y}; }

// Takes the axis as a pointer to member, so one function serves both x and y. The course must not
// be empty, as minmax needs at least one element.
Pair rangeOf(const Course& course, float CoursePoint::*axis) {
    const auto [least, greatest] = std::ranges::minmax(course, {}, axis);
    return {least.*axis, greatest.*axis};
}

// Points without an event are left out, so comparing the result with a table row checks the place
// and kind of every event and also that there are no others.
Events eventsOf(const Course& course) {
    Events events;
    for (std::size_t i = 0; i < course.size(); ++i) {
        if (course[i].event != NONE)
            events[i] = course[i].event;
    }
    return events;
}

// Direction in degrees from a point to the next one: 0 along positive x, positive towards positive
// y. The segment needs a point after it, so the last valid index is the size less two.
double headingOf(const Course& course, std::size_t segment) {
    const CoursePoint &from = course[segment], &to = course[segment + 1];
    return std::atan2(to.y - from.y, to.x - from.x) * 180 / std::numbers::pi;
}

class CoasterCourseDataManagerTest : public testing::Test {
protected:
    // The screen type lives in a shared object and outlasts a test, so it is set before and after
    // each one; otherwise the tablet test could leave scaled positions to the next.
    CoasterCourseDataManagerTest() { useScreen(ScreenType::PHONE); }
    ~CoasterCourseDataManagerTest() override { useScreen(ScreenType::PHONE); }

    static void useScreen(ScreenType type) { CommonUtils::getInstance()->setScreenType(type); }

    Course withoutStation(const std::string& key) const {
        Course course = manager.getCourseData(key);
        // The course must hold at least the station's points, or the unsigned subtraction would
        // wrap round to a huge size.
        course.resize(course.size() - stationPoints);
        return course;
    }

    const CoasterCourseDataManager& manager = *CoasterCourseDataManager::getInstance();
};

TEST_F(CoasterCourseDataManagerTest, CoursesHaveTheirLengthEndsBoundsAndEvents) {
    for (const CourseFacts& facts : courses) {
        SCOPED_TRACE(facts.key);
        const Course course = withoutStation(facts.key);
        EXPECT_EQ(course.size(), facts.points);
        EXPECT_EQ(positionOf(course.front()), Pair(0, 0));
        EXPECT_EQ(positionOf(course.back()), facts.end);
        EXPECT_EQ(rangeOf(course, &CoursePoint::x), facts.xRange);
        EXPECT_EQ(rangeOf(course, &CoursePoint::y), facts.yRange);
        EXPECT_EQ(eventsOf(course), facts.events);
    }
}

TEST_F(CoasterCourseDataManagerTest, PointsAreEvenlySpaced) {
    for (const CourseFacts& facts : courses) {
        const Course course = withoutStation(facts.key);
        for (std::size_t i = 0; i + 1 < course.size(); ++i) {
            const float step = std::hypot(course[i + 1].x - course[i].x, course[i + 1].y - course[i].y);
            const auto exception = shortSegments.find({facts.key, i});
            // A step within the limits is clamped to itself and matches; one outside is compared
            // with the nearest limit. With a limit of 41, a step of 41.03 passes and one of 41.2
            // fails. The listed short segments must instead have their exact length, 0 or 12.
            const float allowed = exception != shortSegments.end()
                                      ? exception->second
                                      : std::clamp(step, facts.spacing.first, facts.spacing.second);
            EXPECT_NEAR(step, allowed, 0.05) << facts.key << " segment " << i;
        }
    }
}

// Carts take each segment's direction, so a kink or a zigzag in the points would shake the train.
TEST_F(CoasterCourseDataManagerTest, TrackTurnsSmoothlyThroughItsLoopsAndIntoTheStation) {
    for (const CourseFacts& facts : courses) {
        // All courses but "fall" are followed on into the station, so the join is held to the same
        // limits as the track.
        const Course course = facts.key == "fall" ? withoutStation("fall") : manager.getCourseData(facts.key);
        double totalTurn = 0;
        double turnBefore = 0;
        for (std::size_t i = 1; i + 1 < course.size(); ++i) {
            // Folds the difference into the range from -180 to 180: going from a heading of 170 to
            // one of -170 is a turn of 20, not of -340.
            const double turn = std::remainder(headingOf(course, i) - headingOf(course, i - 1), 360);
            EXPECT_LT(std::abs(turn), 17.5) << facts.key << " point " << i;
            // Catches a zigzag that the limit above lets through: turns of 10 and then -10 are
            // small enough each, but differ by 20. As turnBefore starts at 0, the first turn has
            // to stay below 8.5 as well.
            EXPECT_LT(std::abs(turn - turnBefore), 8.5) << facts.key << " point " << i;
            totalTurn += turn;
            turnBefore = turn;
        }
        // A full loop turning from positive x towards positive y adds 360 degrees and a hanging
        // one takes 360 away. Rounding absorbs what remains when the track ends at another heading
        // than it began.
        EXPECT_EQ(std::lround(totalTurn / 360), facts.loops) << facts.key;
    }
}

TEST_F(CoasterCourseDataManagerTest, StationCarriesOnFromTheLastPoint) {
    const Course course = manager.getCourseData("0_0");
    ASSERT_EQ(course.size(), 126u);
    // The course proper ends at (699, -246), and the station goes on 36 further along x at the
    // same height. Its end is that point plus the end of "common": 699 + 3738 = 4437 and -246 -
    // 282 = -528.
    EXPECT_EQ(positionOf(course[22]), Pair(735, -246));
    EXPECT_EQ(positionOf(course.back()), Pair(4437, -528));
    EXPECT_EQ(eventsOf(course), (Events{{2, RIDE_POSE}, {44, BRAKE}, {52, GOAL_FLAG}, {93, RIDE_POSE}}));
}

TEST_F(CoasterCourseDataManagerTest, FirstCourseHasNoStationAndStartsTheTrainOnTheLevel) {
    const Course course = manager.getFirstCourseData();
    // getCourseData() adds the station even to "first", so it is cut off here before the two are
    // compared.
    EXPECT_EQ(course, withoutStation("first"));
    EXPECT_EQ(positionOf(course.at(40)), Pair(1114, 814));
}

TEST_F(CoasterCourseDataManagerTest, TabletScalesPositionsButNotEventsOrTheTable) {
    const Course onPhone = manager.getCourseData("0_0");
    useScreen(ScreenType::TABLET);
    const Course onTablet = manager.getCourseData("0_0");
    // Tablet positions are three quarters of the phone ones: 735 becomes 551.25 and -246 becomes
    // -184.5.
    EXPECT_EQ(positionOf(onTablet.at(22)), Pair(551.25, -184.5));
    EXPECT_EQ(eventsOf(onTablet), eventsOf(onPhone));
    EXPECT_EQ(positionOf(manager.getFirstCourseData().back()), Pair(1935, 610.5));
    useScreen(ScreenType::PHONE);
    // Back on the phone the values must equal the earlier ones exactly; scaling the stored table
    // in place would show here.
    EXPECT_EQ(manager.getCourseData("0_0"), onPhone);
}

TEST_F(CoasterCourseDataManagerTest, UnknownKeyIsOutOfRange) {
    // Covers an empty key, an unknown group and an unknown number within a known group, since
    // "1_2" is the last of its group. The expected text is the standard library's own, so a
    // library that words it differently fails this test.
    for (const char* key : {"", "5_0", "1_3"})
        EXPECT_THAT([&] { manager.getCourseData(key); },
                    testing::ThrowsMessage<std::out_of_range>(testing::StrEq("unordered_map::at: key not found")))
            << key;
}

} // namespace
