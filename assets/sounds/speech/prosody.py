"""The voice was recorded reading a book aloud. This gives it the lilt of someone talking to a small child.

A melody has one entry for each syllable, in semitones above the speaker's resting pitch: "3" holds a pitch,
"4>7>0" glides through several, and "7>0*2" also draws the vowel out to twice its length.
"""

from dataclasses import replace

import numpy as np

from baker.jobs import BakeError
from sounds.speech.model import Speech

RESTING_PITCH = 180  # hertz


def naming_melody(phones):
    """The melody of a word said on its own: up to the stressed syllable, and down to rest."""
    stresses = [phone.is_stressed for phone in phones if phone.is_vowel]
    peak = stresses.index(True)
    before, after = ["1"] * peak, len(stresses) - peak - 1
    if after == 0:
        return " ".join(before + ["4>5>2>-2"])
    return " ".join(before + ["4>6"] + ["2>0"] * (after - 1) + ["0>-2"])


def sung(speech, melody):
    """The speech with the melody in place of its own."""
    entries = [entry.partition("*") for entry in melody.split()]
    vowels = [phone for phone in speech.phones if phone.is_vowel]
    if len(entries) != len(vowels):
        raise BakeError(f'the melody "{melody}" does not fit {" ".join(phone.name for phone in speech.phones)}')
    factors = iter(float(factor or 1) for _, _, factor in entries)
    speech = stretched(speech, [next(factors) if phone.is_vowel else 1 for phone in speech.phones])
    frames, semitones = [], []
    for span, (glide, _, _) in zip((span for phone, span in speech.spans() if phone.is_vowel), entries):
        steps = [float(step) for step in glide.split(">")]
        steps = steps * 2 if len(steps) == 1 else steps
        frames += list(np.linspace(span.start + 1, span.stop - 2, len(steps)))
        semitones += steps
    contour = _smoothed(np.interp(np.arange(len(speech.pitch)), frames, semitones), 15)
    pitch = RESTING_PITCH * 2 ** ((contour + _ripple(speech.pitch)) / 12)
    return replace(speech, pitch=np.where(speech.pitch > 0, pitch, 0))


def stretched(speech, factors):
    """Each phone longer by its factor. Mostly its middle changes, since the ear tells consonants by the edges."""
    phones, sources = [], []
    for (phone, span), factor in zip(speech.spans(), factors):
        frames = round(phone.frames * factor)
        edge = min(frames, phone.frames) / 4
        new, old = ([0, edge, length - edge, length] for length in (frames, phone.frames))
        sources += list(span.start + np.interp(np.arange(frames), new, old))
        phones.append(replace(phone, frames=frames))
    positions = np.arange(len(speech.pitch))
    cepstra = np.column_stack([np.interp(sources, positions, column) for column in speech.cepstra.T])
    return Speech(phones, cepstra, speech.pitch[np.floor(sources).astype(int)])


def _ripple(pitch):
    """The small, quick turns of the speaker's own pitch, without which a melody sounds like a machine's."""
    voiced = np.flatnonzero(pitch)
    semitones = np.interp(np.arange(len(pitch)), voiced, 12 * np.log2(pitch[voiced]))
    return np.clip(semitones - _smoothed(semitones, 25), -1, 1)


def _smoothed(values, width):
    window = np.hanning(width + 2)[1:-1]
    return np.convolve(np.pad(values, width // 2, mode="edge"), window / window.sum(), mode="valid")
