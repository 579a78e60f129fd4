#include "engine/host/Window.h"

#include "engine/scene/View.h"

#include <GLES2/gl2.h>
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <malloc.h>
#include <stdexcept>

namespace engine {
namespace {

constexpr float shareOfDisplay = 0.9f;

void requestContext(const GLContextAttrs& attrs) {
    const std::pair<SDL_GLattr, int> requests[] = {{SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES},
                                                   {SDL_GL_CONTEXT_MAJOR_VERSION, 2},
                                                   {SDL_GL_CONTEXT_MINOR_VERSION, 0},
                                                   {SDL_GL_RED_SIZE, attrs.redBits},
                                                   {SDL_GL_GREEN_SIZE, attrs.greenBits},
                                                   {SDL_GL_BLUE_SIZE, attrs.blueBits},
                                                   {SDL_GL_ALPHA_SIZE, attrs.alphaBits},
                                                   {SDL_GL_DEPTH_SIZE, attrs.depthBits},
                                                   {SDL_GL_STENCIL_SIZE, attrs.stencilBits},
                                                   {SDL_GL_MULTISAMPLESAMPLES, attrs.multisamplingCount}};
    for (const auto& [attribute, value] : requests)
        SDL_GL_SetAttribute(attribute, value);
}

/// Left alone, glibc learns to keep freed blocks as large as a background for reuse, in a heap for each decoding
/// thread, and the process swells to several times what it holds.
void returnFreedPicturesToTheSystem() {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 256 << 10);
#endif
}

/// SDL and SDL_image set themselves up on first use, and threads that race to do it can spoil that for good: the
/// processor's features, once misread, leave the sound device without the converters that every mono voice needs.
/// So the first use is here, before any picture decodes on another thread.
void prepareForDecodingThreads() {
    IMG_Init(IMG_INIT_PNG);
    SDL_HasSSE2(); // works out all of the processor's features at once
}

float scaleToFit(Size shape, Vec2 room) { return std::min(room.x / shape.width, room.y / shape.height); }

SDL_Window* openWindow(const std::string& title, Size pixels, Window::Kind kind) {
    requestContext(View::contextAttrs);
    Uint32 flags = SDL_WINDOW_OPENGL;
    float scale = 1;
    if (SDL_Rect display; kind == Window::Kind::DESKTOP && SDL_GetDisplayUsableBounds(0, &display) == 0)
        scale = std::min(scaleToFit(pixels, Vec2(display.w, display.h) * shareOfDisplay), 1.0f);
    if (kind == Window::Kind::DESKTOP)
        flags |= SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    const glm::ivec2 size = glm::round(pixels.at(scale, scale));
    return SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
}

} // namespace

Window::VideoSystem::VideoSystem(Kind kind) {
    if (kind == Kind::OFFSCREEN)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    const bool isDriverChosen = SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(std::string("no display (") + SDL_GetError() + ")");
    // Left to itself, SDL falls back on a driver that shows nothing.
    const std::string driver = SDL_GetCurrentVideoDriver();
    if (!isDriverChosen && (driver == "offscreen" || driver == "dummy")) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("no display to open a window on");
    }
    prepareForDecodingThreads();
    returnFreedPicturesToTheSystem();
    Texture::setDecodesAhead(true);
}

Window::VideoSystem::~VideoSystem() {
    Texture::setDecodesAhead(false);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window(const std::string& title, Size pixels, Kind kind)
    : shape(pixels), video(kind), window(openWindow(title, pixels, kind), SDL_DestroyWindow),
      context(window ? SDL_GL_CreateContext(window.get()) : nullptr, SDL_GL_DeleteContext) {
    if (!context)
        throw std::runtime_error(std::string("cannot open an OpenGL ES 2 window (") + SDL_GetError() + ")");
    renderer.emplace();
}

void Window::render(const Canvas& canvas) { renderer->render(canvas, getViewport()); }

void Window::present() { SDL_GL_SwapWindow(window.get()); }

void Window::finish() { glFinish(); }

Vec2 Window::getDrawableSize() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(window.get(), &size.x, &size.y);
    return size;
}

Rect Window::getViewport() const {
    const Vec2 room = getDrawableSize();
    const float scale = scaleToFit(shape, room);
    const Vec2 size = glm::round(shape.at(scale, scale));
    return {glm::floor((room - size) / 2.0f), {size.x, size.y}};
}

Vec2 Window::toCanvasPoint(Vec2 fractions, Size canvasSize) const {
    const Rect viewport = getViewport();
    const Vec2 pixel = Vec2(fractions.x, 1 - fractions.y) * getDrawableSize();
    return (pixel - viewport.origin) / viewport.size.at(1, 1) * canvasSize.at(1, 1);
}

} // namespace engine
