"""The stuff that effects are made of. Every sound here peaks at 1, so that `mix` can weigh them in decibels."""

import numpy as np

from sounds.audio import EFFECT_PEAK, RATE, amplitude, faded, filtered, high_pass, levelled, low_pass, samples, trimmed
from sounds.instruments import play
from sounds.music.score import key_of, strokes_of
from sounds.room import echoes

ROOM_DECIBELS = -18


def finished(sound, decibels):
    """The effect as it is saved: its sharpest edge taken off, in the room, and at the loudness."""
    sound = filtered(np.pad(sound, samples(0.02)), lambda hertz: high_pass(hertz, 70) * low_pass(hertz, 5500))
    wet = echoes(sound) * amplitude(ROOM_DECIBELS)
    wet[: len(sound)] += sound
    return faded(trimmed(levelled(wet, decibels, EFFECT_PEAK), head_floor=-45, tail_floor=-48), 0.001, 0.03)


def mix(*layers):
    """Adds up layers of (start in seconds, decibels, sound)."""
    total = np.zeros(max(samples(start) + len(sound) for start, _, sound in layers))
    for start, decibels, sound in layers:
        total[samples(start) : samples(start) + len(sound)] += sound * amplitude(decibels)
    return _normalised(total)


def tone(seconds, *hertz, overtones=(), wobble=(0, 0)):
    """Glides through the pitches. `overtones` weighs harmonics 2, 3 and so on; `wobble` is (hertz, semitones)."""
    rate, depth = wobble
    pitch = _glide(seconds, hertz) * 2 ** (depth / 12 * np.sin(2 * np.pi * rate * _clock(seconds)))
    phase = 2 * np.pi * np.cumsum(pitch) / RATE
    return _normalised(sum(strength * np.sin(number * phase) for number, strength in enumerate((1, *overtones), 1)))


def hiss(seconds, low, high):
    """Noise between two frequencies."""
    noise = np.random.RandomState(round(low + high)).standard_normal(samples(seconds))
    return _normalised(filtered(noise, lambda hertz: high_pass(hertz, low) * low_pass(hertz, high)))


def wind(seconds, *hertz):
    """Noise whose band glides through the frequencies."""
    octaves = np.log2(_glide(seconds, hertz))
    centres = np.arange(np.floor(octaves.min()), octaves.max() + 1, 0.5)
    weights = {2**centre: np.exp(-4 * (octaves - centre) ** 2) for centre in centres}
    return _normalised(sum(hiss(seconds, band * 0.8, band * 1.25) * weight for band, weight in weights.items()))


def struck(sound, attack=0.002):
    """Starts at once and dies away over its length."""
    return _normalised(faded(sound * 100 ** -np.linspace(0, 1, len(sound)), attack, 0.01))


def swelling(sound, top=0.5):
    """Grows until `top`, a share of its length, and fades over the rest."""
    seconds = len(sound) / RATE
    return faded(sound, seconds * top, seconds * (1 - top))


def fluttering(sound, *hertz):
    """Beats at a rate that glides through `hertz`."""
    return sound * (0.6 - 0.4 * np.cos(2 * np.pi * np.cumsum(_glide(len(sound) / RATE, hertz)) / RATE))


def knock(seconds, hertz, partials=(1, 2.4, 4.1)):
    """A hard thing being hit: the default partials are those of wood."""
    rings = [(0, -6 * rank, struck(tone(seconds / (1 + rank), hertz * ratio))) for rank, ratio in enumerate(partials)]
    return mix(*rings, (0, -12, struck(hiss(0.015, hertz, 5000), 0.001)))


def phrase(instrument, step, melody, ring=0.5):
    """A melody in the scores' notation, `step` seconds to each word; "C5+E5" is a chord. It fades out over `ring`."""
    words = melody.split()
    notes = [
        (start * step, length * step * 0.95, key_of(note), 90)
        for start, length, word in strokes_of([words])
        for note in word.split("+")
    ]
    return _normalised(faded(play(instrument, notes)[: samples(len(words) * step + ring)], 0, ring))


def _clock(seconds):
    return np.arange(samples(seconds)) / RATE


def _glide(seconds, hertz):
    return np.exp(np.interp(_clock(seconds), np.linspace(0, seconds, len(hertz)), np.log(hertz)))


def _normalised(sound):
    return sound / np.abs(sound).max()
