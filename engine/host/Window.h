#pragma once

#include "engine/render/Renderer.h"

#include <optional>

struct SDL_Window;

namespace engine {

/// A window with a GL context, which shows canvases as large as fits without changing their shape.
class Window {
public:
    enum class Kind {
        DESKTOP,  ///< resizable, and at first no larger than the display
        OFFSCREEN ///< exactly the size asked for; needs no display
    };

    /// The connection to the display; throws `std::runtime_error` when there is none. While it lasts, pictures decode
    /// as soon as they are loaded. Each window has its own, so only a host that loads before its window opens needs
    /// one.
    struct VideoSystem {
        explicit VideoSystem(Kind kind);
        ~VideoSystem();
    };

    /// Throws `std::runtime_error` when there is no display or no OpenGL ES 2.
    Window(const std::string& title, Size pixels, Kind kind);

    void render(const Canvas& canvas);
    /// Shows what was rendered.
    void present();
    /// Waits until all that was rendered has really been drawn.
    void finish();
    /// What was rendered and not yet presented.
    Image capture() const { return Renderer::readPixels(getViewport()); }

    /// Turns a place in the window, in fractions from its top left, into points of a canvas of `canvasSize`.
    Vec2 toCanvasPoint(Vec2 fractions, Size canvasSize) const;
    SDL_Window* getHandle() const { return window.get(); }

private:
    Vec2 getDrawableSize() const;
    Rect getViewport() const;

    Size shape;
    VideoSystem video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(void*)> context;
    std::optional<Renderer> renderer;
};

} // namespace engine
