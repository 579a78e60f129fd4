/*
 * Remembers what should sound and passes it to a Mixer while there is one. A null mixer means
 * silence: requests still update the music name and volume and reach the observer, so openDevice
 * can take the music up from there. Files go through withFile, which resolves the path, contains
 * failures and remembers bad names until closeDevice.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/Mixer.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace engine {

Audio::Audio() = default;
Audio::~Audio() = default;

Audio* Audio::getInstance() {
    // Never deleted, so nothing here is torn down at exit; closeDevice has to do that.
    static auto* instance = new Audio;
    return instance;
}

void Audio::openDevice() {
    try {
        mixer = std::make_unique<Mixer>();
        mixer->setMusicVolume(musicVolume);
        if (!music.empty())
            startMusic();
    } catch (const std::exception& error) {
        // A constructor that throws leaves mixer null, so later calls take the silent path.
        logMessage(LogPriority::WARNING, "audio", "no sound device (%s); playing on without sound", error.what());
    }
}

void Audio::closeDevice() {
    mixer.reset();
    music.clear();
    musicVolume = 1;
    badFiles.clear();
}

void Audio::withFile(const std::string& file, const std::function<void(const std::string&)>& use) {
    if (badFiles.contains(file))
        return;
    try {
        // Looked up even without a device, so a missing file is reported in a silent run too.
        const std::string path = requireAsset(file);
        if (mixer)
            use(path);
    } catch (const std::exception& error) {
        badFiles.insert(file);
        logAssetError(file, error.what());
    }
}

void Audio::preloadMusic(const std::string& file) {
    withFile(file, [&](const auto& path) { mixer->loadMusic(path); });
}

void Audio::playMusic(const std::string& file, bool loops) {
    // Comes first because it clears the name that is set next.
    stopMusic();
    music = file;
    musicLoops = loops;
    if (observer)
        observer({SoundRequest::Kind::MUSIC, file});
    startMusic();
}

void Audio::startMusic() {
    withFile(music, [&](const auto& path) { mixer->playMusic(path, musicLoops); });
}

void Audio::stopMusic() {
    music.clear();
    if (mixer)
        mixer->stopMusic();
}

void Audio::pauseMusic() {
    if (mixer)
        mixer->setMusicPaused(true);
}

void Audio::resumeMusic() {
    if (mixer)
        mixer->setMusicPaused(false);
}

void Audio::setMusicVolume(float volume) {
    musicVolume = volume;
    if (mixer)
        mixer->setMusicVolume(volume);
}

void Audio::preloadEffect(const std::string& file) {
    withFile(file, [&](const auto& path) { mixer->loadEffect(path); });
}

void Audio::playEffect(const std::string& file) {
    logDebug("playing %s", file.c_str());
    // Told before the file is looked up, so it also hears of sounds that cannot play.
    if (observer)
        observer({SoundRequest::Kind::EFFECT, file});
    withFile(file, [&](const auto& path) { mixer->playEffect(path); });
}

void Audio::pauseAllEffects() {
    if (mixer)
        mixer->setEffectsPaused(true);
}

void Audio::resumeAllEffects() {
    if (mixer)
        mixer->setEffectsPaused(false);
}

} // namespace engine
