#pragma once

#include "engine/render/Canvas.h"
#include "engine/scene/Node.h"

namespace engine {

/// A picture, anchored at its centre. Without one it has size zero and draws nothing.
class Sprite : public Node {
public:
    static Sprite* create() { return make<Sprite>(); }
    /// Never null: a file that cannot be used is reported and gives a sprite without a picture.
    static Sprite* create(const std::string& file);
    Sprite() { setAnchorPoint({0.5f, 0.5f}); }

    /// Also takes the picture's size. False when the file cannot be used.
    bool setPicture(const std::string& file);
    /// Shows only `part`, in points from the picture's top left.
    bool setPicture(const std::string& file, const Rect& part);
    /// The empty string when there is none.
    std::string getPicture() const { return texture ? texture->getFile() : ""; }

    bool isFlippedX() const { return flippedX; }
    void setFlippedX(bool isFlipped) { flippedX = isFlipped; }

protected:
    void draw(Canvas& canvas, const Transform& nodeToWorld) override { drawTinted(canvas, nodeToWorld, getTint()); }
    void drawTinted(Canvas& canvas, const Transform& nodeToWorld, Color4F tint) const;

private:
    std::shared_ptr<Texture> texture;
    TextureArea area;
    bool flippedX = false;
};

} // namespace engine
