/*
 * Compares the events stored in each skeleton's animations with tables of rules. A rule pairs a
 * pattern for animation names with the events expected, in order, and a least duration.
 * `expectEvents` works through the rules from the top and strikes off the animations that each one
 * matches, so specific patterns must stand before general ones. What is left at the end must send
 * nothing.
 */
#include "characters/MascotTest.h"

#include <regex>

// The games move only on these events, and log a failure for one that they do not know.

namespace {

/// The first rule whose pattern matches an animation's name holds; an animation that matches none sends nothing.
/// C is a control event, A an action, V a voice and S a sound. `$1` is the pattern's first group.
struct Rule {
    std::string pattern, events;
    // In effect no minimum, unless a rule gives one.
    double shortestSeconds = 0;
};
using Rules = std::vector<Rule>;

constexpr double musicFade = 1.15;
constexpr double twoFrames = 2 * Stage::frameSeconds;

const Rules bothMascots = {
    {"SF dummy.*", "C:animation complete", twoFrames},
    {"SF speak en letter .*", "V:read letter"},
    {"SF read hit letter", "A:read hit letter"},
    {"SF face pemoro 0[12]", "V:pemoro"},
    {"MF (take rhythm|dangle) .*", "S:bgm start, C:enable touch pemoro"},
    {"MF correct .*", "S:correct", 0.8},
    {"MF result comment normal", "V:good job"},
    {"MF result comment good", "V:well done"},
    {"MF result comment best", "V:perfect"},
};

// Order matters in several places: "MF search whac item 01" must come before "MF search .*", and
// "MF wrong continuous .*" before "MF wrong .*". The rule for "SF face pemoro 02" also overrides
// the shared one, which lacks the helmet action, because these rules are tried before those of
// both mascots.
const Rules walking = {
    {"MF lets search (letters|words) together", "V:lets, V:find, V:$1, V:together"},
    {"MF lets trace letters together", "V:lets, V:trace, V:letters, V:together"},
    {"MF lets whac letters together", "V:find a letter that fits in the blank"},
    {"MF lets connect words", "V:lets connect words"},
    {"MF walk (left|right) .*", "A:move $1"},
    {"MF search whac item 01", "C:disable touch pemoro, A:speak search whac item comment"},
    {"MF search .*", "C:disable touch pemoro, A:speak where is, A:read question letter", musicFade},
    {"MF speak where is", "V:where is"},
    {"SF speak search whac item comment (.*)", "V:where is whac $1"},
    {"MF what is this .*", "C:disable touch pemoro, V:what is this, A:enable answer", musicFade},
    {"MF write letter", "C:disable touch pemoro, V:lets write, A:read question letter"},
    {"MF which word connects", "C:disable touch pemoro, A:speak select coaster item comment"},
    {"SF speak select coaster item comment (.*)", "V:select coaster item $1"},
    {"MF read hit letter", "C:disable touch pemoro, A:read hit letter, C:answer check done", musicFade},
    {"MF read word separate 3 letters", "C:disable touch pemoro, A:read word separate, C:emphasize letters"},
    {"MF read word continuous", "A:read word continuous"},
    {"MF correct quick", "S:correct quick", 0.8},
    {"MF gaze left", "V:ooo"},
    {"MF gaze left wow", "V:wow"},
    {"MF gaze .*", "A:start answer actor", 2},
    {"MF wrong continuous .*|MF isnt it n", "S:wrong shocked"},
    {"MF wrong .*", "S:wrong"},
    {"MF tension up", "C:tension up, S:tension up"},
    {"MF lets review", "C:disable touch pemoro, V:say it", musicFade},
    {"MF review .*", "A:read review letter, C:read review letter end"},
    {"MF good bye.*", "V:good bye"},
    {"SF face pemoro 02", "V:pemoro, A:open close helmet"},
    {"SF ride pose request", "A:ride pose request, S:bgm start"},
    {"MF scream .*", "S:short scream"},
};

// The ascents ending in 03 and 05 have events of their own and so precede the general "MF ascend
// .*". In the rule for correct and bomb, the group picks the sound: a name that starts with "SF
// bomb " must send "S:bomb small".
const Rules flying = {
    {"MF lets find all letters", "S:ascend, V:can you find all the letters, C:animation complete", 5.1},
    {"MF skip introduction", "S:ascend, C:animation complete", 2},
    {"MF search .*", "C:disable touch pemoro, V:where is, A:read question letter", musicFade},
    {"MF remaining balloon (.*)", "V:$1 more to go"},
    {"MF hint", "V:hint"},
    {"MF read hit letter", "A:read hit letter"},
    {"SF (correct|bomb) .*", "S:$1 small"},
    {"MF ascend.* 03", "S:ascend, S:hit cloud, C:add cloud particle, C:add cloud particle body, C:animation complete",
     2.7},
    {"MF ascend.* 05", "S:ascend, S:twinkle, C:animation complete", 2.7},
    {"MF ascend .*", "S:ascend, C:animation complete", 2.7},
    {"MF good bye", "V:good bye long", 3.8},
};

// Checked without the rules shared by the mascots. One pattern covers all the attachable things,
// so "MF hat correct" must send "A:attach hat".
const Rules wordObjects = {
    {"MF (hat|glasses|necktie|shoes|guitar|bow|eyebrow|nose) correct", "A:attach $1"},
    {"MF pen correct", "A:attach moustache"},
    {"MF box correct", "A:add box particle"},
    {"MF smoke idle", "A:add smoke particle"},
    {"MF smoke correct", "A:speed up smoke particle, A:remove smoke particle"},
    {"MF (broom|plane|bee|book|rainbow) correct", "S:fly away"},
    {"SF clear sub track", "A:clear sub track"},
};

// Joins the events in their stored order, such as "V:lets, V:find". An event name outside the
// table makes `at` throw, which fails the test.
std::string describeEvents(const SkeletonData::Animation& animation) {
    static const std::map<std::string, std::string> kinds = {
        {"control event", "C"}, {"action", "A"}, {"voice", "V"}, {"sound", "S"}};
    std::string text;
    for (const SkeletonEvent& event : animation.events)
        text += (text.empty() ? "" : ", ") + kinds.at(event.name) + ":" + event.stringValue;
    return text;
}

void expectEvents(const std::string& skeletonName, Rules rules, const Rules& commonRules = {}) {
    // Appended, so that a skeleton's own rules are tried before the shared ones.
    rules.insert(rules.end(), commonRules.begin(), commonRules.end());
    // Catches every animation still left and expects no events from it. Like any other rule it has
    // to match something, so each skeleton needs at least one silent animation.
    rules.push_back({".+", ""});
    const auto data = loadSkeleton(skeletonName);
    ASSERT_TRUE(data);
    // A copy, because matched animations are erased from it. That is what lets the first matching
    // rule decide.
    auto unchecked = data->animations;
    for (const Rule& rule : rules) {
        const std::regex pattern(rule.pattern);
        const auto numMatched = std::erase_if(unchecked, [&](const auto& entry) {
            const auto& [name, animation] = entry;
            std::smatch match;
            // The whole name has to match, so "MF gaze left" does not take "MF gaze left wow".
            if (!std::regex_match(name, match, pattern))
                return false;
            // Fills the pattern's first group into the expected text: a name that starts with "MF
            // walk left " turns "A:move $1" into "A:move left".
            EXPECT_EQ(describeEvents(animation), match.format(rule.events)) << name;
            // Compared as floats, since 5.1 as a float lies slightly below 5.1 as a double, and an
            // animation of just that length would otherwise fail.
            EXPECT_GE(animation.duration, static_cast<float>(rule.shortestSeconds)) << name;
            return true;
        });
        // Also fails for a rule whose animations have all been taken by an earlier, broader one.
        EXPECT_GT(numMatched, 0u) << "no animation is named " << rule.pattern;
    }
}

using AnimationEvents = StageTest;

} // namespace

TEST_F(AnimationEvents, OfTheWalkingMascot) { expectEvents("Pemoro", walking, bothMascots); }
TEST_F(AnimationEvents, OfTheFlyingMascot) { expectEvents("PemoroFlying", flying, bothMascots); }
TEST_F(AnimationEvents, OfTheWordObjects) { expectEvents("AnswerActor", wordObjects); }
