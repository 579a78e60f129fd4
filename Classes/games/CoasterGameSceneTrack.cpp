#include "games/CoasterGameScene.h"
#include "services/RandomGenerator.h"
#include "services/Widgets.h"

namespace {

using enum CoasterGameScene::CourseStage;

const std::map<CoasterGameScene::CourseStage, std::vector<std::string>> coursesByStage{
    {START, {"0_0"}},
    {STAGE_1, {"1_0", "1_1", "1_2"}},
    {STAGE_2, {"2_0", "2_1", "2_2", "2_3", "2_4"}},
    {STAGE_3, {"3_0", "3_1", "3_2", "3_3", "3_4"}},
    {STAGE_4, {"4_0", "4_1", "4_2", "4_3", "4_4", "4_5", "4_6"}},
    {END, {"end"}},
    {FALL, {"fall"}},
};

const std::map<CoasterGameScene::CourseStage, CoasterGameScene::CourseStage> stageAfter{
    {START, STAGE_1}, {STAGE_1, STAGE_2}, {STAGE_2, STAGE_3}, {STAGE_3, STAGE_4}, {STAGE_4, STAGE_4}};

struct TrackPiece {
    std::string picture;
    Vec2 anchor;
    int z = 0;
};

const TrackPiece rail{"common/coaster_game/rail_part.png", {0, 0.95f}};
const TrackPiece pillar{"common/coaster_game/rail_pillar.png", {0.5f, 1}, -1}; // behind the loops below it
const TrackPiece goalFlag{"common/coaster_game/goal_flag.png", {0, 0}};

Sprite* addPiece(Node* track, const TrackPiece& piece, Vec2 place) {
    Sprite* sprite = addAt(track, Sprite::create(piece.picture), place, piece.z);
    sprite->setAnchorPoint(piece.anchor);
    return sprite;
}

/// `step` is the segment that `railPiece` lies along.
void addPillarUnder(Sprite* railPiece, Vec2 step) {
    const Vec2 down = glm::normalize(Vec2(step.y, -step.x));
    addPiece(railPiece->getParent(), pillar,
             railPiece->getPosition() + down * 0.9f * railPiece->getContentSize().height);
}

void shift(Course& course, Vec2 distance) {
    for (CoursePoint& point : course) {
        point.x += distance.x;
        point.y += distance.y;
    }
}

} // namespace

void CoasterGameScene::updateCourseData() {
    if (courseStage == START) {
        currentCourse = CoasterCourseDataManager::getInstance()->getFirstCourseData();
        shift(currentCourse, winSize.at(1, -0.5f));
    } else {
        currentCourse = nextCourse;
    }
    selectNextCourseData();
    shift(nextCourse, placeOf(currentCourse.back()));
}

void CoasterGameScene::selectNextCourseData() {
    if (!coursesByStage.contains(courseStage))
        return logFailure();
    const auto& keys = coursesByStage.at(courseStage);
    const std::string& key = keys[randomInt(0, static_cast<int>(keys.size()) - 1)];
    nextCourse = CoasterCourseDataManager::getInstance()->getCourseData(key);
}

void CoasterGameScene::incrementStage() {
    if (stageAfter.contains(courseStage))
        courseStage = stageAfter.at(courseStage);
    else
        logFailure();
}

void CoasterGameScene::drawCourseSegment(const Course& course) {
    // A whole course lies between the train and this track, which would only cost time in every frame.
    if (olderTrack)
        olderTrack->removeFromParent();
    olderTrack = std::exchange(newerTrack, addAt(this, Node::create(), {}, TRACK_Z));

    bool isInGap = false;
    float sinceLastPillar = 0;
    for (int index = 0; index + 1 < std::ssize(course); ++index) {
        const Vec2 place = placeOf(course[index]), step = placeOf(course[index + 1]) - place;
        isInGap = isGapAfter(course[index], isInGap);
        sinceLastPillar = step.x > 0 ? sinceLastPillar + step.x : 0;
        const bool isPillarDue = sinceLastPillar > 0.1f * winSize.width;
        if (isPillarDue)
            sinceLastPillar = 0;
        if (!isInGap) {
            Sprite* railPiece = addPiece(newerTrack, rail, place);
            railPiece->setRotation(slopeAt(course, index));
            if (isPillarDue)
                addPillarUnder(railPiece, step);
        }
        if (course[index].event == CourseEvent::GOAL_FLAG && courseStage == END)
            addPiece(newerTrack, goalFlag, place);
    }
}
