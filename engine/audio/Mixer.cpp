/*
 * Plays music and effects through SDL_mixer, loading a file on first use. Tunes stay loaded until
 * the mixer goes, while effects form a list with the latest used in front, and loading a new one
 * drops old ones beyond a byte budget. A load that fails throws before anything is stored. The
 * constructor opens the device, so it is ready before the first load.
 */
#include "engine/audio/Mixer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <dlfcn.h>

namespace engine {
namespace {

constexpr int sampleRate = 44100;
constexpr int samplesPerBuffer = 512; // 12 ms
constexpr int channelsAtATime = 32;
constexpr std::size_t effectBytesKept = 8 << 20; // 45 s of sound, a game's voices and effects

template <class T>
T* orThrow(T* loaded) {
    if (!loaded)
        throw std::runtime_error(Mix_GetError());
    return loaded;
}

bool isPlaying(const Mix_Chunk* samples) {
    // Passing -1 only asks for the number of channels.
    for (int channel = 0; channel < Mix_AllocateChannels(-1); ++channel)
        if (Mix_Playing(channel) && Mix_GetChunk(channel) == samples)
            return true;
    return false;
}

void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

/// Without a sound card ALSA prints a screenful of its own; the reason reaches us through SDL anyway.
void silenceAlsa() {
    // Looked up at run time, so nothing happens where ALSA is not loaded.
    if (void* setHandler = dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler"))
        reinterpret_cast<int (*)(decltype(&ignoreAlsaError))>(setHandler)(ignoreAlsaError);
}

} // namespace

Mixer::Mixer() {
    silenceAlsa();
    if (Mix_OpenAudioDevice(sampleRate, MIX_DEFAULT_FORMAT, 2, samplesPerBuffer, nullptr, 0) != 0)
        throw std::runtime_error(Mix_GetError());
    Mix_AllocateChannels(channelsAtATime);
}

Mixer::~Mixer() {
    // The deleters call into SDL_mixer, so they run before it closes rather than with the members
    // afterwards.
    tunes.clear();
    effects.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Music* Mixer::loadMusic(const std::string& path) {
    if (!tunes.contains(path))
        tunes.try_emplace(path, orThrow(Mix_LoadMUS(path.c_str())), Mix_FreeMusic);
    return tunes.at(path).get();
}

// For music 1 means play once, whereas the 0 given to Mix_PlayChannel counts repeats after the
// first.
void Mixer::playMusic(const std::string& path, bool loops) { Mix_PlayMusic(loadMusic(path), loops ? -1 : 1); }

void Mixer::stopMusic() { Mix_HaltMusic(); }

void Mixer::setMusicPaused(bool isPaused) { isPaused ? Mix_PauseMusic() : Mix_ResumeMusic(); }

void Mixer::setMusicVolume(float volume) {
    Mix_VolumeMusic(static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
}

Mix_Chunk* Mixer::loadEffect(const std::string& path) {
    if (const auto found = std::ranges::find(effects, path, &Effect::path); found != effects.end()) {
        effects.splice(effects.begin(), effects, found);
    } else {
        effects.push_front({path, {orThrow(Mix_LoadWAV(path.c_str())), Mix_FreeChunk}});
        forgetStaleEffects();
    }
    return effects.front().samples.get();
}

void Mixer::forgetStaleEffects() {
    std::size_t bytesOfNewer = 0;
    effects.remove_if([&](const Effect& effect) {
        // With 5, 4 and 1 MiB from newest to oldest, the sums before each are 0, 5 and 9, so only
        // the last is stale. The newest stays whatever its size, and one still playing is spared,
        // since freeing it would cut it off.
        const bool isStale = bytesOfNewer > effectBytesKept && !isPlaying(effect.samples.get());
        bytesOfNewer += effect.samples->alen;
        return isStale;
    });
}

void Mixer::playEffect(const std::string& path) {
    Mix_Chunk* samples = loadEffect(path);
    if (Mix_GroupAvailable(-1) < 0) // never drop or cut a sound for want of a channel
        Mix_AllocateChannels(Mix_AllocateChannels(-1) + channelsAtATime);
    Mix_PlayChannel(-1, samples, 0);
}

void Mixer::setEffectsPaused(bool isPaused) { isPaused ? Mix_Pause(-1) : Mix_Resume(-1); }

} // namespace engine
