#pragma once

#include "services/Common.h"
#include "services/GameTypes.h"

enum class AnsActorMainActionType : unsigned { NONE, IDLE, CORRECT };
enum class AnsActorSubActionType : unsigned { HIDE, NEUTRAL };

/// The animated picture of a word in Find a Word. One skeleton holds all the objects, and shows the one whose
/// animations it plays. It is not a node: a scene holds the actor and adds `getAnimation()` to its layer.
class AnswerActor : public Ref {
public:
    static AnswerActor* create() { return make<AnswerActor>(); }
    bool init();

    /// Shows from the next main action on. Throws `std::out_of_range` for a value that is no type.
    void changeActorType(AnswerActorType type);
    /// IDLE pops the object in and loops; CORRECT plays once.
    void runMainAction(AnsActorMainActionType type);
    void runSubAction(AnsActorSubActionType type);
    void clearMainTrack() { animation->clearTrack(MAIN_TRACK); }
    void clearSubTrack() { animation->clearTrack(SUB_TRACK); }

    /// In fractions of the window.
    void setPosition(float fx, float fy);
    /// In points.
    void setAbsolutePosition(float x, float y) { animation->setPosition(x, y); }

    virtual Skeleton* getAnimation() const { return animation; }
    virtual void setAnimation(Skeleton* skeleton) { animation = skeleton; }
    virtual ParticleSystem* getCorrectParticle() const { return correctParticle; }
    virtual void setCorrectParticle(ParticleSystem* particle) { correctParticle = particle; }
    virtual AnswerActorType getAnswerActorType() const { return answerActorType; }
    virtual void setAnswerActorType(AnswerActorType type) { answerActorType = type; }

    /// In points.
    float hitWidth = 0, hitHeight = 0;
    /// The object's word in upper case.
    std::string actorName;

private:
    enum Track { MAIN_TRACK, SUB_TRACK };

    std::string lowerActorName;
    Retained<Skeleton> animation;
    Retained<ParticleSystem> correctParticle;
    AnswerActorType answerActorType = AnswerActorType::BOX;
};
