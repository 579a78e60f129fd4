/*
 * Pairs the flight animations with moves of the skeleton's node and with particles. Distances are
 * multiples of the mascot's hit size, and moves are relative, so a flight starts from wherever the
 * node is. fly() turns a table of lifts into one sequence. Flames and wind are children of the
 * node and travel with it, while the cloud and the star go to its parent and stay independent of
 * its moves and its scale.
 */
#include "characters/PemoroFlying.h"
#include "services/RandomGenerator.h"

namespace {

constexpr const char* boost = "particles/rocket_boost.plist";
constexpr const char* longBoost = "particles/rocket_boost_long.plist";
constexpr const char* twinkleBoost = "particles/rocket_boost_twinkle.plist";

/// A move straight up, in heights of the mascot.
struct Lift {
    // Heights count from the end of the lift before; a negative value sinks.
    float heights, seconds;
};
using Lifts = std::vector<Lift>;

// clang-format off
const Lifts longRise = {
    {-0.2f, 0.12f}, {3.7f, 0.88f},
    {-0.05f, 0.377f}, {0.05f, 0.377f}, {-0.05f, 0.377f}, {0.05f, 0.377f},
    {-0.05f, 0.377f}, {0.05f, 0.377f}, {-0.05f, 0.377f}, {0.05f, 0.377f},
    {-1.2f, 0.88f}, {0.2f, 0.12f},
};
// Adds up to -0.2 + 3.7 - 1.2 + 0.2 = 2.5 heights, the same as longRise, whose small lifts cancel
// out. Both introductions thus end at the same height, this one after 2 seconds instead of about
// 5. Change the two together.
const Lifts shortRise = {{-0.2f, 0.12f}, {3.7f, 0.88f}, {-1.2f, 0.88f}, {0.2f, 0.12f}};
/// Ends where it began: in an ascent it is the sky that moves.
const Lifts ascentBob = {
    {-0.2f, 0.125f}, {1.2f, 0.541f},
    {-0.2f, 0.333f}, {0.2f, 0.333f}, {-0.2f, 0.333f}, {0.2f, 0.333f},
    {-1.2f, 0.541f}, {0.2f, 0.125f},
};
// clang-format on

struct Ascent {
    const char* animation;
    const char* boost; ///< null when the mascot rises without its rockets
};

/// By `AscendLevel`: the usual way up and the additional one.
constexpr Ascent ascents[][2] = {
    {{"MF ascend 01", boost}, {"MF ascend additional 01", boost}},
    {{"MF ascend 02", boost}, {"MF ascend additional 02", nullptr}},
    {{"MF ascend 03", boost}, {"MF ascend additional 03", nullptr}},
    {{"MF ascend 04", boost}, {"MF ascend additional 04", nullptr}},
    {{"MF ascend 05", twinkleBoost}, {"MF ascend additional 05", twinkleBoost}},
};

// Eased at both ends, so that a lift up and the next one down meet without a jolt.
Action* glideBy(float seconds, Vec2 distance) { return easeInOut(moveBy(seconds, distance), 2); }

// The lifts run one after another. With a mascotHeight of 500, lifts of -0.2 and 3.7 become moves
// of -100 and 1850.
Action* fly(const Lifts& lifts, float mascotHeight) {
    std::vector<Action*> moves;
    for (const Lift& lift : lifts)
        moves.push_back(glideBy(lift.seconds, {0, lift.heights * mascotHeight}));
    return sequenceOf(moves);
}

/// Adds a picture to the node's parent, at an offset from the node.
Sprite* addPictureBeside(Node* node, const std::string& file, Vec2 offset, int zOrder) {
    Sprite* picture = Sprite::create(file);
    // The picture becomes a sibling of the node, so its position is in the parent's space. The
    // star relies on this: by the time it appears the mascot has shrunk to 0, and a child would be
    // invisible.
    picture->setPosition(node->getPosition() + offset);
    if (Node* parent = node->getParent())
        parent->addChild(picture, zOrder);
    return picture;
}

void showVanishingStar(Node* mascot) {
    Sprite* star = addPictureBeside(mascot, "common/fly_game/disappearing_star.png", {0, 0}, 0);
    star->setScale(0);
    // The star grows and shrinks within 0.6 seconds, so 288 of these 480 degrees are seen.
    star->run(rotateBy(1, 480));
    star->run(sequence(scaleTo(0.3f, 1), scaleTo(0.3f, 0)));
}

} // namespace

