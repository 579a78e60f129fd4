#pragma once

#include <string>
#include <unordered_map>
#include <vector>

/// What happens at a point of the track.
enum class CourseEvent {
    NONE,
    BRAKE,          ///< The train brakes, and halts four points on.
    STOP,           ///< The view stays behind while the train runs on.
    RAIL_GAP_BEGIN, ///< The segment from this point is the first without rail.
    RAIL_GAP_END,   ///< The segment from this point has its rail again.
    RUN_END,
    RIDE_POSE,
    SCREAM,
    FALL_SCREAM,
    GOAL_FLAG, ///< Where the flag stands if this is the ride's last course.
};

/// A point of the track, measured from its course's first point, y up. Points lie about 36 apart.
struct CoursePoint {
    float x = 0;
    float y = 0;
    CourseEvent event = CourseEvent::NONE;

    bool operator==(const CoursePoint&) const = default;
};

/// Points in running order.
using Course = std::vector<CoursePoint>;

/// The tracks of Word Coaster. Every course starts at (0, 0), and is handed out scaled by 0.75 on a tablet.
class CoasterCourseDataManager {
public:
    static CoasterCourseDataManager* getInstance();

    /// The opening climb, which has no station behind it.
    Course getFirstCourseData() const;

    /// The course followed by the station, "common", where the train stops for a question. The keys are "end", "fall"
    /// and stage_variant, such as "2_3"; one that names no course throws std::out_of_range.
    Course getCourseData(const std::string& key) const;

private:
    CoasterCourseDataManager();
    void initCourseData_Common();
    void initCourseData_Stage0();
    void initCourseData_Stage1();
    void initCourseData_Stage2();
    void initCourseData_Stage3();
    void initCourseData_Stage4();

    std::unordered_map<std::string, Course> courseDataTable;
};
