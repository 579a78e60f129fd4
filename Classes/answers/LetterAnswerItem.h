#pragma once

#include "answers/AnswerItem.h"

/// One letter on a balloon: the answer of Find a Letter, and the building block of Find a Word's rows.
class LetterAnswerItem : public AnswerItem {
public:
    static LetterAnswerItem* create(ItemType type, ColorType color, const std::string& letter) {
        return make<LetterAnswerItem>(type, color, letter);
    }
    bool init(ItemType type, ColorType color, const std::string& letter);
    void setAnswerLetter(const std::string& letter) { showAnswer(letter); }

    void spawn() override;
    void preloadAudioFile() override { preloadLetterVoice(answerString); }
    bool checkHit(Vec2 point) override { return getBoundingBox().contains(point); }
    void onHit(int combo) override;
    void removeShell() override;

    /// A review item bobs instead of swaying.
    virtual bool getIsReviewItem() const { return isReviewItem; }
    virtual void setIsReviewItem(bool isInReview) { isReviewItem = isInReview; }
    /// The scale that `spawn` grows the balloon to.
    virtual float getSpawnScaleX() const { return spawnScaleX; }
    virtual void setSpawnScaleX(float factor) { spawnScaleX = factor; }
    virtual float getSpawnScaleY() const { return spawnScaleY; }
    virtual void setSpawnScaleY(float factor) { spawnScaleY = factor; }

private:
    bool isReviewItem = false;
    float spawnScaleX = 1, spawnScaleY = 1;
};
