#include "games/GameScene.h"
#include "services/CommonUtils.h"

#include <algorithm>

namespace {

const std::map<std::string, std::string> soundByEvent{
    {"correct", "correct_answer"},
    {"correct quick", "correct_answer_quick"},
    {"tension up", "tension_up"},
    {"wrong", "wrong_answer"},
    {"wrong shocked", "wrong_answer_shocked"},
    {"hit cloud", "balloon_pop_cloud"},
    {"twinkle", "twinkle"},
    {"ascend", "ascend"},
    {"correct small", "correct_answer_quick"},
    {"bomb small", "bomb_small"},
    {"short scream", "short_scream"},
    {"fall down", "pop_up"},
};

constexpr const char* fadeTimer = "fadeOutBgm";

} // namespace

void GameScene::soundEventHandler(const char* name) {
    if (std::string_view(name) == "bgm start")
        startBgm();
    else if (soundByEvent.contains(name))
        CommonUtils::getInstance()->playSound(soundByEvent.at(name), SoundType::EFFECT);
    else
        logFailure();
}

void GameScene::setBgmNames(const std::vector<std::string>& names) {
    for (int level = 0; level <= static_cast<int>(TensionLevel::TENSION_05); ++level)
        bgmNames[level] = level < std::ssize(names) ? names[level] : names.back();
}

// The volume is the state: only after a fade has brought it to 0 does the music start again, and change.
void GameScene::startBgm() {
    if (Audio::getInstance()->getMusicVolume() > 0)
        return;
    unschedule(fadeTimer); // steps left over from the old tune's fade would take the new one down too
    CommonUtils::getInstance()->playSound(bgmNames[static_cast<int>(actor->getTensionLevel())], SoundType::BGM);
}

void GameScene::fadeOutBgm(float) {
    auto* audio = Audio::getInstance();
    // Counted in whole tenths, since five float subtractions from 0.5 stop just short of 0.
    const float tenths = std::round(audio->getMusicVolume() * 10);
    audio->setMusicVolume(std::max(tenths - 1, 0.0f) / 10);
}

void GameScene::scheduleBgmFade(int repeats) {
    schedule(
        fadeTimer, [this](float seconds) { fadeOutBgm(seconds); }, 0.2f, repeats, 0.15f);
}
