#pragma once

#include "engine/render/Canvas.h"

namespace engine {

/// Draws canvases with OpenGL ES 2, one draw call for each run of quads that share a texture.
/// Needs a current context for as long as it lives.
class Renderer {
public:
    /// Throws `std::runtime_error` when the shaders do not build.
    Renderer();
    ~Renderer();

    /// Fills `viewport`, in pixels from the bottom left, with the canvas and everything around it with black.
    void render(const Canvas& canvas, const Rect& viewport);
    /// What was last rendered there.
    static Image readPixels(const Rect& viewport);

private:
    struct Vertex {
        Vec2 position, texturePoint;
        Color4F color;
    };

    void uploadVertices(const Canvas& canvas);
    void drawPass(const Canvas& canvas, const Canvas::Pass& pass);
    void bind(Texture* texture);

    std::shared_ptr<const bool> lifetime =
        std::make_shared<bool>(); ///< tells textures whether their copies still exist
    unsigned program = 0, vertexBuffer = 0, whiteTexture = 0;
    std::vector<Vertex> vertices;
};

} // namespace engine
