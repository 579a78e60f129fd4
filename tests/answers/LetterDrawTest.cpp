/*
 * Draws six letter answers 200 times for several counts of enabled letters. Each draw must hold
 * its correct letter once, and the letters seen over all draws must be the expected first part of
 * the alphabet.
 */
#include "answers/AnswerItemManager.h"
#include "support/StageTest.h"

namespace {

struct LetterDraw : StageTest {
    LetterDraw() { Files::getInstance()->addSearchPath("images"); }

    AnswerItemManager* managerWithFirstLetters(int count) {
        for (int index = 0; index < 26; ++index)
            store->setBoolForKey(settingKey::letterEnabled[index], index < count);
        return show(AnswerItemManager::create());
    }
};

TEST_F(LetterDraw, RepeatsOnlyWrongLettersAndOnlyWhenThereAreTooFew) {
    const struct {
        int enabled;
        // With 5 letters enabled, one wrong letter comes twice among the six; with 2, the wrong
        // one comes five times. A single enabled letter leaves no wrong one, so the whole alphabet
        // is used, as it is for 0.
        std::size_t different, everSeen;
    } cases[] = {{26, 6, 26}, {5, 5, 5}, {2, 2, 2}, {1, 6, 26}, {0, 6, 26}};
    for (const auto& [enabled, different, everSeen] : cases) {
        SCOPED_TRACE(enabled);
        AnswerItemManager* manager = managerWithFirstLetters(enabled);
        manager->setNumAnswerItems(6);
        std::set<std::string> seen;
        for (int question = 0; question < 200; ++question) {
            manager->addLetterAnswerItems();
            std::multiset<std::string> letters;
            for (AnswerItem* item : manager->getAnswerItems())
                letters.insert(item->answerString);
            EXPECT_EQ(letters.count(manager->getCorrectAnswerItem()->answerString), 1u);
            EXPECT_EQ(std::set(letters.begin(), letters.end()).size(), different);
            seen.insert(letters.begin(), letters.end());
            manager->removeAllAnswerItems();
        }
        EXPECT_EQ(seen.size(), everSeen);
        EXPECT_EQ(*seen.rbegin(), alphabetLetters[everSeen - 1]);
    }
}

} // namespace
