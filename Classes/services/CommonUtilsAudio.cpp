/*
 * Turns sound names into platform paths, and preloads or plays them by SoundType. playSound()
 * applies the settings switches to music and effects, while voices bypass them.
 */
#include "services/CommonUtils.h"

namespace {

constexpr float musicVolume = 0.5f;
constexpr float throttleSeconds = 0.06f;

bool isSwitchedOn(const char* key) { return Store::getInstance()->getBoolForKey(key); }

void playEffectIfSwitchedOn(const std::string& path) {
    if (isSwitchedOn(settingKey::soundEffect))
        Audio::getInstance()->playEffect(path);
}

} // namespace

std::string CommonUtils::getAudioFilePath(const std::string& name) const {
    switch (Application::getTargetPlatform()) {
    case Platform::ANDROID_DEVICE:
    case Platform::LINUX_DESKTOP: return "sounds/ogg/" + name + ".ogg";
    case Platform::APPLE_DESKTOP:
    case Platform::APPLE_MOBILE: return "caf/" + name + ".caf";
    default: logFailure(); return "";
    }
}

bool CommonUtils::isAudioFileExist(const std::string& name) const {
    return Files::getInstance()->exists(getAudioFilePath(name));
}

// The range test relies on the enumerators from EFFECT to VOICE_ALT staying together in SoundType.
void CommonUtils::preloadAudioFile(const std::string& name, SoundType type) const {
    if (type == SoundType::BGM)
        Audio::getInstance()->preloadMusic(getAudioFilePath(name));
    else if (type >= SoundType::EFFECT && type <= SoundType::VOICE_ALT)
        Audio::getInstance()->preloadEffect(getAudioFilePath(name));
    else
        logFailure();
}

void CommonUtils::playSound(const std::string& name, SoundType type) {
    Audio* audio = Audio::getInstance();
    const std::string path = getAudioFilePath(name);
    switch (type) {
    case SoundType::BGM:
        stopBgm();
        audio->setMusicVolume(musicVolume);
        // With music switched off, a track named "mute" loops in place of the requested one.
        audio->playMusic(isSwitchedOn(settingKey::bgm) ? path : getAudioFilePath("mute"), true);
        break;
    case SoundType::EFFECT: playEffectIfSwitchedOn(path); break;
    case SoundType::EFFECT_THROTTLED:
        // The throttle is asked before the effect switch, so a sound that the switch then drops
        // still starts a new interval.
        if (passesSoundThrottle())
            playEffectIfSwitchedOn(path);
        break;
    case SoundType::VOICE:
    case SoundType::VOICE_ALT: audio->playEffect(path); break;
    default: logFailure();
    }
}

void CommonUtils::stopBgm() const { Audio::getInstance()->stopMusic(); }

bool CommonUtils::passesSoundThrottle() {
    if (Clock::now() - lastSoundTime < throttleSeconds)
        return false;
    // Dropped sounds do not move the time. For requests at 0, 0.04 and 0.08 s, the second is
    // dropped and the third plays, being 0.08 s after the first.
    lastSoundTime = Clock::now();
    return true;
}
