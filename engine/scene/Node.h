#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/scene/Action.h"
#include "engine/scene/Touch.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Canvas;

/// An element of a scene. It holds its children; their origin is its lower-left corner.
class Node : public Ref {
public:
    static Node* create() { return make<Node>(); }
    virtual bool init() { return true; }
    ~Node() override;

    // The tree. Children draw by local z, then in the order added; negative z draws before the parent.

    /// A child that has a parent already leaves it first. Null is ignored.
    void addChild(Node* child, int localZOrder = 0);
    virtual void addChild(Node* child, int localZOrder, const std::string& name);
    /// Stops the actions and timers of the node and its descendants. Does nothing without a parent.
    /// The node lives at least until the end of the frame.
    void removeFromParent();
    Node* getParent() const { return parent; }
    const std::vector<Retained<Node>>& getChildren() const { return children; }
    Node* getChildByTag(int childTag) const;
    bool isDescendantOf(const Node* ancestor) const;
    /// In a scene that is on screen.
    virtual bool isRunning() const { return parent && parent->isRunning(); }

    int getTag() const { return tag; }
    void setTag(int newTag) { tag = newTag; }
    const std::string& getName() const { return name; }
    void setName(const std::string& newName) { name = newName; }
    int getLocalZOrder() const { return localZOrder; }
    void setLocalZOrder(int z);
    /// Sorts the drawing of the whole scene. Not inherited.
    float getGlobalZOrder() const { return globalZOrder; }
    void setGlobalZOrder(float z) { globalZOrder = z; }

    // Placement. Angles are degrees, clockwise.

    Vec2 getPosition() const { return position; }
    virtual void setPosition(Vec2 point) { place(position, point); }
    virtual void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    float getRotation() const { return rotation; }
    virtual void setRotation(float degrees) { place(rotation, degrees); }
    Vec2 getScale() const { return scale; }
    void setScale(float both) { setScale(both, both); }
    void setScale(float x, float y) { place(scale, {x, y}); }
    /// In fractions of the content size.
    Vec2 getAnchorPoint() const { return anchorPoint; }
    void setAnchorPoint(Vec2 point) { place(anchorPoint, point); }
    Size getContentSize() const { return contentSize; }
    void setContentSize(Size size) { place(contentSize, size); }

    const Transform& getNodeToParentTransform() const;
    Transform getNodeToWorldTransform() const;
    Vec2 convertToWorldSpace(Vec2 point) const { return transformPoint(getNodeToWorldTransform(), point); }
    /// Not a number while the node or an ancestor has scale 0, so that no rectangle contains it.
    Vec2 convertToNodeSpace(Vec2 worldPoint) const;
    /// The upright box around the content, in the parent's space.
    Rect getBoundingBox() const { return boundsOf(transformRect(getNodeToParentTransform(), {{}, contentSize})); }

    // Looks. Tint and opacity are not inherited; a hidden node hides its children, and none of them is touched.

    bool isVisible() const { return visible; }
    void setVisible(bool isOn) { visible = isOn; }
    /// Visible, and so are all its ancestors.
    bool isShown() const { return visible && (!parent || parent->isShown()); }
    Color3B getColor() const { return color; }
    void setColor(Color3B tint) { color = tint; }
    std::uint8_t getOpacity() const { return opacity; }
    void setOpacity(std::uint8_t newOpacity) { opacity = newOpacity; }

    // Time. It passes only while the node is running and the director is not paused.

    /// The action makes its first step in the next frame. Null is ignored.
    void run(Action* action);
    void stopAction(Action* action);
    void stopAllActions();
    int getNumRunningActions() const;

    /// Calls `callback` after `delay` and then `repeats` more times, `interval` apart.
    /// A timer of that name that is still running only takes over the interval.
    void schedule(const std::string& timerName, std::function<void(float)> callback, float interval, int repeats,
                  float delay);
    void unschedule(const std::string& timerName);

    /// Has `update` called every frame, after all actions have moved.
    void scheduleUpdate() { wantsUpdates = true; }
    virtual void update(float /*seconds*/) {}

    /// The entry step: the node's scene has come on screen, and its transition has ended.
    virtual void onEnterTransitionDidFinish() {}

    void setTouchListener(TouchListener listener) {
        touchListener = std::make_shared<TouchListener>(std::move(listener));
    }
    const std::shared_ptr<const TouchListener>& getTouchListener() const { return touchListener; }

    /// Draws the node and its descendants.
    void visit(Canvas& canvas, const Transform& parentToWorld);

protected:
    virtual void draw(Canvas&, const Transform& /*nodeToWorld*/) {}
    Color4F getTint() const { return color.withAlpha(opacity / 255.0f); }

private:
    friend class Scheduler;

    struct RunningAction : ActionRun {
        Retained<Action> action;
    };
    struct Timer {
        std::string name;
        std::function<void(float)> callback;
        float interval;
        int callsLeft;
        double secondsToNextCall;
    };

    template <class T>
    void place(T& field, const T& value) {
        field = value;
        isTransformStale = true;
    }
    void insertChild(Node* child);
    void stopEverything();

    Node* parent = nullptr;
    std::vector<Retained<Node>> children;
    int tag = -1;
    int localZOrder = 0;
    float globalZOrder = 0;

    Vec2 position, anchorPoint, scale{1, 1};
    float rotation = 0;
    Size contentSize;
    mutable Transform nodeToParent;
    mutable bool isTransformStale = true;

    bool visible = true;
    Color3B color = Color3B::WHITE;
    std::uint8_t opacity = 255;

    bool wantsUpdates = false;
    std::vector<std::shared_ptr<RunningAction>> actions;
    std::vector<std::shared_ptr<Timer>> timers;
    std::shared_ptr<const TouchListener> touchListener;
    std::string name;
};

} // namespace engine
