/*
 * Blanks letters of a word on the question board, then claims and answers them, comparing the
 * visible slots as text after each step.
 */
#include "answers/QuestionBoard.h"

#include "games/GameTest.h"
#include "services/RandomGenerator.h"

using testing::ElementsAre;

namespace {

/// The word as the child sees it, with "_" for a frame.
std::string readBoard(const QuestionBoard& board) {
    std::string text;
    // A slot that showed its frame and its letter together would add two characters and so fail
    // the comparison.
    for (int slot = 0; slot < QuestionBoard::numSlots; ++slot) {
        if (board.getLetterFrames()[slot]->isVisible())
            text += "_";
        if (const Label* label = board.getQuestionLabels()[slot]; label->isVisible())
            text += label->getString();
    }
    return text;
}

TEST(QuestionBoard, FillsRepeatedBlanksFromTheLeftAndLeavesShownLettersAlone) {
    PlayedApp app({.isLowercase = true});
    const Retained board(QuestionBoard::create());
    board->setNumBlankLettersSetting(3);
    // Three blanks among six slots can fall in 20 ways, so the wanted one turns up long before
    // 1000 tries.
    for (int tries = 0; readBoard(*board) != "ba_a__"; ++tries) {
        ASSERT_LT(tries, 1000);
        randomInt(0, 1); // shuffles alone do not move the generator
        board->setQuestionString("BANANA");
    }
    EXPECT_THAT(board->blankLetters, ElementsAre("N", "N", "A"));
    EXPECT_EQ(board->getBlankLetterPosition("A"), board->getBlankLetterPosition(5));
    EXPECT_EQ(board->claimBlank("N"), board->getBlankLetterPosition(2));
    EXPECT_EQ(board->claimBlank("N"), board->getBlankLetterPosition(4));

    board->onLetterAnswered("N");
    EXPECT_EQ(readBoard(*board), "bana__");
    board->onLetterAnswered("A");
    // B is already shown, so this answer changes nothing on the board and logs the one error
    // expected below.
    board->onLetterAnswered("B");
    EXPECT_EQ(readBoard(*board), "bana_a");
    EXPECT_EQ(app.takeErrors().size(), 1u);

    board->setNumBlankLettersSetting(4);
    board->setQuestionString("BEE");
    EXPECT_EQ(readBoard(*board), "___");
    EXPECT_EQ(board->getNumBlankLetters(), 3);
}

} // namespace
