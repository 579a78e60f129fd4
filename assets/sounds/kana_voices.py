"""The jobs that bake the Word Coaster's Japanese words, and each kana in them."""

from pathlib import Path

from baker.jobs import Job
from sounds.voices import VOICE_QUALITY

KANA_JOBS = 8


def kana_jobs():
    words = Path(__file__).with_name("japanese_words.txt").read_text(encoding="utf-8").split()
    names = [f"word_voices/{word}" for word in words]
    names += [f"letter_voices/{kana}" for kana in sorted(set("".join(words)))]
    return [Job(f"sounds/kana/{part + 1}", bake_kana, (names[part::KANA_JOBS],)) for part in range(KANA_JOBS)]


def bake_kana(out, names):
    from sounds.audio import save_ogg
    from sounds.speech.japanese import say

    for name, signal in zip(names, say([name.partition("/")[2] for name in names])):
        save_ogg(out, name, signal, VOICE_QUALITY)
