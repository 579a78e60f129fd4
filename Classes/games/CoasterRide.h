#pragma once

#include "services/Common.h"
#include "shapes/CoasterCourseDataManager.h"

// How the coaster's train moves along a course.

inline constexpr int pointsBetweenCarts = 4;

inline Vec2 placeOf(const CoursePoint& point) { return {point.x, point.y}; }
/// The rotation of what lies along the segment from point `index` to the next; at the last point, along the last one.
float slopeAt(const Course& course, int index);
/// Whether the segment from `point` has no rail, given that of the segment before it.
bool isGapAfter(const CoursePoint& point, bool isGapBefore);

/// One step of a run, in which every cart moves on by one point.
struct RunStep {
    float seconds;
    bool isBraked;
};

/// The steps of a train whose last cart stands on the first point of `path`, and whose first cart on `leadPoint`. The
/// first step leads to these very points. The train is the faster the further it has dropped, and halts four points
/// after a brake, or else before the last point.
std::vector<RunStep> planRun(const Course& path, int leadPoint);

struct Waypoint {
    Vec2 place;
    float rotation;
    float seconds; ///< from the waypoint before
    float hop = 0; ///< how high the node bounces during the first half of that time
};

/// Moves and turns a node evenly from where it is through each waypoint. One action serves a whole run: with a move
/// and a turn for each step of each cart, building a long run would take several milliseconds.
Action* rideThrough(std::vector<Waypoint> waypoints);
/// As `rideThrough`, for a camera that stays upright and `offset` away.
Action* rideAbove(std::vector<Waypoint> waypoints, Vec2 offset);
