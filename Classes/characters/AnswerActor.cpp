/*
 * Plays the animations of one word object out of a skeleton that holds them all. The main track's
 * animations are named after lowerActorName, which changeActorType sets, so that must be called
 * before IDLE or CORRECT. setAnswerActorType changes the stored type but not these names.
 */
#include "characters/AnswerActor.h"

#include "services/CommonUtils.h"

bool AnswerActor::init() {
    // A window 1024 high gives a hit box of 409.6 by 163.84, height first.
    hitHeight = static_cast<float>(Director::getInstance()->getWinSize().height * 0.4);
    hitWidth = hitHeight * 400 / 1000;
    setAnimation(Skeleton::create("animations/AnswerActor.json", "animations/AnswerActor.atlas"));
    return true;
}

void AnswerActor::changeActorType(AnswerActorType type) {
    CommonUtils* utils = CommonUtils::getInstance();
    answerActorType = type;
    actorName = utils->answerActorTypeToNameTable.at(type);
    lowerActorName = utils->convUppercaseToLowercase(actorName);
}

void AnswerActor::runMainAction(AnsActorMainActionType type) {
    switch (type) {
    case AnsActorMainActionType::NONE: break;
    case AnsActorMainActionType::IDLE:
        animation->setAnimation(MAIN_TRACK, "MF " + lowerActorName + " idle", true);
        // Starting from nothing, the object grows to full size in half a second, and does so again
        // whenever IDLE is run.
        animation->setScale(0);
        animation->run(scaleTo(0.5f, 1));
        break;
    case AnsActorMainActionType::CORRECT:
        animation->setAnimation(MAIN_TRACK, "MF " + lowerActorName + " correct");
        break;
    default: logFailure();
    }
}

void AnswerActor::runSubAction(AnsActorSubActionType type) {
    if (type == AnsActorSubActionType::HIDE)
        animation->setAnimation(SUB_TRACK, "SF hide");
    else if (type == AnsActorSubActionType::NEUTRAL)
        animation->setAnimation(SUB_TRACK, "SF neutral");
    else
        logFailure();
    // Queued behind the face, so that the track is cleared once that has played.
    animation->addAnimation(SUB_TRACK, "SF clear sub track");
}

void AnswerActor::setPosition(float fx, float fy) {
    animation->setPosition(Director::getInstance()->getWinSize().at(fx, fy));
}
