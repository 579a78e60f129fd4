/*
 * Loads pictures as textures, sizes the node to them in points, and draws the chosen area with a
 * tint.
 */
#include "engine/scene/Sprite.h"

#include "engine/scene/Director.h"

namespace engine {

Sprite* Sprite::create(const std::string& file) {
    Sprite* sprite = create();
    sprite->setPicture(file);
    return sprite;
}

bool Sprite::setPicture(const std::string& file) {
    texture = Texture::load(file);
    // Drops the part that an earlier call may have chosen.
    area = {};
    const Size pixels = texture ? texture->getPixelSize() : Size{};
    const float pixelsPerPoint = Director::getInstance()->getContentScaleFactor();
    // At a content scale of 2, a picture 200 pixels wide becomes 100 points wide.
    setContentSize({pixels.width / pixelsPerPoint, pixels.height / pixelsPerPoint});
    return texture != nullptr;
}

bool Sprite::setPicture(const std::string& file, const Rect& part) {
    if (!setPicture(file))
        return false;
    // The content size is still that of the whole picture here, in points like `part`, so this
    // must precede the next line.
    area = TextureArea::ofPixels(part, getContentSize());
    setContentSize(part.size);
    return true;
}

void Sprite::drawTinted(Canvas& canvas, const Transform& nodeToWorld, Color4F tint) const {
    if (!texture)
        return;
    TextureArea shown = area;
    // Swapping the texture's edges mirrors the picture while its corners stay in place.
    if (flippedX)
        std::swap(shown.left, shown.right);
    canvas.draw(texture.get(), transformRect(nodeToWorld, {{}, getContentSize()}), shown, tint);
}

} // namespace engine
