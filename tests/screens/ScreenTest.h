#pragma once

#include "playtest/App.h"
#include "screens/TitleScene.h"
#include "windows/MathCheckWindow.h"

#include <gmock/gmock.h>

/// The real application, still on its logo, so that a test can fill the store before the title reads it.
/// It fails on any logged error that it has not taken.
class ScreenTest : public testing::Test, public App {
protected:
    using App::App;
    void TearDown() override { EXPECT_THAT(errors, testing::IsEmpty()); }

    /// Long enough for any slide, page turn, shake or pop-in to end.
    void settle() { runFor(1); }

    template <class Screen>
    Screen* await() {
        if (!runUntil([this] { return getScreen<Screen>(); }, 10))
            throw std::runtime_error(std::string("never reached ") + typeid(Screen).name());
        settle();
        return getScreen<Screen>();
    }

    /// The centre of the last node that shows `fileName`.
    Vec2 placeOf(const std::string& fileName) const {
        const Sprite* sprite = findPicture(fileName);
        if (!sprite)
            throw std::runtime_error("there is no " + fileName);
        return centerOf(sprite);
    }
    void press(const std::string& fileName) {
        tap(placeOf(fileName));
        settle();
    }
    void tapOutsidePanel() {
        tap(Vec2(1, 1));
        settle();
    }

    void answerGate(bool correctly) {
        const auto* gate = find<MathCheckWindow>();
        ASSERT_TRUE(gate);
        tap(findLabel(std::to_string((gate->getMathAnswer() + (correctly ? 0 : 1)) % 10)));
        settle();
    }
    /// From the title, by its corner button and through the gate.
    template <class Screen>
    Screen* openBehindGate(const std::string& cornerButton) {
        await<TitleScene>();
        press(cornerButton);
        answerGate(true);
        return await<Screen>();
    }
    void goHome() {
        press("home_button.png");
        await<TitleScene>();
    }

    /// Drags the list until `node` is at about mid-height, or the list has reached its end.
    void scrollTo(const Node* node) {
        const Vec2 grip = director->getWinSize().at(0.02f, 0.5f);
        for (int stroke = 0; stroke < 10 && std::abs(centerOf(node).y - grip.y) > 200; ++stroke) {
            drag(grip, grip + Vec2(0, std::clamp(grip.y - centerOf(node).y, -400.0f, 400.0f)), 1.5);
            settle();
        }
    }

    /// Puts a finger on each place, then lifts them in that order, `gap` seconds apart.
    void tapTogether(const std::vector<Vec2>& places, double gap = 0) {
        for (int finger = 0; finger < std::ssize(places); ++finger)
            director->touchBegan(finger, places[finger]);
        step();
        for (int finger = 0; finger < std::ssize(places); ++finger) {
            director->touchEnded(finger, places[finger]);
            runFor(gap);
        }
        step();
    }

    int countWindows() const { return static_cast<int>(findAll<ModalWindow>().size()); }
    bool hasPlayed(const std::string& name) const { return std::ranges::count(sounds, "sounds/ogg/" + name + ".ogg"); }
};
