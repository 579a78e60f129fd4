"""Every voice, tune and effect. Modules that need numpy are imported only inside the jobs' actions."""

from sounds.effects.jobs import effect_jobs
from sounds.kana_voices import kana_jobs
from sounds.music.jobs import music_jobs
from sounds.voices import voice_jobs


def jobs():
    return [*voice_jobs(), *music_jobs(), *effect_jobs(), *kana_jobs()]
