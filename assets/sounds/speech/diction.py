"""The voice mumbles a little. This makes it speak as carefully as a teacher does."""

from dataclasses import replace

import numpy as np

from sounds.speech.phones import VOWELS

# The model sometimes whispers these.
ALWAYS_VOICED = VOWELS | set("l m n ng r w y v dh".split())
VOICE_ONSET_FRAMES = 3  # the breath after a voiceless sound may reach this far into the next

# Decibels added to the weakest consonants, which the music would otherwise hide.
EMPHASIS = {"f": 4, "th": 4, "v": 2, "p": 4, "b": 2, "k": 2, "hh": 2, "m": 3, "n": 3, "ng": 3}
EDGE_DECIBELS = [-22, -14, -9, -5, -3, -1]  # frame by frame


def enunciated(speech):
    voiced = np.flatnonzero(speech.pitch)
    unbroken = np.interp(np.arange(len(speech.pitch)), voiced, speech.pitch[voiced])
    pitch, decibels = speech.pitch.copy(), np.zeros(len(speech.pitch))
    for phone, span in speech.spans():
        decibels[span] = EMPHASIS.get(phone.name, 0)
        if phone.name in ALWAYS_VOICED:
            inside = slice(span.start + VOICE_ONSET_FRAMES, span.stop)
            pitch[inside] = unbroken[inside]
    decibels = np.convolve(decibels, np.ones(3) / 3, mode="same")
    # A word cut out of a sentence would start or stop abruptly.
    decibels[: len(EDGE_DECIBELS)] += EDGE_DECIBELS
    decibels[-len(EDGE_DECIBELS) :] += EDGE_DECIBELS[::-1]
    cepstra = speech.cepstra.copy()
    cepstra[:, 0] += decibels * np.log(10) / 20
    return replace(speech, cepstra=cepstra, pitch=pitch)
