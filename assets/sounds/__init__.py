"""Every voice, tune and effect. Modules that need numpy are imported only inside the jobs' actions."""

from sounds.voices import voice_jobs


def jobs():
    return [*voice_jobs()]
