/*
 * Draws the frames between two scenes by adding each as a canvas pass with its own offset and
 * opacity. Later passes cover earlier ones, so the order of the calls matters.
 */
#include "engine/scene/Transition.h"

#include "engine/core/Easing.h"

namespace engine {

void drawScene(Canvas& canvas, Scene& scene, Vec2 offset, float opacity) {
    canvas.addPass(offset, opacity, [&] { scene.visit(canvas, Transform(1)); });
}

void FadeTransition::draw(Canvas& canvas, Scene& leaving, Scene& entering, float progress) const {
    drawScene(canvas, progress < 0.5f ? leaving : entering);
    // Rises from 0 to 1 and falls back: 0.5 at progress 0.25, 1 at 0.5, where the full cover hides
    // the change of scenes.
    const float cover = 1 - std::abs(2 * progress - 1);
    const Corners window = transformRect(Transform(1), {{}, canvas.getWindowSize()});
    canvas.addPass({}, cover, [&] { canvas.fill(window, color.withAlpha(1)); });
}

void CrossFadeTransition::draw(Canvas& canvas, Scene& leaving, Scene& entering, float progress) const {
    drawScene(canvas, entering);
    drawScene(canvas, leaving, {}, 1 - progress);
}

void drawSceneEntering(Canvas& canvas, Scene& leaving, Scene& entering, float progress, int side, bool pushes) {
    const Vec2 start(0, side * canvas.getWindowSize().height);
    // With `side` 1, height 600 and an eased value of 0.5, the new scene stands at 300 and a
    // pushed old one at -300.
    const Vec2 travelled = -start * easing::settle(progress, 2);
    drawScene(canvas, leaving, pushes ? travelled : Vec2());
    drawScene(canvas, entering, start + travelled);
}

} // namespace engine
