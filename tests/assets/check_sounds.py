#!/usr/bin/python3
"""Checks the levels, starts, ends and loop seams of the baked sounds. Takes the baked asset folder."""

import subprocess
import sys
import wave
from concurrent.futures import ThreadPoolExecutor
from io import BytesIO
from pathlib import Path

import numpy as np

RATE = 44100
MUSIC_VOLUME = 0.5  # as the game plays it
BEAT = 0.46  # seconds from letter to letter when a word is spelled
LEAST_COUNTS = {"pemoro_lines": 31, "letter_voices": 26 + 64, "word_voices": 174 + 390, "music": 12, "effects": 34}


def decibels(ratio):
    return 20 * np.log10(max(ratio, 1e-9))


def levels(signal, seconds):
    size = round(seconds * RATE)
    return np.sqrt((signal[: len(signal) // size * size] ** 2).reshape(len(signal) // size, -1).mean(axis=1))


class Sound:
    """The measurements of one file, at the volume at which the game plays it."""

    def __init__(self, folder, path):
        self.name = str(path.relative_to(folder).with_suffix(""))
        self.kind = "music" if "bgm" in self.name else path.parent.name if "/" in self.name else "effects"
        decoded = subprocess.run(["oggdec", "--quiet", "--output", "-", path], capture_output=True, check=True).stdout
        with wave.open(BytesIO(decoded)) as file:
            self.rate, self.channels = file.getframerate(), file.getnchannels()
            signal = np.frombuffer(file.readframes(file.getnframes()), "<i2").reshape(-1, self.channels) / 32768
        signal *= MUSIC_VOLUME if self.kind == "music" else 1
        self.seconds = len(signal) / RATE
        self.peak = np.abs(signal).max()
        coarse, fine = levels(signal, 0.02), levels(signal, 0.002)
        self.loudness = decibels(np.sqrt(np.mean(coarse[coarse >= coarse.max() / 10] ** 2)))  # without the pauses
        self.loudest_moment = decibels(levels(signal, min(0.4, self.seconds)).max())
        self.onset = 0.002 * np.argmax(fine >= coarse.max() / 50)
        self.last_moment = decibels(levels(signal[-round(0.002 * RATE) :], 0.002)[0])
        if self.kind == "music":
            self.measure_seam(signal)

    def measure_seam(self, signal):
        seam = np.concatenate([signal[-RATE // 10 :], signal[: RATE // 10]])
        steps = np.abs(np.diff(seam, axis=0)).max(axis=1)
        at_seam = RATE // 10 - 1
        self.seam_step = steps[at_seam] / np.delete(steps, at_seam).max()  # a click is the biggest step around
        self.seam_level = decibels(levels(seam, 0.01).min())


def rules(sounds):
    """(what is measured, its value by sound, the least and the most that it may be)"""
    music = [sound for sound in sounds if sound.kind == "music"]
    effects = [sound for sound in sounds if sound.kind == "effects"]
    voices = [sound for sound in sounds if sound.kind not in ("music", "effects")]
    letters = [sound for sound in voices if sound.kind == "letter_voices" and sound.name.isascii()]
    usual_voice = np.median([sound.loudness for sound in voices])
    loudest_music = max(sound.loudest_moment for sound in music)
    other_peaks = max(sound.peak for sound in music) + max(sound.peak for sound in effects)
    table = [
        ("Sample rate", sounds, lambda sound: sound.rate, RATE, RATE),
        ("Channels of voices and effects", voices + effects, lambda sound: sound.channels, 1, 1),
        ("Loudness, dB", sounds, lambda sound: sound.loudness, -32, -12),
        ("Voice beside the usual voice, dB", voices, lambda sound: sound.loudness - usual_voice, -2, 2),
        ("Voice above the music's loudest moment, dB", voices, lambda sound: sound.loudness - loudest_music, 6, 20),
        ("Effect beside the usual voice, dB", effects, lambda sound: sound.loudness - usual_voice, -12, 0),
        ("Peak of voice, music and effect together", voices, lambda sound: sound.peak + other_peaks, 0, 1),
        ("Onset, s", voices + effects, lambda sound: sound.onset, 0, 0.05),
        ("Last moment, dB", voices + effects, lambda sound: sound.last_moment, -np.inf, -50),
        ("Length of a letter, s", letters, lambda sound: sound.seconds, BEAT - 0.08, BEAT + 0.05),
        ("Length of a loop, s", music, lambda sound: sound.seconds, 16, np.inf),
        ("Step at the seam over the biggest near it", music, lambda sound: sound.seam_step, 0, 1),
        ("Quietest moment at the seam, dB", music, lambda sound: sound.seam_level, -65, 0),
    ]
    return [(title, {sound.name: of(sound) for sound in group}, least, most) for title, group, of, least, most in table]


def main():
    folder = Path(sys.argv[1]) / "sounds/ogg"
    with ThreadPoolExecutor(4) as pool:
        sounds = list(pool.map(lambda path: Sound(folder, path), sorted(folder.rglob("*.ogg"))))
    is_mute_silent = [sound.peak for sound in sounds if sound.name == "mute"] == [0]
    faults = [] if is_mute_silent else ["mute is missing or not silent"]
    sounds = [sound for sound in sounds if sound.name != "mute"]
    kinds = [sound.kind for sound in sounds]
    faults += [f"Only {kinds.count(kind)} {kind}" for kind, count in LEAST_COUNTS.items() if kinds.count(kind) < count]
    for title, values, least, most in rules(sounds):
        print(f"{title}: {min(values.values()):.5g} to {max(values.values()):.5g}")
        faults += [f"{name}: {title}: {value:.5g}" for name, value in values.items() if not least <= value <= most]
    sys.exit("\n".join(faults) or 0)


if __name__ == "__main__":
    main()
