"""Turns spectra and pitch into sound. It blends in breath, without which the voice would buzz."""

import numpy as np

from sounds.audio import RATE, amplitude, high_pass, low_pass
from sounds.speech.model import CEPSTRUM_SIZE, FRAME

MODEL_RATE = 32000
WARPING = 0.45  # of the model's frequency scale
HOP = round(FRAME * MODEL_RATE)
FFT_SIZE = 1024
HERTZ = np.fft.rfftfreq(FFT_SIZE, 1 / MODEL_RATE)

FORMANT_SHARPENING = 1.05  # the model averages many recordings, which blurs the formants
EVENING_DECIBELS = 9  # this much of the top is squeezed to half
BREATH_FROM = 5500  # hertz above which a voiced sound is more breath than tone
BREATH_FROM_BY_PHONE = {"z": 2000, "zh": 1500, "jh": 1500, "v": 2500, "dh": 2500, "hh": 600}


def vocode(speech):
    spectra = _evened(_spectra(speech.cepstra))
    corners = np.concatenate([[BREATH_FROM_BY_PHONE.get(p.name, BREATH_FROM)] * p.frames for p in speech.phones])
    is_voiced = (speech.pitch > 0)[:, None]
    tone_share = is_voiced * low_pass(HERTZ, corners[:, None], order=3)
    breath_share = np.sqrt(1 - tone_share**2)
    noise = np.random.RandomState(1).standard_normal(len(spectra) * HOP)
    excitation = _frames(_pulses(speech.pitch)) * tone_share * _presence() + _frames(noise) * breath_share
    return _resampled(_overlapped(np.fft.irfft(excitation * spectra * _tone_control())))


def _presence():
    """The speaker's voice is nearly all fundamental, which a telephone's small loudspeaker cannot play."""
    return 0.65 + 0.35 * high_pass(HERTZ, 450) + 0.8 * high_pass(HERTZ, 1800)


def _tone_control():
    return high_pass(HERTZ, 130) * low_pass(HERTZ, 12000, order=4)


def _spectra(cepstra):
    delay = np.exp(-2j * np.pi * HERTZ / MODEL_RATE)
    basis = ((delay - WARPING) / (1 - WARPING * delay)) ** np.arange(CEPSTRUM_SIZE)[:, None]
    plain = np.exp(cepstra @ basis)
    sharp = np.exp(cepstra * np.where(np.arange(CEPSTRUM_SIZE) < 2, 1, FORMANT_SHARPENING) @ basis)
    return sharp * (np.linalg.norm(plain, axis=1) / np.linalg.norm(sharp, axis=1))[:, None]


def _evened(spectra):
    """Turns the loudest frames down, so that the speaker's soft vowels, such as "ee", carry as well as the others."""
    levels = np.linalg.norm(spectra * _presence() * _tone_control(), axis=1)
    excess = np.maximum(levels / (levels.max() * amplitude(-EVENING_DECIBELS)), 1)
    return spectra / np.sqrt(excess)[:, None]


def _pulses(pitch):
    """A train of pulses of unit power, as a sum of harmonics."""
    voiced = np.flatnonzero(pitch)
    hertz = np.interp(np.arange(len(pitch) * HOP), voiced * HOP, pitch[voiced])
    phase = 2 * np.pi * np.cumsum(hertz) / MODEL_RATE
    harmonics = np.arange(1, MODEL_RATE / 2 // hertz.max())
    # Spreading the harmonics' phases softens each pulse, so the voice can be louder under the same peak.
    return sum(np.cos(number * phase - 0.03 * number**2) for number in harmonics) * 2 * np.sqrt(hertz / MODEL_RATE)


def _frames(signal):
    pieces = np.lib.stride_tricks.sliding_window_view(np.pad(signal, HOP), 2 * HOP)[: len(signal) : HOP]
    return np.fft.rfft(np.pad(pieces * np.hanning(2 * HOP + 1)[:-1], ((0, 0), (HOP, 0))), FFT_SIZE)


def _overlapped(pieces):
    signal = np.zeros(len(pieces) * HOP + FFT_SIZE)
    for index, piece in enumerate(pieces):
        signal[index * HOP : index * HOP + FFT_SIZE] += piece
    return signal


def _resampled(signal):
    size = 1 << len(signal).bit_length()
    size = size // 256 * 320  # 320 samples become exactly 441
    return np.fft.irfft(np.fft.rfft(signal, size), size * RATE // MODEL_RATE)
