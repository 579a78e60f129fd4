/*
 * Tests the settings screen: its switches, the rule that five letters stay enabled, and the
 * clearing of the stamps. The tests compare three things that have to agree: the boxes on screen,
 * the keys in the store and what a later visit shows. Whatever a test wants the screen to begin
 * with goes into the store before openSettings.
 */
#include "screens/SettingScene.h"
#include "screens/ScreenTest.h"

namespace {

class SettingSceneTest : public ScreenTest {
protected:
    void openSettings() { openBehindGate<SettingScene>("setting_button.png"); }

    // Finds the box by the row it shares with the label. The text has to be on the list, since the
    // label is used without a check.
    CheckBox* boxBeside(const std::string& text) const {
        const Node* row = findLabel(text)->getParent();
        return find<CheckBox>([row](CheckBox* box) { return box->getParent() == row; });
    }
    void toggle(const std::string& text) {
        // The scrolling comes first, because the tap aims at where the box then lies.
        scrollTo(boxBeside(text));
        tap(boxBeside(text));
    }

    // Writes the store behind the screen's back, so it belongs before the screen is opened, or the
    // boxes would not agree.
    void enableOnly(std::string_view letters) {
        for (char letter = 'A'; letter <= 'Z'; ++letter)
            store->setBoolForKey(settingKey::letterEnabled[letter - 'A'], letters.find(letter) != letters.npos);
    }
    /// Also checks that the boxes agree with the store.
    std::string enabledLetters() const {
        std::string enabled;
        for (std::size_t index = 0; index < alphabetLetters.size(); ++index) {
            const bool isOn = store->getBoolForKey(settingKey::letterEnabled[index]);
            EXPECT_EQ(boxBeside(alphabetLetters[index])->isSelected(), isOn) << alphabetLetters[index];
            enabled += isOn ? alphabetLetters[index] : "";
        }
        return enabled;
    }
};

TEST_F(SettingSceneTest, EachSwitchStoresItsKeyAtOnceAndShowsItOnTheNextVisit) {
    const std::pair<const char*, const char*> rows[] = {{"BGM", settingKey::bgm},
                                                        {"Sound Effect", settingKey::soundEffect},
                                                        {"Lower Case Mode", settingKey::lowercaseMode},
                                                        {"Check stroke order", settingKey::checkTraceOrder}};
    for (const auto& [text, key] : rows) {
        SCOPED_TRACE(text);
        // Both values are read before the first round. If the key starts as true, the first visit
        // finds true and stores false, and the second finds false and stores true. So each key
        // ends as it began, and the next row is not affected.
        for (const bool wasOn : {store->getBoolForKey(key), !store->getBoolForKey(key)}) {
            openSettings();
            EXPECT_EQ(boxBeside(text)->isSelected(), wasOn);
            toggle(text);
            EXPECT_EQ(store->getBoolForKey(key), !wasOn);
            goHome();
        }
    }
}

TEST_F(SettingSceneTest, LettersCanBeSwitchedOffUntilFiveAreLeft) {
    openSettings();
    // The first 21 taps switch off A to U. The last five are refused, because five letters are
    // left.
    for (const std::string& letter : alphabetLetters)
        toggle(letter);
    EXPECT_EQ(enabledLetters(), "VWXYZ");
    // A makes six, so Z can go and leaves five again. Y is then refused.
    toggle("A");
    toggle("Z");
    toggle("Y");
    EXPECT_EQ(enabledLetters(), "AVWXY");
}

TEST_F(SettingSceneTest, TwoFingersCannotGetBelowFiveLetters) {
    enableOnly("ABCDEF");
    openSettings();
    scrollTo(boxBeside("A"));
    // Both fingers are down while six letters are on. Lifting the first switches A off and leaves
    // five, so the second must be refused: the limit has to hold when the finger lifts.
    tapTogether({centerOf(boxBeside("A")), centerOf(boxBeside("B"))});
    EXPECT_EQ(enabledLetters(), "BCDEF");
}

TEST_F(SettingSceneTest, AStoreWithTooFewLettersCanOnlyGainMore) {
    enableOnly("B");
    openSettings();
    // One letter is already below the limit, so B stays on, while C can still be added.
    toggle("B");
    toggle("C");
    EXPECT_EQ(enabledLetters(), "BC");
}

TEST_F(SettingSceneTest, ClearingTheStampsNeedsAYesAndEmptiesAllSixCards) {
    using namespace settingKey;
    const std::array keys{numStampsAiueoGame, numStampsFlyGame,   numStampsWhacGame,
                          numStampsWordGame,  numStampsWriteGame, numStampsCoasterGame};
    const auto countCardsWith = [&](int stamps) {
        return std::ranges::count(keys, stamps, [&](const char* key) { return store->getIntegerForKey(key); });
    };
    for (const char* key : keys)
        store->setIntegerForKey(key, 15);
    // A record of answers, which clearing the stamps must not touch.
    store->setStringForKey("SCORE_RESULT_A", "111");
    openSettings();
    scrollTo(findPicture("clear_button.png"));

    for (const char* refusal : {"no_button.png", "close_button.png"}) {
        press("clear_button.png");
        press(refusal);
        EXPECT_EQ(countCardsWith(15), 6);
        EXPECT_EQ(countWindows(), 0);
    }
    press("clear_button.png");
    press("yes_button.png");
    EXPECT_EQ(countCardsWith(0), 6);
    EXPECT_EQ(store->getStringForKey("SCORE_RESULT_A"), "111");
    EXPECT_TRUE(findLabel("Stamp records has been cleared."));
    press("ok_button.png");
    EXPECT_EQ(countWindows(), 0);
    goHome();
    // 15 stamps would earn a silver medal, so its absence shows that the title has read the
    // emptied cards.
    EXPECT_FALSE(findPicture("medal_silver.png"));
}

} // namespace
