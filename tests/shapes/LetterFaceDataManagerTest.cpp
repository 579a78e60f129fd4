/*
 * Checks that the face data of a letter follows the case mode in the shared store at each lookup,
 * while the keys stay capital letters in both modes.
 */
#include "shapes/LetterFaceDataManager.h"

#include "engine/store/Store.h"
#include "services/SettingKeys.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

class LetterFaceDataManagerTest : public testing::Test {
protected:
    // The store is shared and outlasts the test, so the mode is put back to uppercase for whatever
    // runs next.
    ~LetterFaceDataManagerTest() override { setLowercaseMode(false); }

    static void setLowercaseMode(bool on) {
        engine::Store::getInstance()->setBoolForKey(settingKey::lowercaseMode, on);
    }
    static LetterFaceData faceOf(const std::string& letter) {
        return LetterFaceDataManager::getInstance()->getLetterFaceData(letter);
    }

    static std::string lettersWithoutNose() {
        std::string letters;
        for (char letter = 'A'; letter <= 'Z'; ++letter) {
            if (!faceOf({letter}).nose.isShown())
                letters += letter;
        }
        return letters;
    }
};

TEST_F(LetterFaceDataManagerTest, FacesFollowEverySwitchOfTheCaseMode) {
    // The mode is switched there and back, so a face kept from an earlier lookup would be caught
    // in either direction.
    for (const bool isLowercase : {false, true, false}) {
        setLowercaseMode(isLowercase);
        const LetterFacePart eyeOfA = isLowercase ? LetterFacePart{0.7f, 0.75f} : LetterFacePart{0.4f, 0.95f};
        EXPECT_EQ(faceOf("A").eyeLeft, eyeOfA);
        EXPECT_EQ(lettersWithoutNose(), isLowercase ? "IJLOQS" : "");
    }
}

TEST_F(LetterFaceDataManagerTest, OnlyCapitalLettersAreKeys) {
    setLowercaseMode(true);
    for (const char* key : {"a", "", "AB"})
        EXPECT_THROW(faceOf(key), std::out_of_range) << key;
}

} // namespace
