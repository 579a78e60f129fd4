/*
 * Asks for carts that carry words and checks both the choice of words and the life of a cart. One
 * test walks through the whole word list, so that any usable ending yields a correct continuation
 * among distinct words. The others hit carts at chosen points, then follow the hit one down to the
 * rail and another out of the screen.
 */
#include "answers/AnswerItemManager.h"
#include "answers/CoasterAnswerItem.h"
#include "answers/ShiritoriWords.h"
#include "answers/WordChain.h"
#include "services/CommonUtils.h"
#include "support/StageTest.h"

#include <sstream>

namespace {

using enum CoasterAnsItemStatus;

class WordCartTest : public StageTest {
protected:
    static constexpr Vec2 leadCart{5000, -3000};

    WordCartTest() {
        Files::getInstance()->addSearchPath("images");
        CommonUtils::getInstance()->setScreenType(ScreenType::PHONE);
        // Puts the lead cart at 300, 150 on the stage: the manager itself moves to -4700, 3150.
        manager->setPosition(Vec2(300, 150) - leadCart); // scrolled, as it is at a stop
        manager->setActorPos(leadCart);
        manager->setCoasterItemFallHeight(leadCart.y);
    }

    std::vector<CoasterAnswerItem*> ask(const std::string& tail, int numCarts) {
        manager->removeAllAnswerItems();
        manager->setNumAnswerItems(numCarts);
        manager->addCoasterAnswerItems(tail);
        return manager->findCoasterItems(FLOATING);
    }

    AnswerItemManager* manager = show(AnswerItemManager::create());
};

TEST_F(WordCartTest, WhateverWordCameBeforeOneCartGoesOnFromIt) {
    std::istringstream list(shiritoriWords);
    int numWords = 0, numDeadEnds = 0;
    std::set<int> correctSlots;
    for (std::string before; list >> before; ++numWords) {
        // Words that nothing can follow are skipped, but the loop header still counts them in
        // `numWords`, so the 390 below include the 27 dead ends.
        if (!manager->checkWordTail(before)) {
            ++numDeadEnds;
            continue;
        }
        const std::string tail = wordChain::lastCharacter(before);
        // Cycles through 3, 4 and 5 carts, which is why the correct one can turn up in slots 0 to
        // 4.
        const auto carts = ask(tail, 3 + numWords % 3);
        std::set<std::string> words;
        for (const AnswerItem* cart : carts)
            words.insert(cart->answerString);
        EXPECT_EQ(words.size(), 3 + numWords % 3) << before;

        const AnswerItem* correct = manager->getCorrectAnswerItem();
        EXPECT_EQ(splitUtf8(correct->answerString).front(), tail);
        // No word begins with this character, so choosing such a word would leave the next
        // question without a continuation.
        EXPECT_NE(splitUtf8(correct->answerString).back(), "ん");
        correctSlots.insert(std::ranges::find(carts, correct) - carts.begin());
    }
    EXPECT_EQ(numWords, 390);
    EXPECT_EQ(numDeadEnds, 27);
    EXPECT_THAT(correctSlots, testing::ElementsAre(0, 1, 2, 3, 4));
}

TEST_F(WordCartTest, ATailThatNoWordBeginsWithIsLoggedAndStillGivesAQuestion) {
    EXPECT_THAT(ask("ん", 3), testing::SizeIs(3));
    EXPECT_THAT(takeErrors(), testing::ElementsAre(testing::HasSubstr("addCoasterAnswerItems")));
}

TEST_F(WordCartTest, TheBodyAndTheBalloonsTakeOneHit) {
    const struct {
        Vec2 onBody;
        // Points are shares of the cart's own size, so y = 3 is three heights up, among the
        // balloons. The misses lie above them, beside the body and in the gap between the two.
        bool hits;
    } cases[] = {{{0.5f, 0.5f}, true}, {{0.1f, 3}, true},     {{0.9f, 3}, true},
                 {{0.5f, 4}, false},   {{1.2f, 0.5f}, false}, {{0.5f, 2.2f}, false}};
    for (const auto& [onBody, hits] : cases) {
        CoasterAnswerItem* cart = ask("", 1).front();
        runFor(0.3);
        const Vec2 point = cart->convertToWorldSpace(cart->getContentSize().at(onBody.x, onBody.y));
        EXPECT_EQ(manager->checkHit(point), hits) << onBody.x << ", " << onBody.y;
        // The same point fails a second time in either case: a hit cart takes no further hit, and
        // a miss stays a miss.
        EXPECT_FALSE(manager->checkHit(point));
    }
}

TEST_F(WordCartTest, TheHitCartDropsOntoTheRailAndTheOthersLeaveOutOfSight) {
    const auto carts = ask("", 5);
    runFor(1);
    const Retained hit(carts[2]), other(carts[4]);
    const float x = hit->getPosition().x;
    ASSERT_TRUE(manager->checkHit(centerOf(hit)));
    manager->flyAwayRemainingCoasterAnswerItems();
    runFor(0.45);
    EXPECT_EQ(hit->getCartStatus(), FALLING);
    runFor(0.9);
    EXPECT_EQ(hit->getCartStatus(), LANDED);
    EXPECT_LT(glm::distance(hit->getPosition(), Vec2(x, leadCart.y)), 0.1f);

    // Takes the landed cart away at once but leaves the departing ones to finish their flight,
    // which the wait below relies on.
    manager->removeAllAnswerItems();
    EXPECT_FALSE(hit->getParent());
    ASSERT_TRUE(runUntil([&] { return !other->getParent(); }, 1));
    EXPECT_GT(manager->convertToWorldSpace(other->getPosition()).y, director->getWinSize().height);
    EXPECT_THAT(manager->getChildren(), testing::IsEmpty());
}

} // namespace
