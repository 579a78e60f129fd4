#pragma once

#include <string>
#include <unordered_map>

/// Where one part of a mole's face sits, in fractions of the mole's content size from its lower left corner.
struct LetterFacePart {
    float x = 0;
    float y = 0;
    /// 1 for a part that the face has, 0 for one that is left out.
    float show = 1;

    bool isShown() const { return show == 1; }
    bool operator==(const LetterFacePart&) const = default;
};

/// Left and right are the mole's own, so its left eye is as a rule on the right of the screen.
struct LetterFaceData {
    LetterFacePart eyeLeft;
    LetterFacePart eyeRight;
    LetterFacePart nose;
    LetterFacePart whiskerLeft;
    LetterFacePart whiskerRight;
};

/// Where each letter wears its face in Whac-a-Letter.
class LetterFaceDataManager {
public:
    static LetterFaceDataManager* getInstance();

    /// The face for the case mode now in force. The keys are "A" to "Z" in both modes; any other throws
    /// std::out_of_range.
    LetterFaceData getLetterFaceData(const std::string& letter);

private:
    LetterFaceDataManager() = default;
    void initWithUppercaseLetters();
    void initWithLowercaseLetters();
    void followCaseMode();

    std::unordered_map<std::string, LetterFaceData> letterFaceDataMap;
    bool holdsLowercase = false;
};
