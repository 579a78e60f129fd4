/*
 * Checks what the mascot says and when, using the voice files recorded with their stage times and
 * the lengths of the clips. Speech begins with the active string; skeleton events then bring out
 * the letters one by one as time runs. The tests change the active string, start other actions or
 * clear tracks in the middle of this and compare the order of voices heard. Cases that cannot be
 * spoken must log errors, which the tests collect after each step.
 */
#include "characters/Clips.h"
#include "characters/MascotTest.h"
#include "services/CommonUtils.h"

using namespace testing;
using Main = PemoroMainActionType;
using Sub = PemoroSubActionType;
using Speech = MascotTest<Pemoro>;

/// The beat at which the letters of a word pulse on the screen.
constexpr double letterSeconds = 0.46;

TEST_F(Speech, EveryWordIsSpelledOnTheBeatAndThenSaidWhole) {
    CommonUtils* utils = CommonUtils::getInstance();
    for (const auto& [word, shapes] : utils->stringToPronounceVectorTable) {
        SCOPED_TRACE(word);
        voices.clear();
        const double start = Clock::now();
        for (const Main action : {Main::READ_WORD_SEPARATE, Main::READ_WORD_CONTINUOUS}) {
            mascot->setActiveString(word);
            mascot->runMainAction(action);
            ASSERT_TRUE(finishMainAction());
        }

        ASSERT_EQ(voices.size(), word.size() + 1);
        for (std::size_t index = 0; index < word.size(); ++index) {
            EXPECT_THAT(voices[index].file, EndsWith("letter_voices/" + word.substr(index, 1) + ".ogg"));
            // The third letter, for example, is due 2 * 0.46 = 0.92 seconds after the start, give
            // or take three frames.
            EXPECT_NEAR(voices[index].time - start, index * letterSeconds, 3 * frameSeconds);
        }
        const Voice &lastLetter = voices[word.size() - 1], &whole = voices.back();
        EXPECT_THAT(whole.file, EndsWith("word_voices/" + utils->convUppercaseToLowercase(word) + ".ogg"));
        // Both clip lengths matter here: the word waits for the last letter to end, and the action
        // completes only after the word has ended.
        EXPECT_GE(whole.time, lastLetter.time + secondsOfClip(lastLetter.file));
        EXPECT_GE(Clock::now(), whole.time + secondsOfClip(whole.file));
        // Saying the whole word uses up the active string.
        EXPECT_EQ(mascot->getActiveString(), "");
    }
}

TEST_F(Speech, SpellingUnderWayKeepsItsLettersWhateverBecomesActive) {
    mascot->setActiveString("BOX");
    mascot->runSubAction(Sub::SPEAK_ACTIVE_STRING_SEPARATE);
    // B and P share one mouth shape. The shapes are queued before a frame has run, so later
    // changes of the active string cannot alter them.
    EXPECT_THAT(track(Actor::MOUTH_TRACK), IsSupersetOf({"SF speak en letter BP", "SF speak en letter X"}));
    mascot->setActiveString("Q"); // before even the first letter is heard
    runFor(letterSeconds / 2);
    mascot->setActiveString("ZEBRA");
    runFor(3);
    mascot->voiceEventHandler("read letter"); // one too many
    EXPECT_THAT(heard(), ElementsAre("B", "O", "X"));

    // Starts with the string active now, ZEBRA, which the spelling of BOX left untouched. The
    // first three letters are still in the list because voices was not cleared.
    mascot->runSubAction(Sub::SPEAK_ACTIVE_STRING_SEPARATE);
    runFor(3);
    EXPECT_THAT(heard(), ElementsAre("B", "O", "X", "Z", "E", "B", "R", "A"));
}

TEST_F(Speech, NewSpeechReplacesTheRestOfTheOld) {
    mascot->setActiveString("BOX");
    mascot->runSubAction(Sub::SPEAK_ACTIVE_STRING_SEPARATE);
    // Half a beat in, B has been heard and O is not yet due, so K must replace both O and X.
    runFor(letterSeconds / 2);
    mascot->setActiveString("K");
    mascot->runSubAction(Sub::READ_HIT_LETTER);
    runFor(3);
    EXPECT_THAT(heard(), ElementsAre("B", "K"));
}

TEST_F(Speech, ATapOnTheMascotDoesNotCutTheSpellingShort) {
    mascot->setActiveString("CAT");
    mascot->runSubAction(Sub::SPEAK_ACTIVE_STRING_SEPARATE);
    step();
    mascot->runSubAction(Sub::FACE_PEMORO);
    mascot->runSubAction(Sub::FACE_SURPRISED);
    step();
    // Clears the sub tracks while A and T are still to come, so the spelling must not depend on
    // them.
    mascot->clearSubTracks();
    runFor(3);
    EXPECT_THAT(heard(), ElementsAre("C", "pemoro", "A", "T"));
}

TEST_F(Speech, TheQuestionSuitsAPluralWord) {
    for (const char* word : {"ANTS", "BOX"}) {
        mascot->setActiveString(word);
        mascot->runMainAction(Main::WHAT_IS_THIS);
        finishMainAction();
    }
    EXPECT_THAT(heard(), ElementsAre("what_are_these", "what_is_this"));
}

TEST_F(Speech, WhatCannotBeSaidIsLoggedAndSilent) {
    mascot->setActiveString("NOWORD");
    mascot->runSubAction(Sub::SPEAK_ACTIVE_STRING_CONTINUOUS);
    EXPECT_THAT(takeErrors(), SizeIs(2)) << "neither mouth shapes nor a voice";
    // A failed attempt leaves the active string in place, unlike a word that was said.
    EXPECT_EQ(mascot->getActiveString(), "NOWORD");

    auto& wordShapes = CommonUtils::getInstance()->stringToPronounceVectorTable;
    // The table is shared through the singleton, so the made-up word is erased right after use. Of
    // its three shapes only TH is real; 99 and 15 each log an error, and the absent voice adds the
    // third.
    wordShapes.insert_or_assign("ZZ", std::vector{Pronounce{99}, Pronounce::TH, Pronounce{15}});
    mascot->setActiveString("ZZ");
    mascot->runSubAction(Sub::SPEAK_ACTIVE_STRING_CONTINUOUS);
    wordShapes.erase("ZZ");
    EXPECT_THAT(takeErrors(), SizeIs(3)) << "two shapes that are none, and no voice";
    EXPECT_THAT(track(Actor::MOUTH_TRACK), ElementsAre("SF speak en pronounce TH", "SF speak en pronounce TH",
                                                       "SF clear track", "SF clear track"));

    mascot->voiceEventHandler("no such line");
    EXPECT_THAT(takeErrors(), SizeIs(1));
    EXPECT_THAT(heard(), IsEmpty());

    mascot->setActiveString("?A");
    mascot->runSubAction(Sub::SPEAK_ACTIVE_STRING_SEPARATE);
    runFor(2);
    // The question mark costs one error but does not stop the spelling, which goes on to A.
    EXPECT_THAT(takeErrors(), SizeIs(1));
    EXPECT_THAT(heard(), ElementsAre("A"));
}
