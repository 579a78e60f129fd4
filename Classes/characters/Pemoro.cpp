/*
 * Turns a numeric main action into animations for the walking mascot. runMainAction looks the
 * action up in three tables, for plain, interrupting and pose-resetting actions, and hands the
 * rest to queueMainAction, which mostly draws among variants by tension or by the length of a
 * streak. A closing dummy follows the action, even when the id was refused. Some choices depend on
 * earlier calls: lastRhythm, searchCount, reviewCycle and currentPosition carry over from one
 * action to the next. A new action needs an entry in a table or a case in the switch, whose
 * default does nothing.
 */
#include "characters/Pemoro.h"

#include "characters/AnswerActor.h"
#include "characters/Variants.h"
#include "services/RandomGenerator.h"

#include <set>

namespace {

using enum PemoroMainActionType;

/// The actions that only queue one animation.
const std::map<PemoroMainActionType, std::string> plainActions = {
    {LETS_SEARCH_LETTERS_TOGETHER, "MF lets search letters together"},
    {LETS_WHAC_LETTERS_TOGETHER, "MF lets whac letters together"},
    {LETS_CONNECT_WORDS, "MF lets connect words"},
    {LETS_SEARCH_WORDS_TOGETHER, "MF lets search words together"},
    {LETS_TRACE_LETTERS_TOGETHER, "MF lets trace letters together"},
    {TAKE_RHYTHM_01, "MF take rhythm 01"},
    {RIDE_POSE_REQUEST, "SF ride pose request"},
    {READ_HIT_LETTER, "MF read hit letter"},
    {READ_WORD_CONTINUOUS, "MF read word continuous"},
    {WRITE_LETTER, "MF write letter"},
    {CORRECT_QUICK, "MF correct quick"},
    {TENSION_UP, "MF tension up"},
    {TENSION_UP_DUMMY, "MF tension up dummy"},
    {LETS_REVIEW, "MF lets review"},
    {REVIEW_01, "MF review 01"},
    {GAZE_LEFT, "MF gaze left"},
    {GAZE_LEFT_WOW, "MF gaze left wow"},
    {RESULT_COMMENT_NORMAL, "MF result comment normal"},
    {RESULT_COMMENT_GOOD, "MF result comment good"},
    {RESULT_COMMENT_BEST, "MF result comment best"},
    {GOOD_BYE, "MF good bye"},
    {GOOD_BYE_LEFT, "MF good bye left"},
};

/// The actions that cut off what the main track plays.
const std::map<PemoroMainActionType, std::string> interruptingActions = {
    {TENSION_UP_NOW, "MF tension up"},
    {WRONG_CONNECTION, "MF wrong connection"},
    {ISNT_IT_N, "MF isnt it n"},
};

/// The actions that first take the mascot out of its coaster pose.
const std::map<PemoroMainActionType, std::string> actionsAfterReset = {
    {RESULT_COMMENT_NORMAL_AFTER_RESET, "MF result comment normal"},
    {RESULT_COMMENT_GOOD_AFTER_RESET, "MF result comment good"},
    {RESULT_COMMENT_BEST_AFTER_RESET, "MF result comment best"},
};

// clang-format off
const VariantsByLevel rhythmByTension{"MF take rhythm", {
    {0, {"01"}},
    {1, {"02", "additional 01"}},
    {2, {"03"}},
    {3, {"04"}},
    {4, {"05", "05", "05", "extra 01", "additional 05", "additional 04"}},
}};
// Tension 1 has no row and uses row 0; tension 4 uses row 3. In row 0 the ending "01" holds two of
// the five entries, so it comes up 40 percent of the time.
const VariantsByLevel searchByTension{"MF search", {
    {0, {"01", "01", "06", "07", "additional 01"}},
    {2, {"01", "01", "02", "06", "07", "additional 01", "additional 02", "additional 03"}},
    {3, {"01", "02", "03", "04", "05", "06",
         "additional 01", "additional 02", "additional 03", "additional 04", "additional 05"}},
}};
const VariantsByLevel whatIsThisByTension{"MF what is this", {
    {0, {"01"}},
    {2, {"01", "02", "03", "additional 01", "additional 02"}},
    {3, {"01", "02", "03", "04", "05", "06",
         "additional 01", "additional 02", "additional 03", "additional 04", "additional 05"}},
}};
const VariantsByLevel correctByTension{"MF correct", {
    {0, {"01"}},
    {2, {"01", "02", "03", "additional 01", "additional 02", "additional 03"}},
    {3, {"01", "02", "03", "04", "05", "06",
         "additional 01", "additional 02", "additional 03", "additional 04", "additional 05", "additional 06"}},
}};
// Read by continuousCorrectCount, not by tension: 0 to 2 draw "02" or "01", 3 gives "continuous
// 01", and 4 or more give "continuous 02".
const VariantsByLevel correctByStreak{"MF correct", {
    {0, {"02", "01"}},
    {3, {"continuous 01"}},
    {4, {"continuous 02"}},
}};
// The rows start at 1, but a count of 0 would get the first row too. From 3 on the last row serves
// any longer streak.
const VariantsByLevel wrongByStreak{"MF wrong", {
    {1, {"01", "02", "03", "additional 01", "additional 02", "additional 03"}},
    {2, {"continuous 01", "additional 04", "additional 05"}},
    {3, {"continuous 02", "continuous 03", "continuous 04", "continuous 05", "additional 06", "additional 07"}},
}};
// Rows without a prefix, since walkAround builds the prefix from the side it takes. Tension 3 to
// the left gives "MF walk left 02".
const std::vector<VariantsByLevel::Row> gaitByTension{{0, {"01"}}, {2, {"02"}}, {4, {"03"}}};
// clang-format on

/// Within a series these rhythms close with dummies of their own, so that the data may hold a pose between rounds.
const std::map<std::string, std::string> rhythmDummies = {
    {"MF take rhythm 02", "SF dummy for take rhythm 02"},
    {"MF take rhythm additional 01", "SF dummy for take rhythm additional 01"},
    {"MF take rhythm additional 04", "SF dummy for take rhythm additional 04"},
    {"MF take rhythm additional 05", "SF dummy for take rhythm additional 05"},
};

constexpr const char* reviewVariants[] = {"01", "02", "01", "03"};
constexpr int farthestStep = 2;

/// The gaze that follows what the object does in its correct animation.
std::string gazeAt(AnswerActorType type) {
    using enum AnswerActorType;
    // No type stands in two sets, so the alphabetical order in which the map is searched does not
    // matter. A type listed twice would get the gaze whose name sorts first.
    static const std::map<std::string, std::set<AnswerActorType>> gazes = {
        {"MF gaze left to up", {BOX, POT, SUN, FROG, MOON, SMOKE, CHAIR, CLOCK, CAMERA, BALLOON}},
        {"MF gaze left to middle", {HAT, NOSE, SHOES, BOW, GUITAR, EYEBROW, GLASSES, NECKTIE}},
        {"MF gaze left to middle and close eye", {PEN}},
        {"MF gaze left and stare", {TOYS, IGLOO}},
        {"MF gaze left to upper right", {BROOM, PLANE, BEE, BOOK, RAINBOW}},
        {"MF gaze and eat", {CANDY, JELLY, MELON, APPLE, LEMON, COOKIE, BANANA, TOMATO, PUDDING}},
        {"MF gaze left to middle and drink", {JUICE}},
    };
    for (const auto& [gaze, types] : gazes)
        if (types.contains(type))
            return gaze;
    // A type in none of the sets ends here, without a failure being logged.
    return "MF gaze left to right";
}

} // namespace

