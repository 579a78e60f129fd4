#!/usr/bin/python3
"""Lets PocketSphinx name each baked letter and word, choosing from the closed list. Takes the baked asset folder."""

import re
import subprocess
import sys
import tempfile
from pathlib import Path

import numpy as np

MODEL = Path("/usr/share/pocketsphinx/model/en-us")
WORD_LIST = Path(__file__).resolve().parents[2] / "assets/sounds/english_words.txt"
RATE = 16000
CEPSTRUM_SIZE = 13
LEAST_LETTERS, LEAST_WORDS = 24, 137

# The recogniser's own dictionary says how things sound. These are the entries to use where the name is not enough.
DICTIONARY_ENTRIES = {"A": "a(2)", "bow": "bow(2)", "coala": "koala", "hipo": "hippo"}


def real_words():
    rows = WORD_LIST.read_text().partition("# Wrong answers")[0].splitlines()
    return [row.split()[0] for row in rows if row and not row.startswith("#")]


def dictionary_for(names):
    entries = [line.split(maxsplit=1) for line in (MODEL / "cmudict-en-us.dict").read_text().splitlines()]
    sounds = {}
    for entry, phones in entries:
        for key in {entry, re.sub(r"\(\d\)", "", entry)}:
            sounds.setdefault(key, []).append(phones)
    return "".join(
        f"{name}{f'({number})' if number > 1 else ''} {phones}\n"
        for name in names
        for number, phones in enumerate(sounds[DICTIONARY_ENTRIES.get(name, name.lower())], 1)
    )


def as_recorded(path):
    """The clip with a moment of a quiet room around it: the recogniser has never heard perfect silence."""
    command = ["sox", "-R", path, "-t", "f32", "-r", str(RATE), "-", "pad", "0.1", "0.1"]
    signal = np.frombuffer(subprocess.run(command, capture_output=True, check=True).stdout, np.float32)
    return (signal * 32767 + np.random.RandomState(0).normal(0, 8, len(signal))).astype("<i2")


def decode(folder, *options):
    shared = ["-hmm", MODEL / "en-us", "-dict", "dict", "-jsgf", "grammar", "-ctl", "list", "-cepdir", "."]
    settings = ["-featparams", "features", "-remove_silence", "no", "-hyp", "heard"]
    subprocess.run(["pocketsphinx_batch", *shared, *settings, *options], cwd=folder, capture_output=True, check=True)


def subtract_common_mean(files):
    """One mean for the whole set. A mean for each clip would take away the clip's only vowel."""
    cepstra = [np.fromfile(file, np.float32, offset=4).reshape(-1, CEPSTRUM_SIZE) for file in files]
    mean = np.concatenate(cepstra).mean(axis=0)
    for file, frames in zip(files, cepstra):
        file.write_bytes(np.int32(frames.size).tobytes() + (frames - mean).tobytes())


def recognise(clips):
    """What is heard in each of the clips, which are given by what they should say."""
    with tempfile.TemporaryDirectory() as name:
        folder = Path(name)
        (folder / "dict").write_text(dictionary_for(clips))
        (folder / "grammar").write_text(f"#JSGF V1.0;\ngrammar list;\npublic <item> = {' | '.join(clips)};\n")
        (folder / "features").write_text((MODEL / "en-us/feat.params").read_text().replace("-cmn batch", "-cmn none"))
        (folder / "list").write_text("".join(f"{item}\n" for item in clips))
        for item, path in clips.items():
            as_recorded(path).tofile(folder / f"{item}.raw")
        # This first pass is only for the cepstra, which it leaves in numbered files.
        decode(folder, "-adcin", "yes", "-cepext", ".raw", "-mfclogdir", ".")
        files = zip(sorted(folder.glob("*.mfc")), clips, strict=True)
        subtract_common_mean([file.rename(folder / f"{item}.mfc") for file, item in files])
        decode(folder)
        return {item: heard for heard, item in re.findall(r"(\S*) *\((\S+) ", (folder / "heard").read_text())}


def measure(title, folder, items, least):
    heard = recognise({item: folder / f"{item}.ogg" for item in items})
    confusions = [f"{item} as {heard.get(item) or 'nothing'}" for item in items if heard.get(item) != item]
    right = len(items) - len(confusions)
    print(f"{title}: {right} of {len(items)} (at least {least} wanted). Misheard: {', '.join(confusions) or 'none'}")
    return right >= least


def main():
    sounds = Path(sys.argv[1]) / "sounds/ogg"
    results = [
        measure("Letters", sounds / "letter_voices", list("ABCDEFGHIJKLMNOPQRSTUVWXYZ"), LEAST_LETTERS),
        measure("Words", sounds / "word_voices", real_words(), LEAST_WORDS),
    ]
    sys.exit(0 if all(results) else 1)


if __name__ == "__main__":
    main()
