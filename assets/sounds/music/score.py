"""How tunes are written down.

Bars are parted by "|". In a melody each word is an eighth note: "F#5" strikes a note, "-" holds it, "." rests, and
"C5,D5" makes two sixteenths. A bar of chords holds one chord, or two that share it.

A part plays the MELODY, the HARMONY below it, or a pattern of a bar or more that follows the chords:
    1 3 5 8   the chord's root, third, fifth and octave; "5_" is the fifth below the root
    a b c d   the chord's notes as they lie upward from the part's lowest note
    X x       the whole chord, strummed down and strongly or up and lightly; on a drum, a strong or a light stroke
"""

import re
from typing import NamedTuple

from baker.jobs import BakeError

MELODY = "melody"
HARMONY = "harmony"

PITCH_CLASSES = dict(zip("CDEFGAB", (0, 2, 4, 5, 7, 9, 11)))
ACCIDENTALS = {"": 0, "#": 1, "b": -1}
CHORD_KINDS = {"": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10), "maj7": (0, 4, 7, 11)}


class Section(NamedTuple):
    melody: str
    chords: str


class Part(NamedTuple):
    instrument: str
    plays: str
    decibels: float  # its loudness beside the other parts
    pan: float = 0  # -1 is left, 1 right
    lowest: str = "C4"  # of a pattern
    octave: int = 0  # moves a melody or harmony
    only: str = None  # the sections in which it plays, if not all


class Track(NamedTuple):
    name: str
    sections: dict
    form: str  # the sections' names in the order in which they are played
    tempo: int  # quarter notes a minute
    parts: list
    swing: float = 0  # how late every second eighth comes, in eighths
    transpose: int = 0  # semitones


def key_of(note):
    """The MIDI key of a note such as "Bb4"."""
    letter, accidental, octave = _parts_of(note, r"([A-G])([#b]?)(\d)")
    return 12 * (int(octave) + 1) + PITCH_CLASSES[letter] + ACCIDENTALS[accidental]


def chord_of(name):
    """The pitch classes of a chord such as "F#m", root first."""
    letter, accidental, kind = _parts_of(name, rf"([A-G])([#b]?)({'|'.join(CHORD_KINDS)})")
    return [(PITCH_CLASSES[letter] + ACCIDENTALS[accidental] + step) % 12 for step in CHORD_KINDS[kind]]


def bars_of(text):
    return [bar.split() for bar in text.split("|") if bar.strip()]


def strokes_of(bars):
    """[start, length, word] of everything struck in the bars, in eighths."""
    strokes, is_sounding = [], False
    for index, step in enumerate(step for bar in bars for step in bar):
        words = step.split(",")
        for offset, word in enumerate(words):
            if word == "-" and is_sounding:
                strokes[-1][1] += 1 / len(words)
            elif is_sounding := word not in ".-":
                strokes.append([index + offset / len(words), 1 / len(words), word])
    return strokes


def _parts_of(word, pattern):
    if not (match := re.fullmatch(pattern, word)):
        raise BakeError(f'cannot read "{word}" in the score')
    return match.groups()
