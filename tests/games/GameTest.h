#pragma once

#include "playtest/Robot.h"
#include "services/CommonUtils.h"

#include <gmock/gmock.h>

inline constexpr const char* phoneScreen = "1920x1080@5.5";
inline constexpr const char* tabletScreen = "2048x1536@9.7";

/// A launched app with its robot. It fails the test on any logged error that has not been taken.
struct PlayedApp : App {
    using App::App;
    ~PlayedApp() override { EXPECT_THAT(errors, testing::IsEmpty()) << "seed " << options.seed; }

    /// The names of the sounds played so far from the folder of that name, in order.
    std::vector<std::string> soundsFrom(const std::string& folder) const {
        std::vector<std::string> names;
        for (const std::filesystem::path file : sounds)
            if (file.parent_path().filename() == folder)
                names.push_back(file.stem());
        return names;
    }

    Robot robot{*this};
};

/// Plays `game` on a phone and a tablet, in both cases, with each number of mistakes, and expects its stamps.
inline void expectRatings(game_serial_id game, const std::map<int, int>& stampsByMistakes) {
    unsigned seed = 0;
    for (const char* screen : {phoneScreen, tabletScreen}) {
        for (const bool isLowercase : {false, true}) {
            for (const auto& [mistakes, stamps] : stampsByMistakes) {
                PlayedApp app({.screen = screen,
                               .seed = ++seed,
                               .isLowercase = isLowercase,
                               .opensWordCoaster = game == game_serial_id::COASTER_GAME});
                EXPECT_EQ(app.robot.play(game, mistakes), stamps) << mistakes << " mistakes, seed " << seed;
                EXPECT_EQ(app.getScreen<GameScene>()->getVariationManager()->getNumWrongAnswers(), mistakes);
                app.robot.goHome();
            }
        }
    }
}
