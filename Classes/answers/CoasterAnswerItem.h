#pragma once

#include "answers/AnswerItem.h"
#include "answers/CartParts.h"

enum class CoasterAnsItemStatus {
    FLOATING, ///< also while it flies away
    FALLING,
    LANDED = 3,
    REPLACED, ///< hidden, since a `CoasterCart` has taken its place
};

/// A cart with a word on it, hanging from three balloons. A hit pops them, and the cart drops onto the rail.
class CoasterAnswerItem : public AnswerItem {
public:
    /// `color` is that of the balloons.
    static CoasterAnswerItem* create(ItemType type, ColorType color, const std::string& word) {
        return make<CoasterAnswerItem>(type, color, word);
    }
    bool init(ItemType type, ColorType color, const std::string& word);
    void setAnswerWord(const std::string& word);

    void spawn() override;
    void preloadAudioFile() override;
    /// `point` is in the window, since the parent scrolls. The body and the balloons count; a hit sets `isAnswered`.
    bool checkHit(Vec2 point) override;
    bool checkBalloonHit(Vec2 point) const;
    void onHit(int combo) override;
    void removeShell() override;
    /// A cart that is flying away leaves at the end of its flight, out of sight.
    void removeItem(Layer* layer) override;
    /// The scene does not ask this: it judges a word by the chain.
    bool isAnswerCorrect(std::string) override { return isCorrect; }
    void flyAway();

    virtual bool getIsCorrect() const { return isCorrect; }
    virtual void setIsCorrect(bool correct) { isCorrect = correct; }
    /// The y, in the parent's space, at which the cart lands.
    virtual float getFallHeight() const { return fallHeight; }
    virtual void setFallHeight(float y) { fallHeight = y; }
    virtual CoasterAnsItemStatus getCartStatus() const { return cartStatus; }
    virtual void setCartStatus(CoasterAnsItemStatus status) { cartStatus = status; }
    virtual CottonType getCottonType() const { return cottonType; }
    virtual void setCottonType(CottonType type) { cottonType = type; }
    virtual Sprite* getCotton() const { return cotton; }
    virtual void setCotton(Sprite* sprite) { cotton = sprite; }
    virtual Sprite* getWheelFront() const { return wheelFront; }
    virtual void setWheelFront(Sprite* wheel) { wheelFront = wheel; }
    virtual Sprite* getWheelRear() const { return wheelRear; }
    virtual void setWheelRear(Sprite* wheel) { wheelRear = wheel; }

private:
    /// `side` is -1, 0 or 1 for left, middle or right.
    void addBalloon(int side, ColorType color);
    void startFloating(Node* node) const;
    void pop(Sprite* balloon) const;

    std::vector<Retained<Sprite>> balloons, balloonStrings;
    bool isCorrect = false;
    bool isFlyingAway = false, leavesAfterFlight = false;
    float fallHeight = 0;
    CoasterAnsItemStatus cartStatus = CoasterAnsItemStatus::FLOATING;
    CottonType cottonType = CottonType::NONE;
    Retained<Sprite> cotton, wheelFront, wheelRear;
};
