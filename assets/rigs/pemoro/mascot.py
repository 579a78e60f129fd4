"""The rig of a mascot, and the job that bakes one."""

from baker.jobs import Job
from rigs.kit.rig import Rig
from rigs.pemoro import skeleton
from rigs.pemoro.act import Act, MainAct
from sounds.voices import clip_lengths, voice_jobs

LETTER_BEAT = 0.46  # the letters of a word pulse this far apart
MUSIC_FADE = 1.2  # what plays while the music fades lasts at least this long


class Mascot(Rig):
    def __init__(self, name, pixels_per_unit):
        super().__init__(name, pixels_per_unit)
        self.clip_lengths = clip_lengths()
        self.longest_word = max(length for clip, length in self.clip_lengths.items() if clip.startswith("word_voices/"))

    def main(self, name):
        return self.animation(name, kind=MainAct)

    def sub(self, name):
        return self.animation(name, kind=Act)

    def variants(self, family, gestures):
        """One main animation for each of `gestures`, which are listed by the endings of their names."""
        acts = {self.main(f"{family} {ending}"): gesture for ending, gesture in gestures.items()}
        for act, gesture in acts.items():
            gesture(act)
        return [act.at(0) for act in acts]


def mascot_job(name, bake):
    return Job(f"animations/{name}", bake, sources=skeleton.sources(), needs=voice_jobs())
