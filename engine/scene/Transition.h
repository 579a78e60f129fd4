#pragma once

#include "engine/render/Canvas.h"
#include "engine/scene/Scene.h"

namespace engine {

/// How one scene gives way to the next on screen.
class Transition : public Ref {
public:
    explicit Transition(float seconds) : duration(seconds) {}

    float getDuration() const { return duration; }
    /// `progress` goes from 0 to 1.
    virtual void draw(Canvas& canvas, Scene& leaving, Scene& entering, float progress) const = 0;

private:
    float duration;
};

/// Fades the old scene into a colour, and the new one out of it.
class FadeTransition : public Transition {
public:
    static Transition* create(float seconds, Color3B color = Color3B::BLACK) {
        return autoreleased<FadeTransition>(seconds, color);
    }
    FadeTransition(float seconds, Color3B color) : Transition(seconds), color(color) {}
    void draw(Canvas& canvas, Scene& leaving, Scene& entering, float progress) const override;

private:
    Color3B color;
};

class CrossFadeTransition : public Transition {
public:
    static Transition* create(float seconds) { return autoreleased<CrossFadeTransition>(seconds); }
    using Transition::Transition;
    void draw(Canvas& canvas, Scene& leaving, Scene& entering, float progress) const override;
};

/// The new scene comes in over the top edge (`side` 1) or the bottom edge (-1), covering the old one or pushing it out.
void drawSceneEntering(Canvas& canvas, Scene& leaving, Scene& entering, float progress, int side, bool pushes);

template <int side, bool pushes>
class EdgeTransition : public Transition {
public:
    static Transition* create(float seconds) { return autoreleased<EdgeTransition>(seconds); }
    using Transition::Transition;
    void draw(Canvas& canvas, Scene& leaving, Scene& entering, float progress) const override {
        drawSceneEntering(canvas, leaving, entering, progress, side, pushes);
    }
};

using MoveInFromTopTransition = EdgeTransition<1, false>;
using SlideInFromTopTransition = EdgeTransition<1, true>;
using SlideInFromBottomTransition = EdgeTransition<-1, true>;

/// Adds a scene to the canvas as one pass.
void drawScene(Canvas& canvas, Scene& scene, Vec2 offset = {}, float opacity = 1);

} // namespace engine
