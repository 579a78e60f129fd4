#pragma once

#include "answers/CartParts.h"

/// One cart of the coaster's train: the mascot's, or one that carries a word.
class CoasterCart : public Sprite {
public:
    static CoasterCart* create(CottonType type) { return make<CoasterCart>(type); }
    /// An unknown type is logged, and gives a cart without a topping.
    bool init(CottonType type);

    /// Sets `word` and shows it.
    void setString(const std::string& text);
    /// The wheels bounce until `stopWheels`.
    void wiggleWheels();
    void stopWheels();

    virtual Sprite* getWheelFront() const { return wheelFront; }
    virtual void setWheelFront(Sprite* wheel) { wheelFront = wheel; }
    virtual Sprite* getWheelRear() const { return wheelRear; }
    virtual void setWheelRear(Sprite* wheel) { wheelRear = wheel; }
    virtual Sprite* getCotton() const { return cotton; }
    virtual void setCotton(Sprite* sprite) { cotton = sprite; }
    virtual Label* getQuestionLabel() const { return questionLabel; }
    virtual void setQuestionLabel(Label* label) { questionLabel = label; }

    std::string word;

private:
    Retained<Sprite> wheelFront, wheelRear, cotton;
    Retained<Label> questionLabel;
};
