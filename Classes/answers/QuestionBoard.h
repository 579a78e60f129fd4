#pragma once

#include "services/Common.h"

#include <unordered_map>

/// The word board of Whac-a-Letter: a picture, and beside it its word with some letters left blank.
/// Words and letters go in and out in upper case, whatever the case mode.
class QuestionBoard : public Sprite {
public:
    static constexpr int numSlots = 7;

    /// The board starts off screen, with its words in a new random order.
    static QuestionBoard* create() { return make<QuestionBoard>(); }
    bool init() override;
    void initAnswerImageList();
    void initQuestionCandidateList();

    /// Shows the word at that place in the order, with its picture. Past the end it throws std::out_of_range.
    void setQuestionItem(int index);
    /// Shows `word`, of 2 to 7 letters, and chooses its blanks.
    void setQuestionString(const std::string& word);
    void setQuestionImage();
    void updateLetterPositionAndVisibility();

    /// The leftmost open blank for `letter`; -1, and a failure, when there is none.
    int getBlankLetterIndex(const std::string& letter) const;
    /// In points of the window. The board's centre, and a failure, when there is no such blank or slot.
    Vec2 getBlankLetterPosition(const std::string& letter) const;
    Vec2 getBlankLetterPosition(int index) const;
    /// As `getBlankLetterPosition`, but gives each blank only once, so that two moles never head for the same one.
    Vec2 claimBlank(const std::string& letter);
    /// Fills the leftmost open blank for `letter`.
    void onLetterAnswered(const std::string& letter);

    /// Slides in from the left.
    void appear();
    /// Slides out to the right, and is then ready to appear again.
    void disappear();
    /// Pulses the letters in turn, at the beat of the mascot's spelling.
    void emphasizeLetters();
    void emphasizeWord();

    virtual Sprite* getAnswerImage() const { return answerImage; }
    virtual void setAnswerImage(Sprite* picture) { answerImage = picture; }
    /// How many blanks the next word is to have, if it is long enough.
    virtual int getNumBlankLettersSetting() const { return numBlankLettersSetting; }
    virtual void setNumBlankLettersSetting(int count) { numBlankLettersSetting = count; }
    virtual int getNumBlankLetters() const { return numBlankLetters; }
    virtual void setNumBlankLetters(int count) { numBlankLetters = count; }
    virtual std::vector<Retained<Label>> getQuestionLabels() const { return questionLabels; }
    virtual void setQuestionLabels(const std::vector<Retained<Label>>& labels) { questionLabels = labels; }
    virtual std::vector<Retained<Sprite>> getLetterFrames() const { return letterFrames; }
    virtual void setLetterFrames(const std::vector<Retained<Sprite>>& frames) { letterFrames = frames; }

    std::string questionString;
    /// The letters of the word's blanks, left to right. Filling a blank does not change it.
    std::vector<std::string> blankLetters;

private:
    /// One for each letter of the word.
    using SlotFlags = std::vector<char>;

    /// The leftmost of the slots `among` that holds `letter`; -1, and a failure, when there is none.
    int findSlot(const std::string& letter, const SlotFlags& among) const;

    int numLetters = 0;
    int numBlankLettersSetting = 0, numBlankLetters = 0;
    SlotFlags isBlankLetter, isUnclaimedBlank;
    std::unordered_map<std::string, std::string> answerImageList;
    std::vector<std::string> questionCandidateList;
    Retained<Sprite> answerImage;
    std::vector<Retained<Label>> questionLabels;
    std::vector<Retained<Sprite>> letterFrames;
};
