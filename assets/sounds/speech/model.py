"""The statistical voice `slt`, which gives each phone its length, spectrum and pitch."""

import tempfile
from dataclasses import dataclass, replace
from pathlib import Path

import numpy as np

from baker.jobs import BakeError, run_tool
from sounds.speech.phones import PAUSE

VOICE = "/usr/share/festival/voices/us/cmu_us_slt_arctic_hts/hts/cmu_us_slt_arctic_hts.htsvoice"
FRAME = 0.005  # seconds
CEPSTRUM_SIZE = 45
LABEL_UNITS_PER_FRAME = 50000
UNKEPT_FRAMES = 24
EDGE_FRAMES = 10  # a word's first breath and last release reach into the pauses around it


@dataclass
class Speech:
    phones: list
    cepstra: np.ndarray  # frames x CEPSTRUM_SIZE
    pitch: np.ndarray  # hertz in each frame, 0 where the voice is off

    def spans(self):
        """Each phone with the slice of its frames."""
        ends = np.cumsum([phone.frames for phone in self.phones])
        return [(phone, slice(end - phone.frames, end)) for phone, end in zip(self.phones, ends)]


def timed(phones, milliseconds):
    """The phones with these lengths for the kept ones."""
    if len(milliseconds) != sum(phone.is_kept for phone in phones):
        raise BakeError(f"the lengths {milliseconds} don't fit {' '.join(phone.name for phone in phones)}")
    lengths = iter(milliseconds)
    return [replace(p, frames=round(next(lengths) / 1000 / FRAME) if p.is_kept else UNKEPT_FRAMES) for p in phones]


def generate(phones, speed=1.0):
    """The kept phones as speech. Unless they are `timed`, the voice chooses their lengths."""
    is_timed = all(phone.frames for phone in phones)
    ends = np.cumsum([phone.frames * LABEL_UNITS_PER_FRAME for phone in phones])
    times = [f"{start} {end} " if is_timed else "" for start, end in zip([0, *ends], ends)]
    with tempfile.TemporaryDirectory() as folder:
        labels, lengths, cepstra, pitch = (Path(folder) / name for name in ("labels", "lengths", "cepstra", "pitch"))
        labels.write_text("".join(f"{time}{phone.label}\n" for time, phone in zip(times, phones)))
        timing = ["-vp"] if is_timed else ["-r", speed]
        outputs = ["-od", lengths, "-om", cepstra, "-of", pitch]
        run_tool("hts_engine", "-m", VOICE, *timing, *outputs, labels)
        rows = [line.split() for line in lengths.read_text().splitlines()]
        frames = [round((int(end) - int(start)) / LABEL_UNITS_PER_FRAME) for start, end, _ in rows]
        speech = Speech(
            [replace(phone, frames=count) for phone, count in zip(phones, frames)],
            np.fromfile(cepstra, np.float32).reshape(-1, CEPSTRUM_SIZE).astype(float),
            np.exp(np.fromfile(pitch, np.float32).astype(float)),
        )
    return _kept_part(speech)


def _kept_part(speech):
    spans = speech.spans()
    kept = [index for index, phone in enumerate(speech.phones) if phone.is_kept]
    before, after = (_edge(speech.phones[index]) for index in (kept[0] - 1, kept[-1] + 1))
    frames = slice(spans[kept[0]][1].start - before.frames, spans[kept[-1]][1].stop + after.frames)
    phones = [before, *(speech.phones[index] for index in kept), after]
    return Speech(phones, speech.cepstra[frames], speech.pitch[frames])


def _edge(neighbour):
    frames = min(neighbour.frames, EDGE_FRAMES) if neighbour.name == PAUSE else 0
    return replace(neighbour, name=PAUSE, frames=frames)
