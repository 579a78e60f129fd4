/*
 * Plays generated sounds through the engine's Audio into a raw file that SDL's disk driver writes,
 * then reads the samples back and checks them. The constructor picks the driver through
 * environment variables, which must be set before a test calls openDevice. As each sound is a
 * constant level, a gap, a wrong volume or a lost effect shows up in plain values or in their sum.
 * The last tests check that failures are reported once and do no further harm.
 */
#include "EngineTest.h"

#include <SDL.h>

namespace {

using Samples = std::vector<std::int16_t>;

/// Listens through SDL's disk driver. Each sound is one constant level, so the output tells what played and how long.
struct AudioTest : EngineTest {
    AudioTest() {
        SDL_setenv("SDL_AUDIODRIVER", "disk", true);
        SDL_setenv("SDL_DISKAUDIOFILE", (folder.path / "heard.raw").c_str(), true);
        // The driver waits this many milliseconds between buffers, so a test need not wait for the
        // sound at its real pace.
        SDL_setenv("SDL_DISKAUDIODELAY", "1", true);
    }

    // Builds a WAV file in memory. `length` counts the samples of both channels together, so 3000
    // are 1500 stereo frames, and it should be even. The words are written as they lie in memory,
    // which fits the format on a little-endian machine.
    void writeSound(const std::string& name, std::int16_t level, std::size_t length) {
        const auto bytesOf = [](const auto& words) {
            return std::string(reinterpret_cast<const char*>(words.data()), words.size() * sizeof words[0]);
        };
        const auto number = [&](std::uint32_t value) { return bytesOf(std::array{value}); };
        const std::string data = bytesOf(Samples(length, level));
        const std::array<std::uint32_t, 5> stereo16Bits{16, 0x00020001, 44100, 44100 * 4, 0x00100004};
        // The RIFF size leaves out its own first 8 bytes: 4 for WAVE, 24 for the format chunk and
        // 8 for the data header make 36.
        folder.write(name, "RIFF" + number(36 + data.size()) + "WAVEfmt " + bytesOf(stereo16Bits) + "data" +
                               number(data.size()) + data);
    }

    /// The output from its first sound on, once that is `length` samples long.
    Samples listen(std::size_t length) {
        Samples samples;
        // The file grows while the device plays, so it is read again from its start every 10 ms,
        // for some 30 s at most. The result may be longer than asked for.
        for (int attempt = 0; attempt < 3000 && samples.size() < length; ++attempt) {
            SDL_Delay(10);
            const std::string bytes = folder.read("heard.raw");
            samples.resize(bytes.size() / 2);
            std::copy_n(bytes.data(), samples.size() * 2, reinterpret_cast<char*>(samples.data()));
            samples.erase(samples.begin(), std::ranges::find_if(samples, [](int sample) { return sample != 0; }));
        }
        EXPECT_GE(samples.size(), length);
        return samples;
    }

    Audio* audio = Audio::getInstance();
};

} // namespace

TEST_F(AudioTest, MusicAskedForBeforeTheDeviceOpensLoopsWithoutAGapAtItsVolume) {
    writeSound("tune.wav", 1000, 3000);
    audio->setMusicVolume(0.5f);
    audio->playMusic("tune.wav", true);
    audio->openDevice();
    // 30000 samples are ten rounds of the tune; silence at a seam would break the run of 500s.
    EXPECT_THAT(listen(30000), Each(500));
}

TEST_F(AudioTest, ARunOfEffectsDropsAndCutsNone) {
    constexpr int effects = 100, length = 200000;
    writeSound("pop.wav", 1, length);
    audio->openDevice();
    for (int count = 0; count < effects; ++count)
        audio->playEffect("pop.wav");
    // At level 1 the sum counts the samples played, whether the effects overlap or follow one
    // another: 100 * 200000 = 20000000. Each round listens for a longer stretch until the sum is
    // reached or 50 lengths have passed.
    int sum = 0;
    for (std::size_t heardLength = length; sum < effects * length && heardLength < 50 * length; heardLength += length) {
        sum = 0;
        for (const int sample : listen(heardLength))
            sum += sample;
    }
    EXPECT_EQ(sum, effects * length);
}

TEST_F(AudioTest, AMissingOrMalformedSoundIsReportedOnce) {
    folder.write("noise.ogg", "OggS but no more");
    folder.write("tune.ogg", "");
    audio->openDevice();
    for (int round = 0; round < 2; ++round) {
        audio->playEffect("missing.ogg");
        audio->playEffect("noise.ogg");
        audio->playMusic("tune.ogg", true);
    }
    EXPECT_THAT(takeErrors(), ElementsAre(StartsWith("missing.ogg"), StartsWith("noise.ogg"), StartsWith("tune.ogg")));
}

TEST_F(AudioTest, WithoutADeviceItSaysSoOnceAndKeepsItsState) {
    // Replaces the constructor's choice with a driver that does not exist, so opening fails.
    SDL_setenv("SDL_AUDIODRIVER", "none at all", true);
    writeSound("pop.wav", 1, 100);
    audio->openDevice();
    audio->playEffect("pop.wav");
    audio->playMusic("pop.wav", true);
    audio->setMusicVolume(0.3f);
    EXPECT_EQ(audio->getMusicVolume(), 0.3f);
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("no sound device")));
}
