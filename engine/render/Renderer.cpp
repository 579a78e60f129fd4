/*
 * Draws a canvas with OpenGL ES. One frame's vertices for all passes go into a single buffer
 * first, and along the way pictures are brought to the GPU, hidden parts of big quads are cut away
 * and quads are grouped by texture; the passes are then drawn from the recorded ranges, each under
 * its own clip. GPU copies hang on the textures and may outlive the renderer, so they hold a weak
 * pointer that expires with it. The GL context must be current throughout.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Occlusion.h"
#include "engine/render/SharedTexture.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <stdexcept>

namespace engine {
namespace {

// Positions arrive in clip space already, as addVertices converts them.
constexpr const char* vertexShader = R"(
    attribute vec2 position, texturePoint;
    attribute vec4 color;
    varying vec2 point;
    varying vec4 tint;
    void main() {
        gl_Position = vec4(position, 0.0, 1.0);
        point = texturePoint;
        tint = color;
    })";

// Medium precision may be too coarse to address single pixels of a large texture. Picture and tint
// both have alpha multiplied in, and so has their product.
constexpr const char* fragmentShader = R"(
    #ifdef GL_FRAGMENT_PRECISION_HIGH
    precision highp float;
    #else
    precision mediump float;
    #endif
    uniform sampler2D picture;
    varying vec2 point;
    varying vec4 tint;
    void main() { gl_FragColor = texture2D(picture, point) * tint; })";

// Two triangles that share no vertices, as there is no index buffer.
constexpr int verticesPerQuad = 6;
/// Of the window: a quad this big or bigger is worth not drawing where it is hidden.
constexpr float bigShare = 0.1f;
/// Enough for the parts of a few balloons or moles, and a bound on the time spent looking.
constexpr std::ptrdiff_t batchesLookedBack = 16;

void attachShader(GLuint program, GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // Only marks the shader for deletion; it lives on while it is attached to the program. A
    // failed compile is not asked about here but shows up as a failed link in buildProgram.
    glDeleteShader(shader);
}

GLuint buildProgram() {
    const GLuint program = glCreateProgram();
    attachShader(program, GL_VERTEX_SHADER, vertexShader);
    attachShader(program, GL_FRAGMENT_SHADER, fragmentShader);
    glLinkProgram(program);
    GLint isLinked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
    if (!isLinked)
        throw std::runtime_error("the shaders do not build");
    return program;
}

GLuint upload(const Image& image) {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    // The default minifying filter expects mipmaps, without which the texture would sample as
    // black. Clamping is what ES 2 requires for sizes that are not powers of two.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.pixels.data());
    return name;
}

} // namespace

/// Where the GPU keeps a picture: a texture of its own, or a place in one that it shares.
struct GpuPicture : Texture::GpuCopy {
    GLuint name = 0;
    /// The picture's top left corner and size in the texture, in fractions of the texture's size.
    Vec2 origin{0, 0}, scale{1, 1};
    /// False once the renderer that made it, and so its texture, is gone.
    virtual bool isCurrent() const = 0;

    /// What of the picture, in fractions of its size from its top left, hides what lies under it.
    std::optional<Rect> opaqueMiddle;
};

namespace {

struct OwnTexture : GpuPicture {
    OwnTexture(GLuint textureName, std::weak_ptr<const bool> renderer) : renderer(std::move(renderer)) {
        name = textureName;
    }
    ~OwnTexture() override {
        // Once its renderer is gone, the name may stand for a texture of another one, so it must
        // not be deleted.
        if (isCurrent())
            glDeleteTextures(1, &name);
    }
    bool isCurrent() const override { return !renderer.expired(); }

    std::weak_ptr<const bool> renderer;
};

} // namespace

/// Lives while one of the pictures that share it is on the GPU.
struct Renderer::SharedTexture {
    // Takes over the places and uploads the image; the pixels in memory are not kept.
    SharedTexture(const std::pair<Image, PackedPictures>& packed, std::weak_ptr<const bool> renderer)
        : name(upload(packed.first)), places(packed.second.places), renderer(std::move(renderer)) {}
    ~SharedTexture() {
        if (!renderer.expired())
            glDeleteTextures(1, &name);
    }

    GLuint name;
    std::map<std::string, PackedPictures::Place> places;
    std::weak_ptr<const bool> renderer;
};

namespace {

struct PictureInSharedTexture : GpuPicture {
    // The opaque middle stays empty, so a picture in a shared texture can be cut but never hides
    // others.
    PictureInSharedTexture(std::shared_ptr<Renderer::SharedTexture> shared, const PackedPictures::Place& place)
        : texture(std::move(shared)) {
        name = texture->name;
        origin = place.origin;
        scale = place.scale;
    }
    bool isCurrent() const override { return !texture->renderer.expired(); }

    // Holds the shared texture alive; the last picture to let go deletes it.
    std::shared_ptr<Renderer::SharedTexture> texture;
};

/// `texture` and the other pictures that share its GPU texture in one image, decoded one at a time.
std::pair<Image, PackedPictures> packTogether(Texture& texture, const std::vector<std::string>& files) {
    // A null entry stands for `texture` itself, which the caller already holds.
    std::map<std::string, std::shared_ptr<Texture>> textures;
    std::map<std::string, glm::ivec2> sizes;
    for (const std::string& file : files) {
        const auto other = file == texture.getFile() ? nullptr : Texture::load(file);
        // A file that does not load is left out and gets no place.
        if (Texture* member = file == texture.getFile() ? &texture : other.get()) {
            textures[file] = other;
            sizes[file] = glm::ivec2(member->getPixelSize().width, member->getPixelSize().height);
        }
    }
    // The layout needs only the sizes, so nothing has to be decoded before this point.
    PackedPictures packed = PackedPictures::layOut(sizes);
    Image image{packed.width, packed.height, std::vector<Image::Pixel>(std::size_t(packed.width) * packed.height)};
    for (const auto& [file, other] : textures)
        packed.copyInto(image, file, other ? other->decode() : texture.decode());
    return {std::move(image), std::move(packed)};
}

float areaOf(const Corners& corners) {
    // The length of the cross product, which is also right for turned or slanted quads: (4, 0) and
    // (1, 3) give 12.
    const Vec2 across = corners[1] - corners[0], up = corners[3] - corners[0];
    return std::abs(across.x * up.y - across.y * up.x);
}

// Additive quads have alpha 0 and so blend too. Plain colour is judged by its alpha alone.
bool needsBlending(const Canvas::Quad& quad) { return quad.color.a < 1 || (quad.texture && !quad.texture->isOpaque()); }

void clipTo(Vec2 low, Vec2 high) {
    // Both edges are rounded, not the size, so that clips with a common edge meet without a gap. A
    // pass shifted wholly out of view would give a negative size, which OpenGL rejects.
    const glm::ivec2 from = glm::round(low), size = glm::max(glm::ivec2(glm::round(high)) - from, 0);
    glScissor(from.x, from.y, size.x, size.y);
}

} // namespace

// The single white pixel lets plain colour go through the same shader, as white times the tint is
// the tint.
Renderer::Renderer() : program(buildProgram()), whiteTexture(upload({1, 1, {{255, 255, 255, 255}}})) {
    glUseProgram(program);
    glGenBuffers(1, &vertexBuffer);
    // The attribute pointers below refer to whichever buffer is bound when they are set, so this
    // must come first. Program, buffer and blend function are set here once, and render relies on
    // them.
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    const auto describe = [this](const char* name, int floats, std::size_t offset) {
        const GLint location = glGetAttribLocation(program, name);
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, floats, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offset));
    };
    describe("position", 2, offsetof(Vertex, position));
    describe("texturePoint", 2, offsetof(Vertex, texturePoint));
    describe("color", 4, offsetof(Vertex, color));
    // Colours have alpha multiplied in, so the source is added as it is. With alpha 0 nothing is
    // taken from what lies beneath, which makes additive light.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
    glClearColor(0, 0, 0, 1);
}

Renderer::~Renderer() {
    glDeleteTextures(1, &whiteTexture);
    glDeleteBuffers(1, &vertexBuffer);
    glDeleteProgram(program);
}

void Renderer::render(const Canvas& canvas, const Rect& viewport) {
    // The scissor left from the last frame would limit the clear too, and the surface around the
    // viewport would keep old pixels.
    glDisable(GL_SCISSOR_TEST);
    glClear(GL_COLOR_BUFFER_BIT);
    glViewport(viewport.left(), viewport.bottom(), viewport.size.width, viewport.size.height);
    uploadVertices(canvas);
    glEnable(GL_SCISSOR_TEST);
    const Vec2 low = viewport.origin, high = low + viewport.size.at(1, 1);
    for (std::size_t index = 0; index < canvas.getPasses().size(); ++index) {
        // Converts the offset from window units to pixels: 100 in a window 400 wide is 200 in a
        // viewport of 800. The clip is where the viewport and its shifted self overlap.
        const Vec2 shift = canvas.getPasses()[index].offset / canvas.getWindowSize().at(1, 1) * (high - low);
        clipTo(glm::max(low, low + shift), glm::min(high, high + shift));
        drawPass(index);
    }
}

namespace {

/// Quads that share a texture, drawn in one call.
struct Batch {
    GLuint texture;
    bool blends;
    std::vector<std::size_t> quads;
    // One box for each quad, not one around them all, which would report overlaps in the gaps
    // between them.
    std::vector<Rect> bounds;

    bool overlaps(const Rect& area) const {
        return std::ranges::any_of(bounds, [&](const Rect& each) { return each.intersects(area); });
    }
};

/// The pass's quads in an order that draws the same picture with fewer changes of texture: a quad joins an earlier
/// run of its texture when nothing drawn in between overlaps it.
std::vector<Batch> batchesOf(const Canvas& canvas, const Canvas::Pass& pass, const std::vector<GLuint>& textures) {
    std::vector<Batch> batches;
    for (std::size_t index = pass.begin; index < pass.end; ++index) {
        const auto& quad = canvas.getQuads()[index];
        const GLuint texture = textures[index - pass.begin];
        const Rect area = boundsOf(quad.corners);
        const bool blends = needsBlending(quad);
        auto joined = batches.end();
        const auto farthest = batches.rbegin() + std::min<std::ptrdiff_t>(std::ssize(batches), batchesLookedBack);
        // Goes back from the newest batch. The texture is compared before the overlap, since a
        // quad may cover those of its own batch: it is appended after them. Of A, B, A the last
        // joins the first unless it overlaps B, in which case it starts a third batch.
        for (auto batch = batches.rbegin(); batch != farthest; ++batch) {
            if (batch->texture == texture) {
                // The base of a reverse iterator is one past its element, hence the step back.
                joined = std::prev(batch.base());
                break;
            }
            if (batch->overlaps(area))
                break;
        }
        if (joined == batches.end())
            joined = batches.insert(batches.end(), {texture, false, {}, {}});
        // Premultiplied alpha blends what covers its pixels to just what it would draw unblended.
        joined->blends = joined->blends || blends;
        joined->quads.push_back(index);
        joined->bounds.push_back(area);
    }
    return batches;
}

} // namespace

void Renderer::uploadVertices(const Canvas& canvas) {
    // Maps the window to the range from -1 to 1 together with the subtraction in addVertices: in a
    // window 400 wide, x = 100 becomes 0.5 and then -0.5.
    const Vec2 toClipSpace = 2.0f / canvas.getWindowSize().at(1, 1);
    vertices.clear();
    draws.clear();
    passDraws.clear();
    for (const auto& pass : canvas.getPasses()) {
        std::vector<const GpuPicture*> pictures;
        std::vector<GLuint> textures;
        for (std::size_t index = pass.begin; index < pass.end; ++index) {
            Texture* texture = canvas.getQuads()[index].texture;
            // May decode and upload. The pointers stay good for the frame, because the textures
            // own the copies and a current copy is not replaced.
            pictures.push_back(texture ? &pictureOf(*texture) : nullptr);
            textures.push_back(texture ? pictures.back()->name : whiteTexture);
        }
        const auto uncovered = uncoveredParts(canvas, pass, pictures);
        // Remembers where the pass's draws begin; drawPass finds their end from the next pass's
        // entry.
        passDraws.push_back(draws.size());
        for (const Batch& batch : batchesOf(canvas, pass, textures)) {
            const std::size_t firstVertex = vertices.size();
            for (const std::size_t index : batch.quads) {
                const GpuPicture* picture = pictures[index - pass.begin];
                const auto& parts = uncovered[index - pass.begin];
                // No list means that the quad is drawn whole; an empty one adds no vertices at
                // all.
                if (!parts)
                    addVertices(canvas.getQuads()[index], picture, pass.offset * toClipSpace, toClipSpace);
                for (const Canvas::Quad& part : parts.value_or(std::vector<Canvas::Quad>{}))
                    addVertices(part, picture, pass.offset * toClipSpace, toClipSpace);
            }
            draws.push_back({batch.texture, batch.blends, firstVertex, vertices.size() - firstVertex});
        }
    }
    // Hands over fresh storage each frame, so the driver need not wait for draws that still read
    // the old one.
    glBufferData(GL_ARRAY_BUFFER, vertices.size() * sizeof(Vertex), vertices.data(), GL_STREAM_DRAW);
}

/// For each big quad of the pass that a later one hides in part, the parts of it that show; empty for the others.
std::vector<std::optional<std::vector<Canvas::Quad>>>
Renderer::uncoveredParts(const Canvas& canvas, const Canvas::Pass& pass,
                         const std::vector<const GpuPicture*>& pictures) {
    // For a window of 1000 by 600 this is 60000. Both the cover and the quad beneath must reach
    // it, which keeps the search short and the cuts worthwhile.
    const float bigArea = bigShare * canvas.getWindowSize().width * canvas.getWindowSize().height;
    const auto quadAt = [&](std::size_t index) -> const Canvas::Quad& { return canvas.getQuads()[pass.begin + index]; };
    // Collected in drawing order, so a cover hides only quads with a lower index. Covers count
    // within their own pass, where all quads share one offset.
    std::vector<std::pair<std::size_t, Rect>> covers;
    for (std::size_t index = 0; index < pictures.size(); ++index)
        if (pictures[index] && pictures[index]->opaqueMiddle)
            if (const auto cover = coverOf(quadAt(index), *pictures[index]->opaqueMiddle);
                cover && cover->size.width * cover->size.height >= bigArea)
                covers.emplace_back(index, *cover);
    std::vector<std::optional<std::vector<Canvas::Quad>>> uncovered(pictures.size());
    for (const auto& [coverIndex, cover] : covers)
        for (std::size_t index = 0; index < coverIndex; ++index)
            if (!uncovered[index] && areaOf(quadAt(index).corners) >= bigArea)
                uncovered[index] = partsOutside(quadAt(index), cover);
    return uncovered;
}

void Renderer::addVertices(const Canvas::Quad& quad, const GpuPicture* picture, Vec2 shift, Vec2 toClipSpace) {
    const auto [left, top, right, bottom] = quad.area;
    // In the order of the corners, counterclockwise from the bottom left.
    Corners texturePoints{{{left, bottom}, {right, bottom}, {right, top}, {left, top}}};
    if (picture)
        for (Vec2& point : texturePoints)
            point = picture->origin + point * picture->scale;
    for (const int corner : {0, 1, 2, 0, 2, 3})
        vertices.push_back({quad.corners[corner] * toClipSpace + shift - 1.0f, texturePoints[corner], quad.color});
}

void Renderer::drawPass(std::size_t passIndex) {
    // With passes starting at 0 and 3 and five draws in all, the first pass has draws 0 to 2 and
    // the second 3 and 4.
    const std::size_t end = passIndex + 1 < passDraws.size() ? passDraws[passIndex + 1] : draws.size();
    for (std::size_t index = passDraws[passIndex]; index < end; ++index) {
        const Draw& draw = draws[index];
        glBindTexture(GL_TEXTURE_2D, draw.texture);
        // Opaque batches are written without reading what lies beneath, which is cheaper.
        draw.blends ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
        glDrawArrays(GL_TRIANGLES, draw.firstVertex, draw.numVertices);
    }
}

const GpuPicture& Renderer::pictureOf(Texture& texture) {
    // The cast holds because the copies stored below all derive from GpuPicture. A copy from a
    // renderer that is gone is passed over and then replaced.
    if (const auto* copy = static_cast<const GpuPicture*>(texture.gpuCopy.get()); copy && copy->isCurrent())
        return *copy;
    if (const auto sharers = texture.getSharers()) {
        // The map holds weak pointers, so a shared texture goes away with its last picture. When
        // that has happened, or on first use, the whole group is packed and uploaded anew.
        std::shared_ptr<SharedTexture> shared = sharedTextures[sharers].lock();
        if (!shared) {
            shared = std::make_shared<SharedTexture>(packTogether(texture, *sharers), lifetime);
            sharedTextures[sharers] = shared;
        }
        // A picture without a place in the shared texture falls through to one of its own.
        if (const auto place = shared->places.find(texture.getFile()); place != shared->places.end()) {
            texture.gpuCopy = std::make_unique<PictureInSharedTexture>(shared, place->second);
            return static_cast<const GpuPicture&>(*texture.gpuCopy);
        }
    }
    const Image image = texture.decode();
    auto own = std::make_unique<OwnTexture>(upload(image), lifetime);
    // Found here while the pixels are still in memory, so it costs one scan per upload and nothing
    // per frame.
    own->opaqueMiddle = opaqueMiddleOf(image);
    texture.gpuCopy = std::move(own);
    return static_cast<const GpuPicture&>(*texture.gpuCopy);
}

Image Renderer::readPixels(const Rect& viewport) {
    const int width = viewport.size.width, height = viewport.size.height;
    Image image{width, height, std::vector<Image::Pixel>(std::size_t(width) * height)};
    glReadPixels(viewport.left(), viewport.bottom(), width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    const auto row = [&](int y) { return image.pixels.begin() + y * width; };
    // OpenGL returns the bottom row first, while an image starts at the top. Of five rows, 0 and 4
    // and then 1 and 3 change places, and the middle one stays.
    for (int y = 0; y < height / 2; ++y)
        std::swap_ranges(row(y), row(y + 1), row(height - 1 - y));
    return image;
}

} // namespace engine
