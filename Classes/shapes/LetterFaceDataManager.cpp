/*
 * Answers where a letter wears its eyes, nose and whiskers, from two constant tables, one for each
 * case. A lookup first compares the stored case mode with the one the map was filled for, refills
 * the map if they differ, and then reads the letter from it. The map is shared by all callers and
 * holds one case at a time. Since the two tables have the same 26 keys, a refill replaces every
 * face and needs no clearing.
 */
#include "shapes/LetterFaceDataManager.h"

#include "engine/store/Store.h"
#include "services/SettingKeys.h"

namespace {

// The braces of a row fill the five parts by position. All parts have the same type, so swapping
// two of them still compiles and merely draws them in each other's place. A part written with two
// numbers keeps its default show of 1. The nose of uppercase "T", {0.5, 0.25}, lands at (100, 60)
// on a mole 200 wide and 240 high.
struct FaceRow {
    const char* letter;
    LetterFaceData face;
};

// Goes in a part's third place, show. isShown compares with exactly 1, so this leaves the part out
// although its row still gives it a position.
constexpr float hidden = 0;

// Left eye, right eye, nose, left whisker, right whisker.
constexpr FaceRow uppercaseFaces[] = {
    {"A", {{0.4f, 0.95f}, {0.6f, 0.95f}, {0.5f, 0.5f}, {0.7f, 0.5f}, {0.3f, 0.5f}}},
    {"B", {{0.75f, 0.9f}, {0.6f, 0.9f}, {0.75f, 0.7f}, {0.75f, 0.7f}, {0.6f, 0.7f}}},
    {"C", {{0.6f, 0.95f}, {0.38f, 1}, {0.2f, 0.65f}, {0.2f, 0.65f}, {0.2f, 0.65f}}},
    {"D", {{0.75f, 0.9f}, {0.65f, 0.9f}, {0.8f, 0.5f}, {0.85f, 0.5f}, {0.75f, 0.5f}}},
    {"E", {{0.8f, 0.95f}, {0.3f, 0.95f}, {0.75f, 0.55f}, {0.8f, 0.55f}, {0.7f, 0.55f}}},
    {"F", {{0.8f, 0.95f}, {0.3f, 0.95f}, {0.75f, 0.55f}, {0.8f, 0.55f}, {0.7f, 0.55f}}},
    {"G", {{0.65f, 0.95f}, {0.4f, 0.95f}, {0.55f, 0.55f}, {0.55f, 0.55f}, {0.55f, 0.55f}}},
    {"H", {{0.75f, 0.95f}, {0.3f, 0.95f}, {0.5f, 0.6f}, {0.75f, 0.6f}, {0.3f, 0.6f}}},
    {"I", {{0.6f, 0.95f}, {0.45f, 0.95f}, {0.53f, 0.25f}, {0.58f, 0.25f}, {0.48f, 0.25f}}},
    {"J", {{0.75f, 0.9f}, {0.6f, 0.9f}, {0.3f, 0.45f}, {0.35f, 0.45f}, {0.25f, 0.45f}}},
    {"K", {{0.8f, 0.95f}, {0.65f, 0.95f}, {0.6f, 0.5f}, {0.7f, 0.5f}, {0.2f, 0.5f}}},
    {"L", {{0.4f, 0.9f}, {0.23f, 0.9f}, {0.7f, 0.3f}, {0.75f, 0.3f}, {0.65f, 0.3f}}},
    {"M", {{0.8f, 0.9f}, {0.25f, 0.9f}, {0.53f, 0.3f}, {0.8f, 0.3f}, {0.25f, 0.3f}}},
    {"N", {{0.8f, 0.9f}, {0.25f, 0.9f}, {0.5f, 0.55f}, {0.55f, 0.55f}, {0.45f, 0.55f}}},
    {"O", {{0.75f, 0.9f}, {0.3f, 0.9f}, {0.525f, 0.9f}, {0.8f, 0.7f}, {0.2f, 0.7f}}},
    {"P", {{0.75f, 0.88f}, {0.55f, 0.88f}, {0.75f, 0.75f}, {0.8f, 0.75f}, {0.7f, 0.75f}}},
    {"Q", {{0.75f, 0.9f}, {0.3f, 0.9f}, {0.525f, 0.9f}, {0.8f, 0.7f}, {0.2f, 0.7f}}},
    {"R", {{0.75f, 0.88f}, {0.55f, 0.88f}, {0.75f, 0.75f}, {0.8f, 0.75f}, {0.7f, 0.75f}}},
    {"S", {{0.6f, 0.95f}, {0.4f, 0.95f}, {0.75f, 0.78f}, {0.8f, 0.78f}, {0.7f, 0.78f}}},
    {"T", {{0.75f, 0.95f}, {0.25f, 0.95f}, {0.5f, 0.25f}, {0.55f, 0.25f}, {0.45f, 0.25f}}},
    {"U", {{0.75f, 0.95f}, {0.25f, 0.95f}, {0.5f, 0.3f}, {0.8f, 0.4f}, {0.25f, 0.4f}}},
    {"V", {{0.75f, 0.85f}, {0.25f, 0.85f}, {0.5f, 0.25f}, {0.6f, 0.25f}, {0.4f, 0.25f}}},
    {"W", {{0.6f, 0.9f}, {0.4f, 0.9f}, {0.5f, 0.85f}, {0.8f, 0.5f}, {0.2f, 0.5f}}},
    {"X", {{0.75f, 0.85f}, {0.25f, 0.85f}, {0.5f, 0.6f}, {0.55f, 0.6f}, {0.45f, 0.6f}}},
    {"Y", {{0.75f, 0.85f}, {0.25f, 0.85f}, {0.5f, 0.25f}, {0.55f, 0.25f}, {0.45f, 0.25f}}},
    {"Z", {{0.75f, 0.9f}, {0.3f, 0.9f}, {0.5f, 0.55f}, {0.55f, 0.55f}, {0.45f, 0.55f}}},
};

// The keys stay upper-case, so callers ask for "A" in either mode. I, J, L, O, Q and S have no
// nose here, while the uppercase table shows all parts. A key missing from this table would go on
// returning its uppercase face after a switch.
constexpr FaceRow lowercaseFaces[] = {
    {"A", {{0.7f, 0.75f}, {0.3f, 0.75f}, {0.3f, 0.4f}, {0.35f, 0.4f}, {0.25f, 0.4f}}},
    {"B", {{0.38f, 0.9f}, {0.25f, 0.9f}, {0.75f, 0.5f}, {0.8f, 0.5f}, {0.7f, 0.5f}}},
    {"C", {{0.7f, 0.7f}, {0.38f, 0.75f}, {0.3f, 0.5f}, {0.35f, 0.5f}, {0.25f, 0.5f}}},
    {"D", {{0.75f, 0.95f}, {0.65f, 0.95f}, {0.3f, 0.5f}, {0.35f, 0.5f}, {0.25f, 0.5f}}},
    {"E", {{0.65f, 0.75f}, {0.4f, 0.75f}, {0.7f, 0.5f}, {0.75f, 0.5f}, {0.3f, 0.5f}}},
    {"F", {{0.68f, 0.98f}, {0.43f, 0.98f}, {0.47f, 0.28f}, {0.52f, 0.28f}, {0.42f, 0.28f}}},
    {"G", {{0.55f, 0.7f}, {0.3f, 0.7f}, {0.32f, 0.18f}, {0.37f, 0.18f}, {0.28f, 0.18f}}},
    {"H", {{0.38f, 0.9f}, {0.25f, 0.9f}, {0.75f, 0.5f}, {0.8f, 0.5f}, {0.7f, 0.5f}}},
    {"I", {{0.63f, 0.95f}, {0.43f, 0.95f}, {0.5f, 0.5f, hidden}, {0.58f, 0.5f}, {0.48f, 0.5f}}},
    {"J", {{0.63f, 0.95f}, {0.43f, 0.95f}, {0.5f, 0.5f, hidden}, {0.58f, 0.5f}, {0.48f, 0.5f}}},
    {"K", {{0.4f, 0.95f}, {0.25f, 0.95f}, {0.5f, 0.53f}, {0.55f, 0.53f}, {0.45f, 0.53f}}},
    {"L", {{0.63f, 0.95f}, {0.43f, 0.95f}, {0.5f, 0.5f, hidden}, {0.58f, 0.5f}, {0.48f, 0.5f}}},
    {"M", {{0.63f, 0.75f}, {0.43f, 0.75f}, {0.53f, 0.7f}, {0.83f, 0.4f}, {0.23f, 0.4f}}},
    {"N", {{0.75f, 0.75f}, {0.3f, 0.75f}, {0.53f, 0.7f}, {0.83f, 0.4f}, {0.23f, 0.4f}}},
    {"O", {{0.65f, 0.75f}, {0.4f, 0.75f}, {0.5f, 0.6f, hidden}, {0.7f, 0.6f}, {0.25f, 0.6f}}},
    {"P", {{0.4f, 0.75f}, {0.25f, 0.75f}, {0.73f, 0.5f}, {0.78f, 0.5f}, {0.68f, 0.5f}}},
    {"Q", {{0.65f, 0.75f}, {0.4f, 0.75f}, {0.5f, 0.6f, hidden}, {0.7f, 0.6f}, {0.25f, 0.6f}}},
    {"R", {{0.45f, 0.75f}, {0.3f, 0.75f}, {0.375f, 0.25f}, {0.425f, 0.25f}, {0.325f, 0.25f}}},
    {"S", {{0.6f, 0.75f}, {0.4f, 0.75f}, {0.5f, 0.5f, hidden}, {0.55f, 0.5f}, {0.4f, 0.5f}}},
    {"T", {{0.53f, 0.95f}, {0.4f, 0.95f}, {0.7f, 0.27f}, {0.75f, 0.27f}, {0.65f, 0.27f}}},
    {"U", {{0.7f, 0.75f}, {0.3f, 0.75f}, {0.4f, 0.3f}, {0.45f, 0.3f}, {0.25f, 0.3f}}},
    {"V", {{0.7f, 0.75f}, {0.3f, 0.75f}, {0.5f, 0.25f}, {0.55f, 0.25f}, {0.45f, 0.25f}}},
    {"W", {{0.6f, 0.77f}, {0.4f, 0.77f}, {0.5f, 0.68f}, {0.8f, 0.5f}, {0.2f, 0.5f}}},
    {"X", {{0.7f, 0.75f}, {0.3f, 0.75f}, {0.53f, 0.5f}, {0.6f, 0.5f}, {0.5f, 0.5f}}},
    {"Y", {{0.7f, 0.75f}, {0.3f, 0.75f}, {0.27f, 0.1f}, {0.33f, 0.1f}, {0.21f, 0.1f}}},
    {"Z", {{0.7f, 0.75f}, {0.3f, 0.75f}, {0.5f, 0.5f}, {0.65f, 0.5f}, {0.45f, 0.5f}}},
};

} // namespace

