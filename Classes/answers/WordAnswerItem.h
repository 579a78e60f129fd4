#pragma once

#include "answers/LetterAnswerItem.h"

/// A word as a row of small letter balloons, centred on the item's position. It has no picture of its own.
class WordAnswerItem : public AnswerItem {
public:
    /// The scale of each letter's label while its balloon is whole.
    static constexpr float letterScale = 1.2f;

    static WordAnswerItem* create(ItemType type, ColorType color, const std::string& word) {
        return make<WordAnswerItem>(type, color, word);
    }
    bool init(ItemType type, ColorType color, const std::string& word);

    void spawn() override;
    void preloadAudioFile() override;
    bool checkHit(Vec2 point) override;
    /// The letters pop one after the other.
    void onHit(int combo) override;
    void removeShell() override {}

    /// Pulses the letters in turn, at the beat at which the mascot spells.
    void emphasizeLetters();
    void emphasizeWord();
    void setQuestionLabelScale(float factor);
    void moveLettersToReviewPos();

    virtual bool getIsReviewItem() const { return isReviewItem; }
    virtual void setIsReviewItem(bool isInReview) { isReviewItem = isInReview; }
    virtual int getNumLetters() const { return numLetters; }
    virtual void setNumLetters(int count) { numLetters = count; }
    /// Half the way from the first letter to the last, in the row's own space.
    virtual float getMiddleX() const { return middleX; }
    virtual void setMiddleX(float x) { middleX = x; }

private:
    std::vector<Retained<LetterAnswerItem>> letters;
    bool isReviewItem = false;
    int numLetters = 0;
    float middleX = 0;
};
