#pragma once

#include "services/Common.h"
#include "services/GameTypes.h"

/// One choice that a game puts on screen. `AnswerItemManager` places, tests, judges and removes it.
class AnswerItem : public Sprite {
public:
    /// Starts the entrance and the idle motion, once the item is in place.
    virtual void spawn() = 0;
    /// Preloads the voices that reading the item will need.
    virtual void preloadAudioFile() = 0;
    /// Whether `point`, in the parent's space, lies on the item and the item can be hit now.
    virtual bool checkHit(Vec2 point) = 0;
    /// Reacts to a hit, and sets `isAnswered` if it counts as an answer. `combo` is the run of right hits before it.
    virtual void onHit(int combo) = 0;
    /// Takes away the outer picture and leaves the label.
    virtual void removeShell() = 0;
    /// Takes the item off the screen. What it leaves behind goes on `layer`.
    virtual void removeItem(Layer* /*layer*/) { removeFromParent(); }
    /// Whether this item is right when `answer` is asked for.
    virtual bool isAnswerCorrect(std::string answer) { return answerString == answer; }

    /// Also tints the item's own picture.
    void setColorType(ColorType type);

    virtual bool getIsAnswered() const { return isAnswered; }
    virtual void setIsAnswered(bool answered) { isAnswered = answered; }
    virtual Sprite* getFrontSprite() const { return frontSprite; }
    virtual void setFrontSprite(Sprite* sprite) { frontSprite = sprite; }
    virtual Label* getQuestionLabel() const { return questionLabel; }
    virtual void setQuestionLabel(Label* label) { questionLabel = label; }
    virtual ItemType getItemType() const { return itemType; }
    virtual void setItemType(ItemType type) { itemType = type; }

    ColorType colorType = ColorType::WHITE;
    /// The letter or word; upper case in both case modes.
    std::string answerString;

protected:
    /// The word by which the pictures, burst and pop of a kind of balloon are named.
    static std::string kindName(ItemType type);
    /// Adds an empty `questionLabel` a little above the centre of the picture.
    void addQuestionLabel(const std::string& font);
    /// Adds `frontSprite`, which lies over the picture and whatever was added before it.
    void addFrontSprite(const std::string& picture);
    /// Sets `answerString` and shows it in the case mode in force.
    void showAnswer(const std::string& text);
    /// Hides the picture and `frontSprite`.
    void hideShell();
    /// A particle effect in the item's colour.
    ParticleSystem* createTintedParticles(const std::string& file) const;
    static void preloadLetterVoice(const std::string& letter);

    bool isAnswered = false;
    Retained<Sprite> frontSprite;
    Retained<Label> questionLabel;
    ItemType itemType = ItemType::NORMAL;
};
