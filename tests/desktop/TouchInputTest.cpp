/*
 * Feeds hand-made SDL mouse and finger events to a desktop::TouchInput and compares the touches
 * that reach the scene's listener. The helpers take y in window pixels from the top, and each
 * touch heard becomes a text with its start and present height in design points. The picture fills
 * rows 50 to 150, so row y comes out as (150 - y) * 10.
 */
#include "desktop/TouchInput.h"
#include "support/StageTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

/// The window has 192 x 200 pixels, of which the picture takes the middle 100 rows, at 10 points a pixel.
struct TouchInputTest : StageTest {
    TouchInputTest() {
        director->setDesignResolution({1920, 1000});
        SDL_SetWindowSize(window.getHandle(), 192, 200);
        const auto note = [this](const std::string& phase) {
            return [this, phase](const Touch& touch) {
                const glm::ivec2 from = glm::round(touch.startLocation), to = glm::round(touch.location);
                heard.push_back(phase + " " + std::to_string(from.y) + ">" + std::to_string(to.y));
                return true;
            };
        };
        scene->setTouchListener({.onBegan = note("began"), .onMoved = note("moved"), .onEnded = note("ended")});
    }

    // The state field stays 0 even for a press or a drag, so the input must go by the event type
    // and the presses it has seen before.
    void mouse(Uint32 type, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 device = 0) {
        SDL_Event event{};
        if (type == SDL_MOUSEMOTION)
            event.motion = {type, 0, 0, device, 0, 96, y, 0, 0};
        else
            event.button = {type, 0, 0, device, button, 0, 1, 0, 96, y};
        input.handle(event);
    }
    void finger(Uint32 type, SDL_FingerID id, int y, SDL_TouchID device = 1) {
        input.handle({.tfinger = {type, 0, device, id, 0.5f, y / 200.0f, 0, 0, 1, 0}});
    }

    Window window{"", {192, 100}, Window::Kind::OFFSCREEN};
    desktop::TouchInput input{window};
    std::vector<std::string> heard;
};

} // namespace

TEST_F(TouchInputTest, TheMouseAndEachFingerAreTouchesOfTheirOwn) {
    // The low 32 bits of both ids are 0, so an id cut to 32 bits would merge the two fingers.
    constexpr SDL_FingerID first = 0, second = SDL_FingerID(1) << 32;
    mouse(SDL_MOUSEBUTTONDOWN, 60);
    finger(SDL_FINGERDOWN, first, 100);
    finger(SDL_FINGERDOWN, second, 140);
    finger(SDL_FINGERMOTION, first, 110);
    mouse(SDL_MOUSEMOTION, 70);
    finger(SDL_FINGERUP, second, 140);
    // Row 40 lies in the upper bar and gives 1100, beyond the picture's 1000 points; a touch that
    // began inside still ends out there.
    mouse(SDL_MOUSEBUTTONUP, 40);
    EXPECT_THAT(heard, ElementsAre("began 900>900", "began 500>500", "began 100>100", "moved 500>400", "moved 900>800",
                                   "ended 100>100", "ended 900>1100"));
}

TEST_F(TouchInputTest, EchoesHoveringOtherButtonsAndTheBarsAreNoTouches) {
    // SDL gives these two device ids to mouse events it makes from touches, and to touches it
    // makes from the mouse.
    mouse(SDL_MOUSEBUTTONDOWN, 100, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID);
    finger(SDL_FINGERDOWN, 0, 100, SDL_MOUSE_TOUCHID);
    mouse(SDL_MOUSEMOTION, 100);
    mouse(SDL_MOUSEBUTTONDOWN, 100, SDL_BUTTON_RIGHT);
    // Row 20 is in the bar, so no touch begins, and the release inside the picture has nothing to
    // end.
    mouse(SDL_MOUSEBUTTONDOWN, 20);
    mouse(SDL_MOUSEBUTTONUP, 100);
    EXPECT_THAT(heard, ElementsAre());
}
