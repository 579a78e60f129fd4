#pragma once

#include "characters/Actor.h"

enum class PemoroFlyingMainActionType : unsigned {
    DUMMY,
    DANGLE_RIGHT,
    DANGLE_LEFT,
    LETS_FIND_ALL_LETTERS,
    SKIP_INTRODUCTION,
    ASCEND = 6,
    FALL_DOWN,
    READ_HIT_LETTER,
    SEARCH,
    CORRECT,
    REMAINING_BALLOON_ONE,
    REMAINING_BALLOON_TWO,
    REMAINING_BALLOON_THREE,
    REMAINING_BALLOON_FOUR,
    SHOW_ANSWER_SIGN,
    RESULT_COMMENT_NORMAL,
    RESULT_COMMENT_GOOD,
    RESULT_COMMENT_BEST,
    GOOD_BYE,
};

enum class PemoroFlyingSubActionType : unsigned {
    NEUTRAL,
    FACE_SURPRISED,
    READ_HIT_LETTER,
    FACE_PEMORO,
    EYE_NORMAL,
    CORRECT = 7,
    BOMB,
    SPEAK_ACTIVE_STRING_SEPARATE,
};

/// Ascents so far in this game.
enum class AscendLevel { ASCEND_01, ASCEND_02, ASCEND_03, ASCEND_04, ASCEND_05 };
/// Correct balloons popped in this question before the current one.
enum class CorrectLevel { LEVEL_0, LEVEL_1, LEVEL_2, LEVEL_3, LEVEL_4 };
/// Wrong balloons popped in this question before the current one.
enum class BombLevel { LEVEL_0, LEVEL_1, LEVEL_2, LEVEL_3, LEVEL_4 };

/// The mascot hanging under its balloons. Besides playing animations, its actions move the skeleton's node and add
/// pictures to that node's parent.
class PemoroFlying : public Actor {
public:
    static PemoroFlying* create() { return make<PemoroFlying>(); }
    bool init() override;

    using Actor::runMainAction;
    using Actor::runSubAction;
    void runMainAction(unsigned id) override;
    void runSubAction(unsigned id) override;

    /// The upper-case letter for the wooden sign.
    void setCorrectAnswerLetter(const std::string& letter) { correctAnswerLetter = letter; }

    virtual AscendLevel getAscendLevel() const { return ascendLevel; }
    virtual void setAscendLevel(AscendLevel level) { ascendLevel = level; }
    virtual BombLevel getBombLevel() const { return bombLevel; }
    virtual void setBombLevel(BombLevel level) { bombLevel = level; }
    virtual CorrectLevel getCorrectLevel() const { return correctLevel; }
    virtual void setCorrectLevel(CorrectLevel level) { correctLevel = level; }

private:
    void queueMainAction(PemoroFlyingMainActionType type);
    void search();
    void celebrate();
    void fallDown();
    void showAnswerSign();
    /// Returns the track to close.
    int playSubAction(PemoroFlyingSubActionType type, int subTrack);

    // Flight

    void takeOffSlowly();
    void takeOffQuickly();
    void ascend();
    void flyAway();
    void addBoost(const std::string& file);
    void dropCloud();
    ParticleSystem* addParticles(const std::string& file, Vec2 position, int zOrder);

    std::string correctAnswerLetter;
    AscendLevel ascendLevel = AscendLevel::ASCEND_01;
    BombLevel bombLevel = BombLevel::LEVEL_0;
    CorrectLevel correctLevel = CorrectLevel::LEVEL_0;
};
