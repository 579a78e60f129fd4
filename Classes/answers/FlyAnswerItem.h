#pragma once

#include "answers/AnswerItem.h"

/// One of the balloons that carry the flying mascot. Its position is its knot, where the string is tied.
class FlyAnswerItem : public AnswerItem {
public:
    static FlyAnswerItem* create(ItemType type, ColorType color, const std::string& letter) {
        return make<FlyAnswerItem>(type, color, letter);
    }
    bool init(ItemType type, ColorType color, const std::string& letter);
    void setAnswerLetter(const std::string& letter) { showAnswer(letter); }

    void spawn() override;
    void preloadAudioFile() override { preloadLetterVoice(answerString); }
    bool checkHit(Vec2 point) override { return !isAnswered && getBoundingBox().contains(point); }
    /// The letter fades, and the balloon stays in its place unseen until the question is over.
    void onHit(int combo) override;
    void removeShell() override;
};
