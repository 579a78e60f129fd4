"""Works out the notes that each part of a track plays, and when."""

import itertools
import random

from baker.jobs import BakeError
from sounds.instruments import DRUMS
from sounds.music.score import HARMONY, MELODY, bars_of, chord_of, key_of, strokes_of

STRUM_SECONDS = 0.009  # from string to string
LOOSENESS_SECONDS = 0.006  # no player is exactly on time


def seconds_of(track):
    steps = sum(len(bar) for name in track.form.split() for bar in bars_of(track.sections[name].melody))
    return _time(track, steps)


def notes_of(track, part):
    """(start, seconds, key, velocity) of each note."""
    chance = random.Random(f"{part.instrument} {part.plays}")
    notes = []
    for step, length, keys, velocity in _strokes(track, part):
        start, end = _time(track, step), _time(track, step + length * 0.95)
        start += chance.uniform(0, LOOSENESS_SECONDS)
        velocity += chance.randint(-4, 4)
        for key in keys:
            notes.append((start, end - start, key + track.transpose, velocity))
            start += STRUM_SECONDS
    return notes


def _strokes(track, part):
    """(start, length, keys, velocity) of everything that the part strikes, in eighths."""
    first_step = 0
    for name in track.form.split():
        melody, chords = _read(track, name)
        if part.only is None or name in part.only.split():
            for step, length, word in strokes_of(_bars_played(part, melody)):
                chord = chords[int(step)]
                if word == "5_" and chord != chords[int(step) - 1]:
                    word = "1"  # the bass greets a new chord with its root
                yield first_step + step, length, _keys(part, word, chord), _velocity(word, step % len(melody[0]))
        first_step += len(chords)


def _read(track, name):
    """A section's bars of melody, and its chord at each eighth."""
    melody, chords = (bars_of(text) for text in track.sections[name])
    size = len(melody[0])
    if len(chords) != len(melody) or any(len(bar) != size for bar in melody):
        raise BakeError(f"the bars of section {name} don't add up")
    return melody, [chord_of(bar[step * len(bar) // size]) for bar in chords for step in range(size)]


def _bars_played(part, melody):
    if part.plays in (MELODY, HARMONY):
        return melody
    pattern = bars_of(part.plays)
    if any(len(bar) != len(melody[0]) for bar in pattern):
        raise BakeError(f"the bars of the {part.instrument}'s pattern don't add up")
    return list(itertools.islice(itertools.cycle(pattern), len(melody)))


def _time(track, step):
    within_beat = step % 2
    return (step + track.swing * min(within_beat, 2 - within_beat)) * 30 / track.tempo


def _velocity(word, step_in_bar):
    if word in ("X", "x"):
        return 84 if word == "X" else 64
    return 88 if step_in_bar == 0 else 80 if step_in_bar % 2 == 0 else 73


def _keys(part, word, chord):
    if part.plays == MELODY:
        return [key_of(word) + 12 * part.octave]
    if part.plays == HARMONY:
        return _harmony(key_of(word) + 12 * part.octave, chord)
    lowest = key_of(part.lowest)
    voicing = [key for key in range(lowest, lowest + 24) if key % 12 in chord]
    root = lowest + (chord[0] - lowest) % 12
    third, fifth = (root + (pitch - chord[0]) % 12 for pitch in chord[1:3])
    singles = {"1": root, "3": third, "5": fifth, "8": root + 12, "5_": fifth - 12} | dict(zip("abcd", voicing))
    strums = {"X": voicing[: len(chord)], "x": voicing[: len(chord)][::-1]}
    return strums[word][: 1 if part.instrument in DRUMS else None] if word in strums else [singles[word]]


def _harmony(key, chord):
    """The chord's note a third or a sixth below, or else a fourth. Passing notes go without."""
    below = [key - interval for interval in (3, 4, 8, 9, 5) if (key - interval) % 12 in chord]
    return below[:1] if key % 12 in chord else []
