/*
 * Checks the plan of a coaster run on small made-up paths, then rides the real courses in the
 * running game. TestTrack puts a train on the "end" course, joins the chosen course to it and
 * starts the run, while `rail` keeps both as one list of points to measure against. Each frame the
 * carts must lie on that rail at even distances, until they halt behind the last brake. Pictures
 * and sounds are compared with the points as well, for the brake, the goal flag and the gap of a
 * jump.
 */
#include "games/CoasterGameScene.h"
#include "games/GameTest.h"

namespace {

using enum CourseEvent;
using testing::FloatNear;
using testing::Pointwise;

std::vector<float> secondsOf(const Course& path, int leadPoint) {
    std::vector<float> seconds;
    for (const RunStep& step : planRun(path, leadPoint))
        seconds.push_back(step.seconds);
    return seconds;
}

TEST(CoasterRide, TheSpeedGoesByTheDropBelowTheLastCartAndNeverReachesZero) {
    // The times are 0.8 s divided by a speed: 8 on the level, 15 with the lead cart 100 below the
    // last one, and 1 with it 100 above. The two higher climbs both take 1.6 s, so the speed stops
    // falling at 0.5.
    const Course path{{0, 0}, {36, 0}, {72, -100}, {108, 100}, {144, 130.612f}, {180, 900}, {216, 0}};
    EXPECT_THAT(secondsOf(path, 1), Pointwise(FloatNear(1e-4f), {0.1f, 0.8f / 15, 0.8f, 1.6f, 1.6f}));
}

TEST(CoasterRide, BrakingTakesFiveEverSlowerStepsWhateverTheSlope) {
    Course path{{0, 0}, {36, 0, BRAKE}};
    // The steep drop would speed up a normal run, but the braking steps still grow from 0.3 to 0.7
    // s. The plan ends there, although the path has points left.
    path.resize(20, {72, -400});
    EXPECT_THAT(secondsOf(path, 0), Pointwise(FloatNear(1e-4f), {0.1f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f}));
}

/// The game with a train of any length before any course, and with nothing to do but to count its steps.
struct TestTrack : CoasterGameScene {
    // Left empty so that the game does not start by itself; setOff() does that instead.
    void onEnterTransitionDidFinish() override {}
    void updateGameState() override { ++numSteps; }

    void setOff(const std::string& key, int numCarts) {
        const auto* courses = CoasterCourseDataManager::getInstance();
        currentCourse = courses->getCourseData("end");
        nextCourse = courses->getCourseData(key);
        // Shifts the course so that it starts where the current one ends.
        for (CoursePoint& point : nextCourse)
            point = {point.x + currentCourse.back().x, point.y + currentCourse.back().y, point.event};
        courseStage = key == "end" ? CourseStage::END : key == "fall" ? CourseStage::FALL : CourseStage::STAGE_4;
        rail = currentCourse;
        // The first point of the next course lies on the last one of the current course, so it is
        // left out.
        rail.insert(rail.end(), nextCourse.begin() + 1, nextCourse.end());

        while (std::ssize(trainCarts) < numCarts)
            addChild(trainCarts.emplace_back(CoasterCart::create(CottonType::PINK)));
        trainPointIndex = startingPoint;
        // Places the carts behind one another. With eight behind the lead cart, the last stands at
        // point 100 - 8 * 4 = 68, so the index stays above 0.
        for (int point = startingPoint; CoasterCart * cart : getTrain()) {
            cart->setPosition(placeOf(rail[point]));
            point -= pointsBetweenCarts;
        }
        // Has to come last, as the run needs the courses, the stage and the train in place.
        runNextCourse();
    }

    static constexpr int startingPoint = 100;
    Course rail;
    int numSteps = 0;
};

struct Ridden : PlayedApp {
    Ridden(const char* screen, const std::string& key, int numCarts) : PlayedApp({.screen = screen}) {
        step();
        GameParam param;
        game = make<TestTrack>(&param);
        director->replaceScene(Scene::createWith(game));
        // Lets the new scene come up before the train is set off.
        step();
        game->setOff(key, numCarts);
    }

    /// The pieces of the course being ridden.
    std::vector<Sprite*> pieces(const std::string& picture) const {
        // Rail parts, pillars and flags share one parent, which tells them from the same pictures
        // elsewhere in the scene.
        const Node* track = findPicture("rail_part.png")->getParent();
        return findAll<Sprite>(
            [&](Sprite* s) { return s->getParent() == track && s->getPicture().ends_with(picture); });
    }
    int timesPlayed(const std::string& effect) const { return std::ranges::count(soundsFrom("ogg"), effect); }