bool Pemoro::init() {
    if (!Actor::init())
        return false;
    loadSkeleton("Pemoro", 0.4, {400, 1000});
    halfHitWidth = hitWidth / 2;
    loadParticles();
    return true;
}

void Pemoro::runMainAction(unsigned id) {
    const auto type = static_cast<PemoroMainActionType>(id);
    // The enum has no gaps, so one upper bound is enough to refuse an unknown id. Nothing returns
    // early: the closing dummy is still queued and isBusy still set.
    if (type > GOOD_BYE_LEFT) {
        logFailure();
    } else if (plainActions.contains(type)) {
        queue(plainActions.at(type));
    } else if (interruptingActions.contains(type)) {
        play(MAIN_TRACK, interruptingActions.at(type));
    } else if (actionsAfterReset.contains(type)) {
        resetPose();
        queue(actionsAfterReset.at(type));
    } else {
        queueMainAction(type);
    }
    // Chosen after the action was queued, because getClosingDummy reads the lastRhythm that a
    // series start has just drawn. Any earlier, it would pick the dummy of the previous rhythm.
    queue(getClosingDummy(type));
    isBusy = true;
}

void Pemoro::queueMainAction(PemoroMainActionType type) {
    switch (type) {
    case DUMMY: return;
    case TAKE_RHYTHM:
    // The draw is kept so that a repeat plays the same rhythm. TAKE_RHYTHM_01 comes from a table
    // and leaves lastRhythm alone, so a repeat after it plays the rhythm drawn before.
    case TAKE_RHYTHM_SERIES_START: lastRhythm = rhythmByTension.draw(getTension()); return queue(lastRhythm);
    case REPEAT_RHYTHM:
    case REPEAT_RHYTHM_SERIES_END: return repeatRhythm();
    case WALK_AROUND: return walkAround();
    case READ_WORD_SEPARATE: return spellWord();
    case SEARCH: {
        // The increment stands left of the &&, so a search counts whatever the tension. If the
        // first one comes at a high tension it draws, and later calm ones draw as well.
        const bool isFirstCalmSearch = searchCount++ == 0 && tensionLevel <= TensionLevel::TENSION_02;
        queue("SF neutral");
        return ask(isFirstCalmSearch ? "MF search 01" : searchByTension.draw(getTension()));
    }
    case SEARCH_WHAC_ITEM: queue("SF neutral"); return ask("MF search whac item 01");
    case WHAT_IS_THIS: return ask(whatIsThisByTension.draw(getTension()));
    // The reset has to come first: it clears the main track and would wipe out a question already
    // queued.
    case WHICH_WORD_CONNECTS: resetPose(); return ask("MF which word connects");
    case CORRECT:
    case CORRECT_CONNECTION: return celebrate(correctByTension.draw(getTension()));
    case CORRECT_AND_GAZE: celebrate(correctByStreak.draw(continuousCorrectCount)); return gazeAtAnswerActor();
    case CORRECT_LEFT: return celebrate("MF correct left");
    case WRONG: queue(wrongByStreak.draw(continuousWrongCount)); return queue("SF neutral");
    case REVIEW: return review("MF review ");
    case REVIEW_WORD: return review("MF review word ");
    default: return; // the tables hold the others
    }
}

