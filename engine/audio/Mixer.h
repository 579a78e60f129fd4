/*
 * Declares the sound device built on SDL_mixer. Loaded tunes and effects are owned here through
 * pointers that free them with SDL_mixer's own functions, so a raw pointer handed out by a load
 * does not own its sound.
 */
#pragma once

#include <SDL_mixer.h>

#include <list>
#include <map>
#include <memory>
#include <string>

namespace engine {

/// The sound device. Failures throw `std::runtime_error`.
class Mixer {
public:
    Mixer();
    ~Mixer();

    Mix_Music* loadMusic(const std::string& path);
    void playMusic(const std::string& path, bool loops);
    void stopMusic();
    void setMusicPaused(bool isPaused);
    void setMusicVolume(float volume);

    Mix_Chunk* loadEffect(const std::string& path);
    void playEffect(const std::string& path);
    void setEffectsPaused(bool isPaused);

private:
    struct Effect {
        std::string path;
        std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> samples;
    };

    void forgetStaleEffects();

    std::map<std::string, std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)>> tunes;
    // Moving an entry to the front of a list only relinks it, so the other entries stay where they
    // are in memory.
    std::list<Effect> effects; ///< the most recently used first
};

} // namespace engine
