/*
 * Keeps the scene tree in drawing order, turns placements into transforms, and holds the actions
 * and timers that the scheduler advances. A parent owns its children through retained references,
 * while a child's link back is a plain pointer that must change together with the parent's list. A
 * node's own transform is computed on demand and cached until its placement changes. Running
 * actions and timers are shared objects, so stopping one both marks it and drops it: the mark
 * reaches a scheduler that still holds it in the middle of a frame.
 */
#include "engine/scene/Node.h"

#include "engine/render/Canvas.h"

#include <algorithm>

namespace engine {

Node::~Node() {
    // A child that is retained elsewhere outlives this node, and its plain pointer would dangle.
    for (Node* child : children)
        child->parent = nullptr;
}

void Node::addChild(Node* child, int z) {
    if (!child)
        return;
    // Adding to the same parent again goes this way too, so a child is never listed twice, but its
    // actions and timers stop.
    child->removeFromParent();
    child->parent = this;
    // Must be set before the insertion, which sorts by it.
    child->localZOrder = z;
    insertChild(child);
}

void Node::addChild(Node* child, int z, const std::string& childName) {
    addChild(child, z);
    if (child)
        child->name = childName;
}

void Node::insertChild(Node* child) {
    // Relies on the list being sorted already. The upper bound lies behind equals: with children
    // at z 0, 0 and 1, a new 0 goes to index 2.
    children.emplace(std::ranges::upper_bound(children, child->localZOrder, {}, &Node::localZOrder), child);
}

void Node::removeFromParent() {
    if (!parent)
        return;
    retain();
    autorelease(); // whoever asked may be one of the node's own callbacks
    stopEverything();
    std::erase(std::exchange(parent, nullptr)->children, this);
}

void Node::setLocalZOrder(int z) {
    localZOrder = z;
    if (!parent)
        return;
    // The parent may hold the last reference, and the node has to survive between the erase and
    // the insertion. It ends up behind its equals, even when z is unchanged.
    const Retained self(this);
    std::erase(parent->children, this);
    parent->insertChild(this);
}

Node* Node::getChildByTag(int childTag) const {
    const auto found = std::ranges::find(children, childTag, &Node::tag);
    return found == children.end() ? nullptr : found->get();
}

bool Node::isDescendantOf(const Node* ancestor) const {
    return parent && (parent == ancestor || parent->isDescendantOf(ancestor));
}

const Transform& Node::getNodeToParentTransform() const {
    if (std::exchange(isTransformStale, false)) {
        nodeToParent = makeTransform(position, rotation, scale);
        // Shifts the origin so that the anchor lands on the position. With size 100 x 50, anchor
        // (0.5, 0.5), position (10, 20) and neither rotation nor scaling, the origin comes to
        // (-40, -5).
        nodeToParent[2] = nodeToParent * glm::vec3(-contentSize.at(anchorPoint.x, anchorPoint.y), 1);
    }
    return nodeToParent;
}

Transform Node::getNodeToWorldTransform() const {
    return parent ? parent->getNodeToWorldTransform() * getNodeToParentTransform() : getNodeToParentTransform();
}

Vec2 Node::convertToNodeSpace(Vec2 worldPoint) const {
    return transformPoint(glm::inverse(getNodeToWorldTransform()), worldPoint);
}

void Node::run(Action* action) {
    if (action)
        actions.push_back(std::make_shared<RunningAction>(RunningAction{{this}, action}));
}

void Node::stopAction(Action* action) {
    // The flag stops a run that the current frame has collected already. An action that was run
    // twice is stopped in both runs.
    for (auto& running : actions)
        running->isStopped |= running->action == action;
    std::erase_if(actions, [](auto& running) { return running->isStopped; });
}

void Node::stopAllActions() {
    for (auto& running : std::exchange(actions, {}))
        running->isStopped = true;
}

int Node::getNumRunningActions() const { return static_cast<int>(actions.size()); }

// The first call counts as well: `repeats` 2 gives `callsLeft` 3.
void Node::schedule(const std::string& timerName, std::function<void(float)> callback, float interval, int repeats,
                    float delay) {
    if (const auto running = std::ranges::find(timers, timerName, &Timer::name); running != timers.end())
        (*running)->interval = interval;
    else
        timers.push_back(std::make_shared<Timer>(Timer{timerName, std::move(callback), interval, repeats + 1, delay}));
}

void Node::unschedule(const std::string& timerName) {
    if (const auto running = std::ranges::find(timers, timerName, &Timer::name); running != timers.end()) {
        (*running)->callsLeft = 0;
        timers.erase(running);
    }
}

void Node::stopEverything() {
    stopAllActions();
    for (auto& timer : std::exchange(timers, {}))
        timer->callsLeft = 0;
    for (Node* child : children)
        child->stopEverything();
}

void Node::visit(Canvas& canvas, const Transform& parentToWorld) {
    if (!visible)
        return;
    const Transform nodeToWorld = parentToWorld * getNodeToParentTransform();
    // The list is sorted, so one iterator serves both loops: it halts at the first child whose z
    // is not negative and goes on from there after the node itself.
    auto child = children.begin();
    for (; child != children.end() && (*child)->localZOrder < 0; ++child)
        (*child)->visit(canvas, nodeToWorld);
    // The children visited above have set their own value, so this has to come right before the
    // drawing.
    canvas.setGlobalZ(globalZOrder);
    draw(canvas, nodeToWorld);
    for (; child != children.end(); ++child)
        (*child)->visit(canvas, nodeToWorld);
}

} // namespace engine
