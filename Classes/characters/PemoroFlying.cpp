/*
 * Plays the actions of the mascot under its balloons. runMainAction queues animations, while
 * runSubAction puts faces, reactions and speech on a separate track and closes it afterwards. Both
 * refuse ids outside their enum or in its gap, then look in a table, then go to a switch. The
 * levels and the answer letter are read at the moment of the call, so the caller has to set them
 * before it runs the action that uses them.
 */
#include "characters/PemoroFlying.h"

#include "characters/Variants.h"
#include "services/CommonUtils.h"

namespace {

using Main = PemoroFlyingMainActionType;
using Sub = PemoroFlyingSubActionType;

/// The actions that only queue one animation.
const std::map<Main, std::string> plainActions = {
    {Main::DANGLE_RIGHT, "MF dangle right 01"},
    {Main::DANGLE_LEFT, "MF dangle left 01"},
    {Main::READ_HIT_LETTER, "MF read hit letter"},
    {Main::REMAINING_BALLOON_ONE, "MF remaining balloon one"},
    {Main::REMAINING_BALLOON_TWO, "MF remaining balloon two"},
    {Main::REMAINING_BALLOON_THREE, "MF remaining balloon three"},
    {Main::REMAINING_BALLOON_FOUR, "MF remaining balloon four"},
    {Main::RESULT_COMMENT_NORMAL, "MF result comment normal"},
    {Main::RESULT_COMMENT_GOOD, "MF result comment good"},
    {Main::RESULT_COMMENT_BEST, "MF result comment best"},
};

const std::map<Sub, std::string> plainSubActions = {
    {Sub::NEUTRAL, "SF neutral"},
    {Sub::FACE_SURPRISED, "SF face surprized"},
    {Sub::READ_HIT_LETTER, "SF read hit letter"},
    {Sub::EYE_NORMAL, "SF eye normal"},
};

// The repeats give odds of 4, 3 and 1 in 8 for "01", "02" and "03".
const Variants searches{"MF search", {"01", "01", "01", "01", "02", "02", "02", "03"}};
const Variants celebrations{"MF correct", {"01", "02", "03", "additional 01", "additional 02", "additional 03"}};

using ReactionByLevel = std::array<const char*, 5>;
// Indexed by CorrectLevel, so the order counts; the two top levels share a reaction. An entry left
// out would be null and end in logFailure.
constexpr ReactionByLevel correctReactions{"SF correct 01", "SF correct 02", "SF correct 04", "SF correct 05",
                                           "SF correct 05"};
constexpr ReactionByLevel bombReactions{"SF bomb 02", "SF bomb 02", "SF bomb 03", "SF bomb 04", "SF bomb 05"};

// The fall is queued ahead in full: one start, these 15 rounds, then the closing dummy from
// runMainAction.
constexpr int roundsOfFalling = 15;

/// 5 has no action.
bool isMainAction(Main type) {
    return type <= Main::GOOD_BYE && (type <= Main::SKIP_INTRODUCTION || type >= Main::ASCEND);
}
/// 5 and 6 have no action.
bool isSubAction(Sub type) {
    return type <= Sub::SPEAK_ACTIVE_STRING_SEPARATE && (type <= Sub::EYE_NORMAL || type >= Sub::CORRECT);
}

/// Null for a level out of range.
const char* reactionAt(const ReactionByLevel& reactions, auto level) {
    // A negative level becomes a huge unsigned index, so the one comparison below catches both
    // ends of the range.
    const auto index = static_cast<std::size_t>(level);
    return index < reactions.size() ? reactions[index] : nullptr;
}

} // namespace

bool PemoroFlying::init() {
    if (!Actor::init())
        return false;
    loadSkeleton("PemoroFlying", 0.3, {380, 680});
    loadParticles();
    return true;
}

void PemoroFlying::runMainAction(unsigned id) {
    const auto type = static_cast<Main>(id);
    if (!isMainAction(type))
        logFailure();
    else if (plainActions.contains(type))
        queue(plainActions.at(type));
    else
        queueMainAction(type);

    // These three get no dummy after their own animation. When ascend() meets an unknown level it
    // queues "SF dummy" itself, so adding one here would double it. A refused id does get the
    // dummy.
    const bool completesItself =
        type == Main::LETS_FIND_ALL_LETTERS || type == Main::SKIP_INTRODUCTION || type == Main::ASCEND;
    if (!completesItself)
        queue("SF dummy");
    isBusy = true;
}

