#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>

namespace engine {

class Mixer;

struct SoundRequest {
    enum class Kind { MUSIC, EFFECT };
    Kind kind;
    std::string file;
};

/// One music channel and fire-and-forget effects. Silent, but otherwise the same, until a device is opened.
/// A missing or malformed file is reported once and plays nothing.
class Audio {
public:
    static Audio* getInstance();

    /// Starts the music that was asked for before. Says so once when there is no sound device.
    void openDevice();
    /// Returns to the silent state of the start.
    void closeDevice();

    void preloadMusic(const std::string& file);
    void playMusic(const std::string& file, bool loops);
    void stopMusic();
    void pauseMusic();
    void resumeMusic();
    /// From 0 to 1. Reads back exactly as it was set.
    void setMusicVolume(float volume);
    float getMusicVolume() const { return musicVolume; }
    /// The file that the music channel plays, or the empty string.
    const std::string& getMusic() const { return music; }

    void preloadEffect(const std::string& file);
    void playEffect(const std::string& file);
    void pauseAllEffects();
    void resumeAllEffects();

    /// Hears of every sound that is asked to play.
    void setObserver(std::function<void(const SoundRequest&)> newObserver) { observer = std::move(newObserver); }

private:
    Audio();
    ~Audio();

    void startMusic();
    /// Finds `file` and, when there is a device, hands its path to `use`.
    void withFile(const std::string& file, const std::function<void(const std::string& path)>& use);

    std::unique_ptr<Mixer> mixer;
    std::string music;
    bool musicLoops = false;
    float musicVolume = 1;
    std::set<std::string> badFiles;
    std::function<void(const SoundRequest&)> observer;
};

} // namespace engine
