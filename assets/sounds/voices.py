"""The jobs that bake the English voices, and how long each clip turned out."""

import functools
import json

from baker.jobs import Job, output_path
from sounds.script import letters, lines, words

VOICE_QUALITY = 3
WORD_JOBS = 4
LENGTHS_NOTE = "_clip_lengths.json"


@functools.cache
def voice_jobs():
    """The same Job objects on every call, so that other jobs can name them as their `needs`."""
    batches = {"lines": lines(), "letters": letters()}
    batches |= {f"words {part + 1}": words()[part::WORD_JOBS] for part in range(WORD_JOBS)}
    return [Job(f"sounds/voices/{name}", bake_voices, (clips,)) for name, clips in batches.items()]


def clip_lengths():
    """Seconds by sound name, such as "letter_voices/A". Only for the action of a job that needs `voice_jobs()`."""
    notes = [json.loads((job.folder / LENGTHS_NOTE).read_text()) for job in voice_jobs()]
    return {name: seconds for note in notes for name, seconds in note.items()}


def bake_voices(out, clips):
    from sounds.audio import RATE, save_ogg
    from sounds.speech.english import say

    lengths = {}
    for clip, signal in zip(clips, say(clips)):
        save_ogg(out, clip.name, signal, VOICE_QUALITY)
        lengths[clip.name] = round(len(signal) / RATE, 3)
    output_path(out, LENGTHS_NOTE).write_text(json.dumps(lengths))
