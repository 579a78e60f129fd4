"""The music jobs' actions. They don't import the scores, so that a change to one tune bakes only that tune again."""

MUSIC_QUALITY = 2


def bake_track(out, track):
    from sounds.audio import save_ogg
    from sounds.music.band import perform

    save_ogg(out, track.name, perform(track), MUSIC_QUALITY)


def bake_silence(out, name):
    import numpy as np

    from sounds.audio import samples, save_ogg

    save_ogg(out, name, np.zeros((samples(2), 2)), MUSIC_QUALITY)
