"""One job for each track."""

from baker.jobs import Job
from sounds.music.baking import bake_silence, bake_track
from sounds.music.tunes import find_a_letter, find_a_word, title, trace_and_fly, whac_a_letter

TRACKS = [track for tune in (title, find_a_letter, find_a_word, whac_a_letter, trace_and_fly) for track in tune.TRACKS]


def music_jobs():
    jobs = [Job(f"sounds/music/{track.name}", bake_track, (track,)) for track in TRACKS]
    return [*jobs, Job("sounds/music/mute", bake_silence, ("mute",))]