    TestTrack* game;
};

float distanceToSegment(Vec2 place, const Course& rail, int segment) {
    const Vec2 from = placeOf(rail[segment]), along = placeOf(rail[segment + 1]) - from;
    // The share of the way along the segment at which `place` lies nearest; it is clamped below,
    // so beyond an end the distance is to that end. For two points in one place the divisor is 1
    // and not 0.
    const float share = glm::dot(place - from, along) / std::max(glm::dot(along, along), 1.0f);
    return glm::distance(place, from + along * std::clamp(share, 0.0f, 1.0f));
}

void expectATidyRide(const char* screen, const std::string& key, int numCarts) {
    SCOPED_TRACE(key + " on " + screen + " with " + std::to_string(numCarts) + " carts");
    Ridden app(screen, key, numCarts);
    const Course& rail = app.game->rail;
    const auto train = app.game->getTrain();
    // Searched from the back, as the rail begins with the "end" course and its own brake must not
    // be found.
    const int brake = rail.rend() - std::ranges::find(rail.rbegin(), rail.rend(), BRAKE, &CoursePoint::event) - 1;

    // Whichever segment the lead cart is on, each other cart is on the fourth before that of the cart ahead.
    const auto isTrainOn = [&](int segment) {
        const float leeway = segment >= brake - 1 ? 0.2f * train[0]->getContentSize().height + 0.5f : 0.5f; // it hops
        // `point` starts one gap too far ahead because it is lowered before each use: the lead
        // cart gets `segment`, the next one `segment` - 4, and so on.
        return std::ranges::all_of(train, [&, point = segment + pointsBetweenCarts](CoasterCart* cart) mutable {
            return distanceToSegment(cart->getPosition(), rail, point -= pointsBetweenCarts) < leeway;
        });
    };
    int segment = TestTrack::startingPoint;
    for (int frame = 0; app.game->numSteps < (key == "end" ? 2 : 1); ++frame) {
        // Every seventh frame is a long one, in which the train may pass more than one point.
        app.step(frame % 7 == 0 ? 0.07 : App::frameSeconds);
        // The segment only moves forward, so a train that leaves the rail or rolls back matches no
        // later one, and the search runs past the stop and fails below.
        while (segment <= brake + 4 && !isTrainOn(segment))
            ++segment;
        ASSERT_LE(segment, brake + 4) << "off the rail in frame " << frame;
        // Ends the test if the run never reports its end.
        ASSERT_LT(frame, 3600);
    }
    // At rest the carts must be exactly on their points, with no movement or wheel turn still
    // running.
    for (int point = brake + 4; CoasterCart * cart : train) {
        EXPECT_EQ(cart->getPosition(), placeOf(rail[point]));
        EXPECT_EQ(cart->getNumRunningActions() + cart->getWheelFront()->getNumRunningActions(), 0);
        point -= pointsBetweenCarts;
    }
    // One sound for each of the five braking steps. A fall has no braking sound, and its lead cart
    // ends below the window.
    EXPECT_EQ(app.timesPlayed("cart_brake"), key == "fall" ? 0 : 5);
    EXPECT_EQ(app.pieces("goal_flag.png").size(), key == "end");
    // The background has stayed in the window, also when the view has stayed behind.
    EXPECT_LT(glm::distance(App::centerOf(app.game->getBackground()), app.director->getWinSize().center()), 2);
    EXPECT_EQ(App::centerOf(train[0]).y < 0, key == "fall");
}

TEST(CoasterRide, EveryCourseIsRiddenOnTheRailEvenlySpacedToAHaltAtTheStop) {
    std::vector<std::string> keys{"end", "fall"};
    // Builds the keys "0_0" to "4_6", 21 in all, from the number of variants of each stage.
    for (int stage = 0; const int numVariants : {1, 3, 5, 5, 7}) {
        for (int variant = 0; variant < numVariants; ++variant)
            keys.push_back(std::to_string(stage) + "_" + std::to_string(variant));
        ++stage;
    }
    for (const std::string& key : keys) {
        expectATidyRide(phoneScreen, key, 8);
        // On the tablet only the courses of stage 4 get the long train.
        expectATidyRide(tabletScreen, key, key.starts_with("4") ? 8 : 0);
    }
}

TEST(CoasterRide, AJumpHasNeitherRailNorPillarAndIsSilent) {
    Ridden app(phoneScreen, "4_6", 0);
    const Course& rail = app.game->rail;
    const auto begin = std::ranges::find(rail, RAIL_GAP_BEGIN, &CoursePoint::event);
    const auto end = std::ranges::find(rail, RAIL_GAP_END, &CoursePoint::event);
    const auto hasPieceNear = [&](const std::string& picture, const CoursePoint& point, float distance) {
        return std::ranges::any_of(app.pieces(picture), [&](Sprite* piece) {
            return glm::distance(piece->getPosition(), placeOf(point)) < distance;
        });
    };
    // The rail must be there just before the gap and again at its end point, but not at the points
    // from `begin` to `end` - 1.
    for (auto point = begin - 1; point <= end; ++point)
        EXPECT_EQ(hasPieceNear("rail_part.png", *point, 1), point < begin || point == end);
    for (auto point = begin + 1; point < end - 1; ++point)
        EXPECT_FALSE(hasPieceNear("rail_pillar.png", *point, 34));

    // Rides on until the lead cart is within 30 of the point, and returns how often the rattle has
    // played so far. The ride goes forward only, so the points must be asked for in their order.
    const auto reach = [&](const CoursePoint& point) {
        const CoasterCart* cart = app.game->getLeadCart();
        EXPECT_TRUE(app.runUntil([&] { return glm::distance(cart->getPosition(), placeOf(point)) < 30; }, 60));
        return app.timesPlayed("coaster_run");
    };
    const int rattlesBefore = reach(begin[1]);
    EXPECT_GT(rattlesBefore, 0);
    // No new rattle from just after the start of the gap to just before its end; it must be heard
    // again once the cart is back on the rail.
    EXPECT_EQ(reach(end[-2]), rattlesBefore);
    EXPECT_GT(reach(end[12]), rattlesBefore);
}

} // namespace
