#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A node as large as the window.
class Layer : public Node {
public:
    static Layer* create() { return make<Layer>(); }
    bool init() override;
};

/// A layer filled with its colour.
class ColorLayer : public Layer {
public:
    static ColorLayer* create(Color3B color, std::uint8_t opacity);

protected:
    void draw(Canvas& canvas, const Transform& nodeToWorld) override;
};

/// The root of what one screen shows.
class Scene : public Layer {
public:
    static Scene* create() { return make<Scene>(); }
    /// A scene with `layer` as its only child; an empty one for null.
    static Scene* createWith(Node* layer);

    bool isRunning() const override;
};

} // namespace engine
