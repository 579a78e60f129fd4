#pragma once

#include "answers/AnswerItem.h"

class QuestionBoard;
struct LetterFacePart;

enum class WhacAnsItemStatus {
    NONE,
    PEEKING,   ///< waits in its hole for its turn to rise
    PEEKED,    ///< from the start of its rise until it is back; only now can it be hit
    HIDDEN,    ///< back in its hole, until the manager sends it up again
    HIT,       ///< in the air
    FLOWN_AWAY ///< to be replaced
};

/// A mole of Whac-a-Letter, which wears its face on its letter. A dummy has neither, and cannot be hit.
class WhacAnswerItem : public AnswerItem {
public:
    /// `color` is RED, GREEN or BLUE.
    static WhacAnswerItem* create(ItemType type, ColorType color, const std::string& letter, bool isDummy) {
        return make<WhacAnswerItem>(type, color, letter, isDummy);
    }
    bool init(ItemType type, ColorType color, const std::string& letter, bool dummy);

    /// Also gives the mole the face of that letter, in place of any other.
    void setAnswerLetter(const std::string& letter);
    /// The body takes `z`, and the letter and the face up to 0.3 more.
    void setGlobalZOrderAll(float z);
    /// `position` is where the mole lies when sunk. The part of it that is still deep in the hole cannot be hit.
    void setPositionAndMask(Vec2 position);

    void spawn() override;
    /// Waits, rises and sinks back, once.
    void addPeekMotion();
    void addHideMotion();

    bool checkHit(Vec2 point) override;
    /// A right mole flies into its blank, with a trail that grows with `combo`; a wrong one flies off into the sky.
    void onHit(int combo) override;
    bool isAnswerCorrect(std::string) override { return isCorrect; }
    void preloadAudioFile() override;
    void removeShell() override;

    virtual Skeleton* getAnimationEyeLeft() const { return animationEyeLeft; }
    virtual void setAnimationEyeLeft(Skeleton* part) { animationEyeLeft = part; }
    virtual Skeleton* getAnimationEyeRight() const { return animationEyeRight; }
    virtual void setAnimationEyeRight(Skeleton* part) { animationEyeRight = part; }
    virtual Skeleton* getAnimationPupilLeft() const { return animationPupilLeft; }
    virtual void setAnimationPupilLeft(Skeleton* part) { animationPupilLeft = part; }
    virtual Skeleton* getAnimationPupilRight() const { return animationPupilRight; }
    virtual void setAnimationPupilRight(Skeleton* part) { animationPupilRight = part; }
    virtual Skeleton* getAnimationNose() const { return animationNose; }
    virtual void setAnimationNose(Skeleton* part) { animationNose = part; }
    virtual Skeleton* getAnimationWhiskerLeft() const { return animationWhiskerLeft; }
    virtual void setAnimationWhiskerLeft(Skeleton* part) { animationWhiskerLeft = part; }
    virtual Skeleton* getAnimationWhiskerRight() const { return animationWhiskerRight; }
    virtual void setAnimationWhiskerRight(Skeleton* part) { animationWhiskerRight = part; }
    /// Divides the times of rising, staying out and sinking, but not the wait in the hole.
    virtual float getPeekSpeed() const { return peekSpeed; }
    virtual void setPeekSpeed(float speed) { peekSpeed = speed; }
    /// Whether the mole has a blank to fill.
    virtual bool getIsCorrect() const { return isCorrect; }
    virtual void setIsCorrect(bool correct) { isCorrect = correct; }
    virtual bool getIsDummy() const { return isDummy; }
    virtual void setIsDummy(bool dummy) { isDummy = dummy; }
    virtual int getCurrentHoleIndex() const { return currentHoleIndex; }
    virtual void setCurrentHoleIndex(int hole) { currentHoleIndex = hole; }
    /// Not retained.
    virtual QuestionBoard* getQuestionBoard() const { return questionBoard; }
    virtual void setQuestionBoard(QuestionBoard* board) { questionBoard = board; }

    WhacAnsItemStatus itemStatus = WhacAnsItemStatus::NONE;
    /// The lowest y, in the parent's space, at which a touch hits the mole.
    float maskPositionY = 0;

private:
    void addFace();
    /// Null for a part that the face lacks.
    Skeleton* addFacePart(const std::string& name, const LetterFacePart& place, float scale);
    /// The parts that the face has.
    std::vector<Skeleton*> getFaceParts() const;
    void animateEyes(const std::string& animation);

    Action* enter(WhacAnsItemStatus next);
    /// The rise in two halves, with a look around after each.
    Action* riseWarily(float secondsPerHalf);

    /// Spins to `target`, and then does `arrive`.
    void fly(float seconds, Vec2 target, std::function<void()> arrive);
    void flyToBlank(int combo);
    void landOnBoard();
    void fallAway();
    void vanish();
    /// Starts at the mole's place but belongs to its parent, so that it outlasts the mole.
    ParticleSystem* leaveParticles(const std::string& name);

    bool isFirstPeek = true;
    Retained<Skeleton> animationEyeLeft, animationEyeRight, animationPupilLeft, animationPupilRight;
    Retained<Skeleton> animationNose, animationWhiskerLeft, animationWhiskerRight;
    float peekSpeed = 1;
    bool isCorrect = false, isDummy = false;
    int currentHoleIndex = 0;
    QuestionBoard* questionBoard = nullptr;
};
