/*
 * Tests the report card by writing records into the store, opening the screen through the gate and
 * reading the face beside a letter. The records have to be written before the screen opens. One
 * test goes through the shares of right answers, the other keeps capitals and small letters apart
 * when records are shown and cleared.
 */
#include "screens/ScoreBoardScene.h"
#include "screens/ScreenTest.h"

namespace {

class ScoreBoardSceneTest : public ScreenTest {
protected:
    void openReportCard() { openBehindGate<ScoreBoardScene>("check_button.png"); }

    /// The name of the face that shows beside the letter, or nothing. Also checks that a letter without one is dimmed.
    std::string faceOf(const std::string& letter) const {
        // The letter has to be on the open list, since its label is used without a check.
        const Label* label = findLabel(letter);
        // The row may also hold faces with an opacity of 0, so only one that can be seen counts.
        const auto* face =
            find<Sprite>([&](Sprite* each) { return each->getParent() == label->getParent() && each->getOpacity(); });
        EXPECT_EQ(label->getOpacity(), face ? 255 : 50) << letter;
        const std::string file = face ? std::filesystem::path(face->getPicture()).stem() : "";
        // Keeps what follows the last underscore, so a name ending in _good gives "good". With no
        // face, rfind finds nothing, and its result plus one wraps to 0, which leaves the text
        // empty.
        return file.substr(file.rfind('_') + 1);
    }
    // Answering yes leaves the message about the cleared records open, and the caller has to close
    // it.
    void clear(const std::string& answer) {
        scrollTo(findPicture("clear_button.png"));
        press("clear_button.png");
        press(answer);
    }
};

TEST_F(ScoreBoardSceneTest, AFaceShowsTheShareOfRightAnswers) {
    // Fewer than three answers show no face. The borders lie between 2 of 3 (67%, normal) and 5 of
    // 7 (71%, good), and between 1 of 3 (33%, bad) and 3 of 7 (43%, normal). Characters other than
    // 1 count as wrong answers.
    const std::pair<std::string, std::string> recordsAndFaces[] = {{"", ""},
                                                                   {"11", ""},
                                                                   {"111", "good"},
                                                                   {"110", "normal"},
                                                                   {"100", "bad"},
                                                                   {"1111100", "good"},
                                                                   {"1111000", "normal"},
                                                                   {"1110000", "normal"},
                                                                   {"1100000", "bad"},
                                                                   {"x\xff-?", "bad"},
                                                                   {std::string(5000, '1'), "good"}};
    for (std::size_t index = 0; index < std::size(recordsAndFaces); ++index)
        store->setStringForKey("SCORE_RESULT_" + alphabetLetters[index], recordsAndFaces[index].first);
    // A number where a string belongs must read as no record, although the same digits as a string
    // would give "good".
    store->setIntegerForKey("SCORE_RESULT_Z", 111);
    openReportCard();
    for (std::size_t index = 0; index < std::size(recordsAndFaces); ++index)
        EXPECT_EQ(faceOf(alphabetLetters[index]), recordsAndFaces[index].second) << alphabetLetters[index];
    EXPECT_EQ(faceOf("Z"), "");
}

TEST_F(ScoreBoardSceneTest, ShowsAndClearsOnlyTheRecordsOfTheCurrentCase) {
    store->setBoolForKey(settingKey::lowercaseMode, true);
    store->setStringForKey("SCORE_RESULT_A", "000");
    store->setStringForKey("SCORE_RESULT_LOWERCASE_A", "111");
    openReportCard();
    ASSERT_FALSE(findLabel("A"));
    clear("no_button.png");
    EXPECT_EQ(faceOf("a"), "good");

    clear("yes_button.png");
    EXPECT_EQ(faceOf("a"), "");
    EXPECT_EQ(store->getStringForKey("SCORE_RESULT_LOWERCASE_A"), "");
    EXPECT_TRUE(findLabel("Report card records has been cleared."));
    press("ok_button.png");
    goHome();

    // The capital's record was 000 and must still be there, which shows that clearing left the
    // other case alone.
    store->setBoolForKey(settingKey::lowercaseMode, false);
    openReportCard();
    EXPECT_EQ(faceOf("A"), "bad");
}

} // namespace
