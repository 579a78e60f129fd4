/*
 * Finds the nodes that want to hear a finger and passes its phases on to them. A touch begins with
 * a search from the topmost visible listener down. Nodes that claim it are retained in the
 * finger's record, and the later phases go only to them. Cancelling a whole touch first marks its
 * record; `deliverCancellations` then takes marked records out and tells their claimants, which
 * lets a listener call `cancelAll` from within a callback.
 */
#include "engine/scene/TouchDispatcher.h"

#include <algorithm>

namespace engine {
namespace {

// Must keep to the order of `Node::visit`, negative z before the node itself, so that touches go
// to what is seen on top.
void collectInDrawingOrder(Node* node, std::vector<Retained<Node>>& listeners) {
    if (!node->isVisible())
        return;
    const auto& children = node->getChildren();
    auto child = children.begin();
    for (; child != children.end() && (*child)->getLocalZOrder() < 0; ++child)
        collectInDrawingOrder(*child, listeners);
    if (node->getTouchListener())
        listeners.emplace_back(node);
    for (; child != children.end(); ++child)
        collectInDrawingOrder(*child, listeners);
}

std::vector<Retained<Node>> listenersFromTheTop(Node& scene) {
    std::vector<Retained<Node>> listeners;
    collectInDrawingOrder(&scene, listeners);
    // The stable sort keeps tree order among equals, and the reversal puts the last drawn first.
    // A, B and C with global z 0, 0 and -1 become C, A, B and then B, A, C.
    std::ranges::stable_sort(listeners, {}, &Node::getGlobalZOrder);
    std::ranges::reverse(listeners);
    return listeners;
}

} // namespace

void TouchDispatcher::began(Node& scene, int id, Vec2 location) {
    cancelled(id); // in case the host lost the end of that finger's last touch
    // The record exists before any listener is asked, so that `cancelAll` called from `onBegan`
    // can mark it and end the loop's offers.
    Finger& finger = fingers[id] = {{id, location, location, location}, {}};
    const Node* swallower = nullptr;
    for (const auto& node : listenersFromTheTop(scene)) {
        const auto listener = node->getTouchListener();
        // Once a touch is swallowed, only those ancestors of the swallower that watch their
        // children still get it.
        const bool isOffered = !swallower || (listener->watchesChildren && swallower->isDescendantOf(node));
        if (finger.isCancelled || !isOffered || !node->isRunning() || !listener->onBegan(finger.touch))
            continue;
        finger.claimants.push_back(node);
        if (listener->swallows)
            swallower = node;
    }
    deliverCancellations();
}

void TouchDispatcher::moved(int id, Vec2 location) {
    // Goes through a copy and checks each claim anew, because a listener may call `takeOver` and
    // so change the list.
    if (Finger* finger = moveFinger(id, location))
        for (const auto& node : std::vector(finger->claimants))
            if (!finger->isCancelled && isClaimedBy(id, node))
                deliver(*node, &TouchListener::onMoved, finger->touch);
    deliverCancellations();
}

void TouchDispatcher::ended(int id, Vec2 location) {
    if (Finger* finger = moveFinger(id, location)) {
        // The list is emptied first, so `isClaimedBy` is already false in these callbacks. The
        // mark is read for each node: if the first listener calls `cancelAll`, the others hear a
        // cancellation instead of an end.
        for (const auto& node : std::exchange(finger->claimants, {}))
            deliver(*node, finger->isCancelled ? &TouchListener::onCancelled : &TouchListener::onEnded, finger->touch);
        fingers.erase(id);
    }
    deliverCancellations();
}

void TouchDispatcher::cancelled(int id) {
    if (const auto finger = fingers.find(id); finger != fingers.end())
        finger->second.isCancelled = true;
    deliverCancellations();
}

void TouchDispatcher::cancelAll() {
    for (auto& [id, finger] : fingers)
        finger.isCancelled = true;
}

void TouchDispatcher::takeOver(int id, const Node* keeper) {
    // The finger must be known, or `at` throws.
    Finger& finger = fingers.at(id);
    // The copy keeps the losing nodes alive and lets the claims be dropped before their listeners
    // run.
    const auto claimants = finger.claimants;
    std::erase_if(finger.claimants, [&](const Node* node) { return node != keeper; });
    for (Node* node : claimants)
        if (node != keeper)
            deliver(*node, &TouchListener::onCancelled, finger.touch);
}

bool TouchDispatcher::isClaimedBy(int id, const Node* node) const {
    return fingers.contains(id) && std::ranges::count(fingers.at(id).claimants, node, &Retained<Node>::get) > 0;
}

void TouchDispatcher::deliverCancellations() {
    const auto isCancelled = [](const auto& entry) { return entry.second.isCancelled; };
    // Searches from the start after every finger, since a callback may mark or remove others.
    for (auto entry = fingers.begin(); (entry = std::ranges::find_if(fingers, isCancelled)) != fingers.end();) {
        // Taking the record out first means that no finger is cancelled twice, whatever the
        // callbacks do.
        const Finger finger = std::move(fingers.extract(entry).mapped());
        for (Node* node : finger.claimants)
            deliver(*node, &TouchListener::onCancelled, finger.touch);
    }
}

TouchDispatcher::Finger* TouchDispatcher::moveFinger(int id, Vec2 location) {
    // A finger already marked is settled here, so it is not moved any more and the caller gets
    // null, as for an unknown id.
    deliverCancellations();
    const auto found = fingers.find(id);
    if (found == fingers.end())
        return nullptr;
    Touch& touch = found->second.touch;
    touch.previousLocation = std::exchange(touch.location, location);
    return &found->second;
}

void TouchDispatcher::deliver(Node& node, Phase phase, const Touch& touch) {
    // This copy of the pointer keeps the listener alive if its callback sets a new one on the
    // node.
    const auto listener = node.getTouchListener();
    if (node.isRunning() && *listener.*phase)
        (*listener.*phase)(touch);
}

} // namespace engine
