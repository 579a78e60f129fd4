/*
 * Sizes layers to the window, fills colour layers, and ties scenes to the director.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/Director.h"

namespace engine {

bool Layer::init() {
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

ColorLayer* ColorLayer::create(Color3B color, std::uint8_t opacity) {
    auto* layer = make<ColorLayer>();
    layer->setColor(color);
    layer->setOpacity(opacity);
    return layer;
}

void ColorLayer::draw(Canvas& canvas, const Transform& nodeToWorld) {
    canvas.fill(transformRect(nodeToWorld, {{}, getContentSize()}), getTint());
}

Scene* Scene::createWith(Node* layer) {
    Scene* scene = create();
    scene->addChild(layer);
    return scene;
}

// Ends the walk up the tree that `Node::isRunning` makes from any descendant. A scene has no
// parent to ask, so the director answers.
bool Scene::isRunning() const { return Director::getInstance()->isOnScreen(this); }

} // namespace engine
