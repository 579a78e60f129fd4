#pragma once

#include "engine/ui/Widget.h"

namespace engine {

/// Lets a finger drag a larger container along one axis, with a bounce at the ends. Anchored at its bottom left; it
/// does not clip. It also sees touches that begin on its children, and takes them away once they have dragged a little.
class ScrollView : public Widget {
public:
    enum class Direction { HORIZONTAL, VERTICAL };

    static ScrollView* create(Direction direction, Size size) { return make<ScrollView>(direction, size); }
    bool init(Direction direction, Size size);

    /// What scrolls is added to this node.
    Node* getInnerContainer() const { return container; }
    /// Never smaller than the view. Shows the container's top left.
    void setInnerContainerSize(Size size);
    /// Whether the container glides on after a flick. On at first.
    void setInertiaEnabled(bool isOn) { hasInertia = isOn; }
    /// Glides to `percent` of the range, from the left or the top, slowing down on the way.
    void scrollToPercent(float percent, float seconds);

    void update(float seconds) override;

protected:
    void touchMoved(const Touch& touch) override;
    void react(TouchEventType type, const Touch& touch) override;

private:
    struct Glide {
        float from, to, duration, elapsed = 0;
    };

    /// The container's place on the axis: within range it lies from `getLowestOffset` to 0.
    float getOffset() const { return container->getPosition()[axis]; }
    void setOffset(float offset);
    float getLowestOffset() const;
    float clampToRange(float offset) const;
    bool hasDragged(const Touch& touch) const;
    void drag(float distance);
    void letGo();
    void coast(float seconds);

    Node* container = nullptr;
    int axis = 0;
    bool hasInertia = true;
    bool isDragging = false;
    float draggedThisFrame = 0;
    float velocity = 0;
    std::optional<Glide> glide;
};

} // namespace engine
