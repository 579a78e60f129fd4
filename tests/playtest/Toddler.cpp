/*
 * Sends random touches from several fingers straight to the director, in moods that differ in pace
 * and in how much they swipe. Each move picks a finger: one that is up goes down on a target, and
 * one that is down slides or lifts. Between moves time passes in frames, some of them uneven, and
 * now and then the app goes to the background. All choices come from random draws, so the order of
 * the calls decides the run.
 */
#include "playtest/Toddler.h"

#include "games/GameScene.h"

namespace {

constexpr int movesPerMood = 24;
constexpr double unevenFrames[] = {0, 0.001, 1 / 120.0, 1 / 30.0, 0.07, 0.25, 3};

void collectTargets(Node* node, std::vector<Node*>& targets) {
    if (node->getTouchListener())
        targets.push_back(node);
    for (Node* child : node->getChildren())
        collectTargets(child, targets);
}

} // namespace

void Toddler::play(int numTouches) {
    // `frames` is the chance that time passes after a move, `longestPause` the most frames it then
    // takes, and `swiping` the chance that a finger held down slides instead of lifting. At 0.1
    // about ten moves share a frame.
    constexpr Mood moods[] = {{.frames = 0.1, .swiping = 0.1, .longestPause = 1},   // a whole hand at once
                              {.frames = 1, .swiping = 0, .longestPause = 3},       // drumming
                              {.frames = 1, .swiping = 0.1, .longestPause = 14},    // poking
                              {.frames = 1, .swiping = 0.85, .longestPause = 2},    // scribbling
                              {.frames = 0.5, .swiping = 0.4, .longestPause = 50}}; // holding
    // Only a finger going down uses up a touch. Slides and lifts are free.
    for (touchesLeft = numTouches; touchesLeft > 0;) {
        const Mood& mood = moods[below(std::size(moods))];
        for (int move = 0; move < movesPerMood && touchesLeft > 0; ++move) {
            moveAFinger(mood);
            if (chance(mood.frames))
                letTimePass(1 + below(mood.longestPause));
            if (chance(0.002))
                visitTheBackground();
        }
    }
    // No finger stays down after a bout, or the robot's taps would mix with it. Each is cleared
    // before its end is reported.
    for (std::size_t id = 0; id < fingers.size(); ++id)
        if (const auto place = std::exchange(fingers[id], std::nullopt))
            app.director->touchEnded(id, *place);
    letTimePass(1);
}

void Toddler::moveAFinger(const Mood& mood) {
    const int id = below(fingers.size());
    std::optional<Vec2>& finger = fingers[id];
    if (!finger) {
        --touchesLeft;
        app.director->touchBegan(id, finger.emplace(chooseTarget()));
    } else if (chance(mood.swiping)) {
        // Three slides in ten are long. The finger's place is updated too, so that it later lifts
        // where it last was.
        app.director->touchMoved(id, *finger += stray(chance(0.3) ? 500 : 50));
    } else {
        chance(0.03) ? app.director->touchCancelled(id) : app.director->touchEnded(id, *finger);
        finger.reset();
    }
}

void Toddler::letTimePass(int frames) {
    for (int frame = 0; frame < frames; ++frame)
        app.step(chance(0.1) ? unevenFrames[below(std::size(unevenFrames))] : Stage::frameSeconds);
    if (chance(0.2))
        app.director->draw();
}

void Toddler::visitTheBackground() {
    app.application.applicationDidEnterBackground();
    // Up to 599 seconds pass in a single step.
    app.step(below(600));
    app.application.applicationWillEnterForeground();
}

// In a running game it aims mostly at the answer items, and one time in ten at the actor.
// Elsewhere, or when the game is paused, it takes any node that listens for touches. Without
// candidates, and otherwise four times in ten, it picks any place.
Vec2 Toddler::chooseTarget() {
    std::vector<Node*> targets;
    const GameScene* game = app.getScreen<GameScene>();
    if (game && !app.director->isPaused() && chance(0.99)) { // or it would hardly stay in a game
        for (AnswerItem* item : game->getAnswerItemManager()->getAnswerItems())
            targets.push_back(item);
        if (chance(0.1))
            return game->getActor()->getAnimation()->convertToWorldSpace({0, game->getActor()->hitHeight * 0.7f});
    } else if (Scene* scene = app.director->getRunningScene()) {
        collectTargets(scene, targets);
    }
    if (targets.empty() || chance(0.4))
        return anywhere();
    Node* target = targets[below(targets.size())];
    // In a game, half the time it aims at a child of the item, so that its parts are hit too.
    if (const auto& parts = target->getChildren(); game && !parts.empty() && chance(0.5))
        target = parts[below(parts.size())];
    return Stage::centerOf(target) + stray(40);
}

// The draws run from 0 to 1000, so both edges of the window can be hit.
Vec2 Toddler::anywhere() { return app.director->getWinSize().at(below(1001) / 1000.0f, below(1001) / 1000.0f); }

// `reach` holds for each axis: 40 gives offsets from -40 to 40 both ways.
Vec2 Toddler::stray(float reach) { return Vec2{below(201) - 100, below(201) - 100} * (reach / 100); }