void PemoroFlying::queueMainAction(Main type) {
    switch (type) {
    case Main::DUMMY: return;
    case Main::LETS_FIND_ALL_LETTERS: return takeOffSlowly();
    case Main::SKIP_INTRODUCTION: return takeOffQuickly();
    case Main::ASCEND: return ascend();
    case Main::FALL_DOWN: return fallDown();
    case Main::SEARCH: return search();
    case Main::CORRECT: return celebrate();
    case Main::SHOW_ANSWER_SIGN: return showAnswerSign();
    case Main::GOOD_BYE: return flyAway();
    default: return; // the table holds the others
    }
}

void PemoroFlying::search() {
    queue("SF neutral");
    // The counter rises with every search, so the fixed animation comes first and the later ones
    // are drawn.
    queue(searchCount++ == 0 ? "MF search 01" : searches.draw());
    queue("SF mouth normal");
}

void PemoroFlying::celebrate() {
    queue(celebrations.draw());
    queue("SF neutral");
    correctParticle->restart();
}

void PemoroFlying::fallDown() {
    queue("MF start falling down");
    for (int round = 0; round < roundsOfFalling; ++round)
        queue("MF fall down");
}

void PemoroFlying::showAnswerSign() {
    queue("MF hint");

    Sprite* sign = Sprite::create("common/fly_game/wood_sign.png");
    sign->setPosition(0.1f * hitWidth, 0.3f * hitHeight);
    // The negative x puts the pivot 0.3 of the sign's width to the left of the picture, so the
    // turn below swings the whole board instead of spinning it.
    sign->setAnchorPoint({-0.3f, 0.5f}); // it swings about the mascot's shoulder
    sign->setRotation(30);
    sign->setScale(0.8f);
    // As a child of the skeleton's node the sign follows the mascot while it moves.
    animation->addChild(sign, 1);

    Label* letter = Label::create("fonts/letter_font.fnt", CommonUtils::inDisplayCase(correctAnswerLetter));
    letter->setPosition(sign->getContentSize().at(0.5f, 0.7f));
    letter->setScale(1.3f); // fills the board
    // The letter hangs on the sign, so it turns, grows and disappears with it.
    sign->addChild(letter);

    // These three run side by side. Within 0.25 seconds the sign grows from 0.8 to full size and
    // turns from 30 degrees to 0; after 0.2 + 0.8 = 1 second it is removed.
    sign->run(scaleTo(0.25f, 1));
    sign->run(rotateTo(0.25f, 0));
    sign->run(sequence(fadeIn(0.2f), delay(0.8f), removeSelf()));
}

void PemoroFlying::runSubAction(unsigned id) {
    const auto type = static_cast<Sub>(id);
    // Taken before the id is checked, so a refused id still closes the track below.
    int trackToClose = takeSubTrack();
    if (!isSubAction(type))
        logFailure();
    else if (plainSubActions.contains(type))
        play(trackToClose, plainSubActions.at(type));
    else
        trackToClose = playSubAction(type, trackToClose);
    close(trackToClose);
}

int PemoroFlying::playSubAction(Sub type, int subTrack) {
    const char* reaction = nullptr;
    switch (type) {
    case Sub::SPEAK_ACTIVE_STRING_SEPARATE: return speakActiveStringSeparate();
    case Sub::FACE_PEMORO: showTappedFace(subTrack); return subTrack;
    case Sub::CORRECT: reaction = reactionAt(correctReactions, correctLevel); break;
    case Sub::BOMB: reaction = reactionAt(bombReactions, bombLevel); break;
    default: return subTrack; // the table holds the others
    }
    // The other cases have returned by now, so null means a level outside the five. The track is
    // returned even then, for runSubAction to close.
    if (reaction)
        play(subTrack, reaction);
    else
        logFailure();
    return subTrack;
}
