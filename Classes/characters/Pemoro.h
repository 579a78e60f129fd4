#pragma once

#include "characters/Actor.h"

enum class PemoroMainActionType : unsigned {
    DUMMY,
    LETS_SEARCH_LETTERS_TOGETHER,
    LETS_WHAC_LETTERS_TOGETHER,
    LETS_CONNECT_WORDS,
    LETS_SEARCH_WORDS_TOGETHER,
    LETS_TRACE_LETTERS_TOGETHER,
    TAKE_RHYTHM,
    TAKE_RHYTHM_SERIES_START,
    REPEAT_RHYTHM,
    REPEAT_RHYTHM_SERIES_END,
    TAKE_RHYTHM_01,
    WALK_AROUND,
    RIDE_POSE_REQUEST,
    READ_HIT_LETTER,
    READ_WORD_SEPARATE,
    READ_WORD_CONTINUOUS,
    SEARCH,
    SEARCH_WHAC_ITEM,
    WHAT_IS_THIS,
    WHICH_WORD_CONNECTS,
    WRITE_LETTER,
    CORRECT,
    CORRECT_AND_GAZE,
    CORRECT_LEFT,
    CORRECT_QUICK,
    CORRECT_CONNECTION,
    TENSION_UP,
    TENSION_UP_DUMMY,
    TENSION_UP_NOW,
    WRONG,
    WRONG_CONNECTION,
    ISNT_IT_N,
    LETS_REVIEW,
    REVIEW,
    REVIEW_01,
    REVIEW_WORD,
    GAZE_LEFT,
    GAZE_LEFT_WOW,
    RESULT_COMMENT_NORMAL,
    RESULT_COMMENT_GOOD,
    RESULT_COMMENT_BEST,
    RESULT_COMMENT_NORMAL_AFTER_RESET,
    RESULT_COMMENT_GOOD_AFTER_RESET,
    RESULT_COMMENT_BEST_AFTER_RESET,
    GOOD_BYE,
    GOOD_BYE_LEFT,
};

enum class PemoroSubActionType : unsigned {
    NEUTRAL,
    FACE_FRONT,
    FACE_LEFT,
    FACE_RIGHT,
    RIDE_POSE,
    FACE_SURPRISED,
    READ_HIT_LETTER,
    FACE_PEMORO,
    EYE_NORMAL,
    ATTACH_GLASSES = 11,
    ATTACH_MOUSTACHE,
    ATTACH_HAT,
    ATTACH_HELMET,
    OPEN_CLOSE_HELMET,
    ATTACH_NECKTIE,
    ATTACH_SHOES,
    ATTACH_GUITAR,
    ATTACH_BOW,
    ATTACH_EYEBROW,
    ATTACH_NOSE,
    SPEAK_ACTIVE_STRING_CONTINUOUS,
    SPEAK_ACTIVE_STRING_SEPARATE,
    SPEAK_SEARCH_WHAC_ITEM_COMMENT,
    SPEAK_SELECT_COASTER_ITEM_COMMENT,
    SPEAK_WHERE_IS,
    SCREAM,
    FALL_SCREAM,
};

/// The mascot on foot, in every game but Fly with Balloons. The higher its tension, the more gestures it draws from.
class Pemoro : public Actor {
public:
    static Pemoro* create() { return make<Pemoro>(); }
    bool init() override;

    using Actor::runMainAction;
    using Actor::runSubAction;
    void runMainAction(unsigned id) override;
    void runSubAction(unsigned id) override;

    /// The burst of particles for the control event "tension up".
    void tensionUp() { tensionUpParticle->restart(); }
    /// Queues one step to the left or right. The scene moves the node, on the animation's "move" event.
    void walkAround();

    /// In steps to the right of where the mascot began, from -2 to 2.
    virtual int getCurrentPosition() const { return currentPosition; }
    virtual void setCurrentPosition(int position) { currentPosition = position; }

    /// The length of one step, in points.
    float halfHitWidth = 0;

private:
    void queueMainAction(PemoroMainActionType type);
    std::string getClosingDummy(PemoroMainActionType type) const;
    void repeatRhythm();
    void spellWord();
    void ask(const std::string& question);
    void celebrate(const std::string& gesture);
    void gazeAtAnswerActor();
    void review(const std::string& prefix);
    /// Drops the main action and the coaster poses at once.
    void resetPose();

    /// Returns the track to close.
    int playSubAction(PemoroSubActionType type, int subTrack);
    int speak(const std::string& speech);

    int getTension() const { return static_cast<int>(tensionLevel); }

    int reviewCycle = 0; ///< reviews so far
    std::string lastRhythm;
    int currentPosition = 0;
};
