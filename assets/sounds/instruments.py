"""Plays notes on the sound bank's instruments, through FluidSynth."""

import struct
import tempfile
from pathlib import Path

import numpy as np

from baker.jobs import run_tool
from sounds.audio import RATE, samples

SOUND_BANK = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3"
SETTINGS = [
    "synth.reverb.active=0",
    "synth.chorus.active=0",
    "synth.lock-memory=0",
    # With these, and the bank loaded without a reset, only the instrument played is unpacked. It saves seconds.
    "synth.dynamic-sample-loading=1",
    "synth.default-soundfont=",
    "player.reset-synth=0",
]

# General MIDI programs, counted from 0.
PROGRAMS = {
    "celesta": 8,
    "glockenspiel": 9,
    "vibraphone": 11,
    "marimba": 12,
    "xylophone": 13,
    "ukulele": 24,  # a nylon guitar, played high
    "upright bass": 32,
    "pizzicato": 45,
    "harp": 46,
    "strings": 49,
    "trumpet": 56,
    "tuba": 58,
    "bassoon": 70,
    "clarinet": 71,
    "flute": 73,
}
# Keys of the General MIDI drum kit.
DRUMS = {
    "kick": 36,
    "rim": 37,
    "clap": 39,
    "tambourine": 54,
    "shaker": 82,
    "high block": 76,
    "low block": 77,
    "triangle": 81,
}
DRUM_CHANNEL = 9
TICKS_PER_SECOND = 2000
RING_SECONDS = 2.5  # left after the last note


def play(instrument, notes):
    """The dry mono sound of (start, seconds, key, velocity) notes. A drum ignores the keys."""
    length = max(start + seconds for start, seconds, _, _ in notes) + RING_SECONDS
    with tempfile.TemporaryDirectory() as folder:
        setup, score, sound = (Path(folder) / name for name in ("setup", "score.mid", "sound.raw"))
        setup.write_text(f"load {SOUND_BANK} 0\n")
        score.write_bytes(_midi_file(_events(instrument, notes), length))
        settings = [f"-o{setting}" for setting in SETTINGS]
        run_tool("fluidsynth", "-niq", "-f", setup, *settings, "-r", RATE, "-Traw", "-Ofloat", "-F", sound, score)
        return np.fromfile(sound, np.float32).reshape(-1, 2).mean(axis=1, dtype=float)[: samples(length)]


def _events(instrument, notes):
    channel = DRUM_CHANNEL if instrument in DRUMS else 0
    events = [(0, bytes([0xC0 | channel, 0 if instrument in DRUMS else PROGRAMS[instrument]]))]
    for start, seconds, key, velocity in notes:
        key = DRUMS.get(instrument, key)
        events.append((start, bytes([0x90 | channel, key, velocity])))
        events.append((start + seconds, bytes([0x80 | channel, key, 0])))
    return sorted(events, key=lambda event: event[0])


def _midi_file(events, length):
    track, now = b"", 0
    for time, message in [*events, (length, b"\xff\x2f\x00")]:
        tick = round(time * TICKS_PER_SECOND)
        track += _variable_length(tick - now) + message
        now = tick
    ticks_per_beat = TICKS_PER_SECOND // 2  # a file that names no tempo has two beats a second
    return struct.pack(">4sI3H4sI", b"MThd", 6, 0, 1, ticks_per_beat, b"MTrk", len(track)) + track


def _variable_length(number):
    return bytes([0x80 | number >> shift & 0x7F for shift in (21, 14, 7) if number >> shift] + [number & 0x7F])
