/*
 * Plays the small actions that run beside the walking mascot's main action: faces, attachments,
 * speech and screams. runSubAction takes a track, finds the action in a table or in playSubAction,
 * and closes the one track that comes back. Lasting poses play on fixed tracks that are not handed
 * back, which is why they stay on. FALL_SCREAM is the exception that takes over the main track.
 */
#include "characters/Pemoro.h"
#include "characters/Variants.h"

namespace {

using enum PemoroSubActionType;

const std::map<PemoroSubActionType, std::string> faces = {
    {NEUTRAL, "SF neutral"},       {FACE_FRONT, "SF face front"},         {FACE_LEFT, "SF face left"},
    {FACE_RIGHT, "SF face right"}, {FACE_SURPRISED, "SF face surprized"}, {EYE_NORMAL, "SF eye normal"},
};

struct LastingPose {
    int track;
    std::string animation;
};

// Shared by ATTACH_HELMET and OPEN_CLOSE_HELMET, which have to meet on one track for the second to
// replace the first.
constexpr int helmetTrack = Actor::FIRST_ATTACHMENT_TRACK + 3;

/// These stay on, each on a track of its own that is never closed.
const std::map<PemoroSubActionType, LastingPose> lastingPoses = {
    {RIDE_POSE, {Actor::COASTER_SUB_TRACK, "SF ride pose"}},
    {ATTACH_GLASSES, {Actor::FIRST_ATTACHMENT_TRACK, "SF attach glasses"}},
    {ATTACH_MOUSTACHE, {Actor::FIRST_ATTACHMENT_TRACK + 1, "SF attach moustache"}},
    {ATTACH_HAT, {Actor::FIRST_ATTACHMENT_TRACK + 2, "SF attach hat"}},
    {ATTACH_HELMET, {helmetTrack, "SF attach helmet"}},
    {ATTACH_NECKTIE, {Actor::FIRST_ATTACHMENT_TRACK + 4, "SF attach necktie"}},
    {ATTACH_SHOES, {Actor::FIRST_ATTACHMENT_TRACK + 5, "SF attach shoes"}},
    {ATTACH_GUITAR, {Actor::FIRST_ATTACHMENT_TRACK + 6, "SF attach guitar"}},
    {ATTACH_BOW, {Actor::FIRST_ATTACHMENT_TRACK + 7, "SF attach bow"}},
    {ATTACH_EYEBROW, {Actor::FIRST_ATTACHMENT_TRACK + 8, "SF attach eyebrow"}},
    {ATTACH_NOSE, {Actor::FIRST_ATTACHMENT_TRACK + 9, "SF attach nose"}},
};

const Variants whacComments{"SF speak search whac item comment", {"02", "01"}};
const Variants coasterComments{"SF speak select coaster item comment", {"02", "01"}};

// clang-format off
const VariantsByLevel screamByTension{"MF scream", {
    {0, {"01"}},
    {1, {"04", "03", "02", "additional 01", "additional 02", "additional 03"}},
    {2, {"08", "07", "06", "05", "04", "03",
         "additional 01", "additional 02", "additional 03", "additional 04", "additional 05", "additional 06"}},
}};
// clang-format on

/// 9 and 10 have no action.
bool isSubAction(PemoroSubActionType type) {
    return type <= FALL_SCREAM && (type <= EYE_NORMAL || type >= ATTACH_GLASSES);
}

} // namespace

void Pemoro::runSubAction(unsigned id) {
    const auto type = static_cast<PemoroSubActionType>(id);
    // A lasting pose or a refused id leaves this track unused, and it is closed all the same.
    int trackToClose = takeSubTrack();
    if (!isSubAction(type))
        logFailure();
    else if (faces.contains(type))
        play(trackToClose, faces.at(type));
    else if (lastingPoses.contains(type))
        play(lastingPoses.at(type).track, lastingPoses.at(type).animation);
    else
        trackToClose = playSubAction(type, trackToClose);
    close(trackToClose);
}

int Pemoro::playSubAction(PemoroSubActionType type, int subTrack) {
    switch (type) {
    case READ_HIT_LETTER: return speak("SF read hit letter");
    case SPEAK_ACTIVE_STRING_CONTINUOUS: return speakActiveStringContinuous();
    case SPEAK_ACTIVE_STRING_SEPARATE: return speakActiveStringSeparate();
    case SPEAK_SEARCH_WHAC_ITEM_COMMENT: return speak(whacComments.draw());
    case SPEAK_SELECT_COASTER_ITEM_COMMENT: return speak(coasterComments.draw());
    case SPEAK_WHERE_IS: return speak("MF speak where is");
    case FACE_PEMORO: showTappedFace(subTrack); return subTrack;
    case OPEN_CLOSE_HELMET:
        // The opening plays once, and the attached helmet queued behind it keeps the helmet on.
        // Returning subTrack leaves the helmet's track open.
        play(helmetTrack, "SF open close helmet");
        animation->addAnimation(helmetTrack, "SF attach helmet");
        return subTrack;
    case SCREAM:
        // Uses the track of RIDE_POSE and so replaces that pose. Tension 0 has a single scream, 1
        // draws among six, and 2 or more among twelve. Unlike the ride pose, this track is
        // returned to be closed.
        play(COASTER_SUB_TRACK, screamByTension.draw(getTension()));
        animation->addAnimation(COASTER_SUB_TRACK, "SF ride pose request");
        return COASTER_SUB_TRACK;
    case FALL_SCREAM:
        // The coaster poses have to go before the fall is queued, as the reset clears the main
        // track. This path does not pass through runMainAction, so its closing dummy and its
        // isBusy do not apply.
        resetPose();
        queue("MF fall scream");
        return subTrack;
    default: return subTrack; // the tables hold the others
    }
}

int Pemoro::speak(const std::string& speech) {
    // Speech has one fixed track, so a new line replaces the one before, or the face that
    // walkAround put there. Returning it makes runSubAction close this track instead of the one it
    // took.
    play(MOUTH_TRACK, speech);
    return MOUTH_TRACK;
}