void PemoroFlying::takeOffSlowly() {
    queue("MF lets find all letters");
    animation->run(fly(longRise, hitHeight));
    addBoost(longBoost);
}

void PemoroFlying::takeOffQuickly() {
    queue("MF skip introduction");
    animation->run(fly(shortRise, hitHeight));
    addBoost(boost);
}

void PemoroFlying::ascend() {
    // Picks the column of ascents: 0 for the usual way up, 1 for the additional one.
    const int variant = randomInt(0, 1);
    const auto level = static_cast<std::size_t>(ascendLevel);
    const bool isKnownLevel = level < std::size(ascents);
    if (!isKnownLevel)
        logFailure();
    // Without an ascent to send "animation complete" the game would wait for ever.
    const Ascent ascent = isKnownLevel ? ascents[level][variant] : Ascent{"SF dummy", boost};

    queue(ascent.animation);
    animation->run(fly(ascentBob, hitHeight));
    if (ascent.boost)
        addBoost(ascent.boost);
    // The extras below depend on the level and come with both variants.
    if (ascendLevel == AscendLevel::ASCEND_03)
        dropCloud();
    if (ascendLevel == AscendLevel::ASCEND_04) {
        // The wind hangs 1.2 heights above the node's origin and moves with it. The additional
        // variant cuts it to 0.4 seconds.
        ParticleSystem* wind = addParticles("particles/helicopter_wind.plist", {0, 1.2f * hitHeight}, 5);
        if (variant == 1)
            wind->setDuration(0.4f);
    }
}

void PemoroFlying::flyAway() {
    queue("MF good bye");
    // All moves are relative, so a lift still running would add itself to the farewell flight.
    animation->stopAllActions();
    // The path sums to 3 widths to the right and 2 heights up, over 0.125 + 0.541 + 2.5 = 3.166
    // seconds. The star is created at its end, where the node then stands.
    animation->run(sequence(glideBy(0.125f, {0, -0.2f * hitHeight}),
                            glideBy(0.541f, {0.5f * hitWidth, 0.8f * hitHeight}),
                            moveBy(2.5f, {2.5f * hitWidth, 1.4f * hitHeight}),
                            call([mascot = animation.get()] { showVanishingStar(mascot); })));
    // Waits out the first two glides (0.125 + 0.541 = 0.666 seconds) and then lasts as long as the
    // third, so the mascot reaches size 0 just as the star appears. New times there need new times
    // here.
    animation->run(sequence(delay(0.666f), easeIn(scaleTo(2.5f, 0), 2)));
    addBoost(boost);
}

void PemoroFlying::addBoost(const std::string& file) {
    for (const float side : {0.4f, -0.4f})
        addParticles(file, {side * hitWidth, -0.2f * hitHeight}, -1);
}

void PemoroFlying::dropCloud() {
    Sprite* cloud = addPictureBeside(animation, "common/fly_game/hit_cloud.png", {0, 5 * hitHeight}, 5);
    // The cloud starts 5 heights above and falls 10 in one second, so it passes the mascot's
    // starting point 1 second after the call and is removed 5 heights below it.
    cloud->run(sequence(delay(0.5f), moveBy(1, {0, -10 * hitHeight}), removeSelf()));
}

ParticleSystem* PemoroFlying::addParticles(const std::string& file, Vec2 position, int zOrder) {
    ParticleSystem* particles = ParticleSystem::create(file);
    particles->setPosition(position);
    // A finished emitter removes itself, so those of repeated flights do not pile up on the node.
    particles->setRemovesWhenFinished(true);
    animation->addChild(particles, zOrder);
    return particles;
}