std::string Pemoro::getClosingDummy(PemoroMainActionType type) const {
    const bool seriesGoesOn = type == TAKE_RHYTHM_SERIES_START || type == REPEAT_RHYTHM;
    // TAKE_RHYTHM and REPEAT_RHYTHM_SERIES_END close with the common dummy, although they play the
    // same rhythms. So does a series whose rhythm has no entry, such as "MF take rhythm 03".
    return seriesGoesOn && rhythmDummies.contains(lastRhythm) ? rhythmDummies.at(lastRhythm) : "SF dummy";
}

void Pemoro::repeatRhythm() {
    if (lastRhythm.empty())
        logFailure();
    else
        queue(lastRhythm);
}

void Pemoro::walkAround() {
    const bool drawsRight = randomInt(0, 1) == 1;
    // Between the edges the coin decides; at an edge the mascot turns back. At 2 the test for a
    // negative position fails, so it goes left to 1; at -2 it goes right to -1.
    const bool goesRight = std::abs(currentPosition) < farthestStep ? drawsRight : currentPosition < 0;
    const std::string side = goesRight ? "right" : "left";
    queue(VariantsByLevel{"MF walk " + side, gaitByTension}.draw(getTension()));
    play(MOUTH_TRACK, "SF face " + side);
    // Counted when the step is queued, not when the node moves, so that two steps queued in a row
    // still keep to the range.
    currentPosition += goesRight ? 1 : -1;
}

void Pemoro::spellWord() {
    queue("MF read word separate 3 letters");
    // The first animation covers three letters, and each further one adds a spacer: a size of 5
    // gives two, a size of 3 or less none. size() counts bytes, so this holds for one-byte
    // letters.
    for (std::size_t letter = 3; letter < activeString.size(); ++letter)
        queue("MF read word separate spacer");
}

void Pemoro::ask(const std::string& question) {
    queue(question);
    queue("SF mouth normal");
}

void Pemoro::celebrate(const std::string& gesture) {
    queue(gesture);
    // The burst restarts with the call, while the gesture waits for its turn in the queue.
    correctParticle->restart();
}

void Pemoro::gazeAtAnswerActor() {
    // Types past RACCOON are refused here, before gazeAt could give them its fallback.
    if (activeAnswerActor && activeAnswerActor->getAnswerActorType() <= AnswerActorType::RACCOON)
        queue(gazeAt(activeAnswerActor->getAnswerActorType()));
    else
        logFailure();
}

void Pemoro::review(const std::string& prefix) {
    // Letter and word reviews share the counter, which wraps after four. A REVIEW followed by a
    // REVIEW_WORD gives "MF review 01" and then "MF review word 02".
    queue(prefix + reviewVariants[reviewCycle++ % std::size(reviewVariants)]);
}

void Pemoro::resetPose() {
    clearMainTrack();
    clearCoasterTrack();
    clearCoasterSubTrack();
    // Played rather than queued, so that whatever the caller queues next follows the neutral pose.
    play(MAIN_TRACK, "SF neutral");
}
