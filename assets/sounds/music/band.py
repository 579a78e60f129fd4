"""Performs a track and mixes it into a stereo loop."""

import numpy as np

from sounds.audio import MUSIC_PEAK, amplitude, filtered, folded, high_pass, levelled, loudness, low_pass, samples
from sounds.instruments import play
from sounds.music.arranger import notes_of, seconds_of
from sounds.room import echoes

MUSIC_LOUDNESS = -24.5  # the game plays it 6 dB lower still
ROOM_DECIBELS = -11


def perform(track):
    length = samples(seconds_of(track))
    dry = sum(_placed(track, part, length) for part in track.parts)
    wet = np.column_stack([folded(echoes(dry.mean(axis=1), seed), length) for seed in (1, 2)])
    return levelled(filtered(dry + wet * amplitude(ROOM_DECIBELS), _tone_control), MUSIC_LOUDNESS, MUSIC_PEAK)


def _placed(track, part, length):
    """One part at its loudness and its place between the loudspeakers."""
    sound = folded(play(part.instrument, notes_of(track, part)), length)
    angle = (part.pan + 1) * np.pi / 4
    return np.outer(sound * amplitude(part.decibels - loudness(sound)), [np.cos(angle), np.sin(angle)])


def _tone_control(hertz):
    """No rumble, no sharp edge, and a dip where the ear tells consonants apart."""
    dip = 1 - 0.3 * high_pass(hertz, 2000) * low_pass(hertz, 5000)
    return high_pass(hertz, 55) * low_pass(hertz, 11000) * dip
