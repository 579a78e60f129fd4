/*
 * Keeps the coaster tracks in one table, filled once by the constructor from the included lists,
 * and hands out copies. A lookup fetches the stored course, joins the station to its end where one
 * is wanted, and scales the result last. The stored points therefore stay unscaled, however often
 * a course is requested.
 */
#include "shapes/CoasterCourseDataManager.h"

#include "services/CommonUtils.h"

#include <ranges>
#include <stdexcept>

using enum CourseEvent;

namespace {

constexpr float tabletScale = 0.75f;

/// As the map's own `at`, with the same message whichever standard library the game is built with.
const Course& courseAt(const std::unordered_map<std::string, Course>& table, const std::string& key) {
    const auto found = table.find(key);
    if (found == table.end())
        throw std::out_of_range("unordered_map::at: key not found");
    return found->second;
}

// Takes the course by value, so scaling changes the caller's copy and not the table. The first
// point, (0, 0), stays where it is.
Course scaledForScreen(Course course) {
    if (CommonUtils::isTablet()) {
        for (CoursePoint& point : course) {
            point.x *= tabletScale;
            point.y *= tabletScale;
        }
    }
    return course;
}

} // namespace

CoasterCourseDataManager* CoasterCourseDataManager::getInstance() {
    static CoasterCourseDataManager instance;
    return &instance;
}

CoasterCourseDataManager::CoasterCourseDataManager() {
    // insert keeps an entry that already exists, so if two lists shared a key, the one loaded
    // earlier here would win.
    initCourseData_Common();
    initCourseData_Stage0();
    initCourseData_Stage1();
    initCourseData_Stage2();
    initCourseData_Stage3();
    initCourseData_Stage4();
}

Course CoasterCourseDataManager::getFirstCourseData() const {
    return scaledForScreen(courseAt(courseDataTable, "first"));
}

Course CoasterCourseDataManager::getCourseData(const std::string& key) const {
    Course course = courseAt(courseDataTable, key);
    // A copy, not a reference: push_back below may move the points to new memory. The course must
    // have at least one point.
    const CoursePoint joint = course.back();
    // The station's first point is the joint itself.
    for (const CoursePoint& point : courseAt(courseDataTable, "common") | std::views::drop(1))
        course.push_back({joint.x + point.x, joint.y + point.y, point.event});
    // Scaling after the join shrinks course and station alike. With the joint at x 720, a station
    // point at 36 becomes 756, or 567 on a tablet; scaling the course alone would tear the track
    // at the joint.
    return scaledForScreen(std::move(course));
}

void CoasterCourseDataManager::initCourseData_Common() {
    courseDataTable.insert({
#include "shapes/CoursesCommon.inc"
    });
}

void CoasterCourseDataManager::initCourseData_Stage0() {
    courseDataTable.insert({
#include "shapes/CoursesStage0.inc"
    });
}

void CoasterCourseDataManager::initCourseData_Stage1() {
    courseDataTable.insert({
#include "shapes/CoursesStage1.inc"
    });
}

void CoasterCourseDataManager::initCourseData_Stage2() {
    courseDataTable.insert({
#include "shapes/CoursesStage2.inc"
    });
}

void CoasterCourseDataManager::initCourseData_Stage3() {
    courseDataTable.insert({
#include "shapes/CoursesStage3.inc"
    });
}

void CoasterCourseDataManager::initCourseData_Stage4() {
    courseDataTable.insert({
#include "shapes/CoursesStage4.inc"
    });
}
