"""The stuff that effects are made of. Every sound here peaks at 1, so that `mix` can weigh them in decibels."""

import numpy as np

from sounds.audio import EFFECT_PEAK, RATE, amplitude, faded, filtered, high_pass, loudness, low_pass, samples, trimmed
from sounds.instruments import play
from sounds.music.score import key_of, strokes_of
from sounds.room import echoes

ROOM_DECIBELS = -18


def finished(sound, decibels):
    """The effect as it is saved: in the room, and as near to the loudness as its peak allows."""
    wet = echoes(sound) * amplitude(ROOM_DECIBELS)
    wet[: len(sound)] += sound
    sound = faded(trimmed(filtered(wet, lambda hertz: high_pass(hertz, 60)), head_floor=-50, tail_floor=-48), 0.001, 0.03)
    return sound * min(amplitude(decibels - loudness(sound)), EFFECT_PEAK / np.abs(sound).max())


def mix(*layers):
    """Adds up layers of (start in seconds, decibels, sound)."""
    total = np.zeros(max(samples(start) + len(sound) for start, _, sound in layers))
    for start, decibels, sound in layers:
        total[samples(start) : samples(start) + len(sound)] += sound * amplitude(decibels)
    return _normalised(total)


def tone(seconds, *hertz, overtones=(), wobble=(0, 0)):
    """Glides through the pitches. `overtones` are the strengths of harmonics 2, 3...; `wobble` is (hertz, semitones)."""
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
    bands = (hiss(seconds, 2**centre * 0.8, 2**centre * 1.25) * np.exp(-4 * (octaves - centre) ** 2) for centre in centres)
    return _normalised(sum(bands))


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
    strokes = strokes_of([melody.split()])
    notes = [
        (start * step, length * step * 0.95, key_of(note), 90) for start, length, word in strokes for note in word.split("+")
    ]
    return _normalised(faded(play(instrument, notes)[: samples(len(melody.split()) * step + ring)], 0, ring))


def _clock(seconds):
    return np.arange(samples(seconds)) / RATE


def _glide(seconds, hertz):
    return np.exp(np.interp(_clock(seconds), np.linspace(0, seconds, len(hertz)), np.log(hertz)))


def _normalised(sound):
    return sound / np.abs(sound).max()
