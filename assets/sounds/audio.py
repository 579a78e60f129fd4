"""Signals as numpy arrays at the mixer's rate (samples, or samples x channels): shaping, levelling and saving."""

import numpy as np

from baker.jobs import output_path, run_tool

RATE = 44100

# The game adds a voice, an effect and half the music without a limiter, so the three share full scale.
# What is left over is for the Ogg encoder, which overshoots a little.
VOICE_PEAK = 0.47
EFFECT_PEAK = 0.27
MUSIC_PEAK = 0.29


def samples(seconds):
    return round(seconds * RATE)


def amplitude(decibels):
    return 10 ** (decibels / 20)


def scaled(signal, gains):
    """Each sample times its gain, in all channels."""
    return (signal.T * gains).T


def convolved(signal, taps):
    """A mono signal through a filter, block by block: one transform of a whole tune would be slow."""
    size = 4 << len(taps).bit_length()
    step, response = size - len(taps), np.fft.rfft(taps, size)
    result = np.zeros(len(signal) + size)
    for start in range(0, len(signal), step):
        result[start : start + size] += np.fft.irfft(np.fft.rfft(signal[start : start + step], size) * response)
    return result[: len(signal) + len(taps)]


def folded(signal, length):
    """Lays what goes on past `length` over the start, where it belongs when the signal repeats."""
    return np.pad(signal, (0, -len(signal) % length)).reshape(-1, length).sum(axis=0)


def filtered(signal, response):
    """Applies `response(hertz)`, a gain for each frequency, as if the signal were a loop."""
    if signal.ndim > 1:
        return np.column_stack([filtered(channel, response) for channel in signal.T])
    size = 2046
    taps = np.fft.fftshift(np.fft.irfft(response(np.fft.rfftfreq(size, 1 / RATE)))) * np.hanning(size + 1)[:-1]
    return np.roll(folded(convolved(signal, taps), len(signal)), -size // 2)


def low_pass(hertz, corner, order=2):
    return 1 / np.sqrt(1 + (hertz / corner) ** (2 * order))


def high_pass(hertz, corner, order=2):
    return (hertz / corner) ** order * low_pass(hertz, corner, order)


def faded(signal, attack, release):
    position = np.arange(len(signal))
    ramp = np.minimum(position / max(samples(attack), 1), position[::-1] / max(samples(release), 1))
    return scaled(signal, np.sin(np.minimum(ramp, 1) * np.pi / 2) ** 2)


def block_powers(signal, seconds):
    size = samples(seconds)
    return (signal[: len(signal) // size * size] ** 2).reshape(len(signal) // size, -1).mean(axis=1)


def trimmed(signal, head_floor, tail_floor):
    """Without its quiet ends. The floors are in decibels, counted from the loudest moment."""
    step = 0.004
    levels = np.sqrt(block_powers(signal, step))
    first = np.flatnonzero(levels > levels.max() * amplitude(head_floor))[0]
    last = np.flatnonzero(levels > levels.max() * amplitude(tail_floor))[-1]
    return signal[max(first - 1, 0) * samples(step) : (last + 3) * samples(step)]


def loudness(signal):
    """In decibels of full scale: the mean power of all but the pauses, with little weight on the bass."""
    powers = block_powers(filtered(signal, lambda hertz: high_pass(hertz, 200, order=1)), 0.02)
    return 10 * np.log10(powers[powers > powers.max() / 100].mean())


def limited(signal, peak):
    """Turns the signal down smoothly around each sample above `peak`, as if it were a loop."""
    size, reach = 64, 4
    heights = np.abs(signal).reshape(len(signal), -1).max(axis=1)
    starts = np.arange(0, len(signal), size)
    allowed = peak / np.maximum(np.maximum.reduceat(heights, starts), peak)
    held = np.min([np.roll(allowed, shift) for shift in range(-reach - 1, reach + 2)], axis=0)
    gains = np.mean([np.roll(held, shift) for shift in range(-reach, reach + 1)], axis=0)
    return scaled(signal, np.interp(np.arange(len(signal)), starts + size / 2, gains, period=len(signal)))


def levelled(signal, decibels, peak):
    """At the given loudness, with nothing above `peak`."""
    for _ in range(2):  # the second round makes up for what the limiter took in the first
        signal = limited(signal * amplitude(decibels - loudness(signal)), peak)
    return signal


def save_ogg(out, name, signal, quality):
    pcm = np.round(signal * 32767).astype("<i2")
    form = ["--raw", f"--raw-rate={RATE}", f"--raw-chan={signal.ndim}"]
    path = output_path(out, f"sounds/ogg/{name}.ogg")
    serial = "--serial=1"  # it would be random otherwise
    path.write_bytes(run_tool("oggenc", "--quiet", serial, f"--quality={quality}", *form, "-", stdin=pcm.tobytes()))