// The instance is built at the first call and lives until the program ends, so callers must not
// delete it.
LetterFaceDataManager* LetterFaceDataManager::getInstance() {
    static LetterFaceDataManager instance;
    return &instance;
}

// Not const, because a lookup may refill the map. The face is returned by value, so one already
// handed out is not altered by a later change of case.
LetterFaceData LetterFaceDataManager::getLetterFaceData(const std::string& letter) {
    followCaseMode();
    // at throws on an unknown letter, where operator[] would quietly add a face with every part at
    // (0, 0).
    return letterFaceDataMap.at(letter);
}

// A parent can switch the case between two games, so the mode is read at every lookup.
void LetterFaceDataManager::followCaseMode() {
    const bool isLowercase = engine::Store::getInstance()->getBoolForKey(settingKey::lowercaseMode);
    // The empty check matters for the first lookup: holdsLowercase starts as false, so in
    // uppercase mode the flags already agree and the map would otherwise never be filled. After
    // that, a matching mode costs just one read of the store.
    if (isLowercase == holdsLowercase && !letterFaceDataMap.empty())
        return;
    holdsLowercase = isLowercase;
    if (isLowercase)
        initWithLowercaseLetters();
    else
        initWithUppercaseLetters();
}

// Assigning through operator[] overwrites the other case's face; insert would leave it in place.
// The whole face is replaced, so a nose hidden for lowercase "O" is shown again.
void LetterFaceDataManager::initWithUppercaseLetters() {
    for (const auto& [letter, face] : uppercaseFaces)
        letterFaceDataMap[letter] = face;
}

void LetterFaceDataManager::initWithLowercaseLetters() {
    for (const auto& [letter, face] : lowercaseFaces)
        letterFaceDataMap[letter] = face;
}
