#pragma once

#include "engine/render/Canvas.h"

#include <map>
#include <optional>

namespace engine {

struct GpuPicture;

/// Draws canvases with OpenGL ES 2, one draw call for each run of quads that share a texture. Quads that do not
/// overlap what lies between them are drawn together, since changing textures costs more than drawing.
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

    struct SharedTexture;

private:
    struct Vertex {
        Vec2 position, texturePoint;
        Color4F color;
    };

    /// One draw call.
    struct Draw {
        unsigned texture;
        bool blends;
        std::size_t firstVertex, numVertices;
    };

    void uploadVertices(const Canvas& canvas);
    std::vector<std::optional<std::vector<Canvas::Quad>>>
    uncoveredParts(const Canvas& canvas, const Canvas::Pass& pass, const std::vector<const GpuPicture*>& pictures);
    void addVertices(const Canvas::Quad& quad, const GpuPicture* picture, Vec2 shift, Vec2 toClipSpace);
    void drawPass(std::size_t passIndex);
    /// Uploads the picture, and any that share its texture, if it has no copy of this renderer's yet.
    const GpuPicture& pictureOf(Texture& texture);

    std::shared_ptr<const bool> lifetime =
        std::make_shared<bool>(); ///< tells textures whether their copies still exist
    unsigned program = 0, vertexBuffer = 0, whiteTexture = 0;
    std::vector<Vertex> vertices;
    std::vector<Draw> draws;
    std::vector<std::size_t> passDraws; ///< the first draw of each pass
    std::map<std::shared_ptr<const std::vector<std::string>>, std::weak_ptr<SharedTexture>> sharedTextures;
};

} // namespace engine
