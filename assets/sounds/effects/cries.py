"""Squeals of delight and giggles, in the mascot's voice."""

import numpy as np

from sounds.audio import faded
from sounds.effects.synth import mix
from sounds.script import Clip
from sounds.speech.english import say


def scream():
    """Lasts for most of a three-second fall."""
    (cry,) = say([Clip("", "[Whoa] too!", "9>15>16>14>15>12>13>10>11>8>9>6>4*24")])
    return faded(cry, 0, 1)


def short_scream():
    (cry,) = say([Clip("", "[/w iy1/] too!", "8>14>16>16>14>11*7")])
    return cry


def kids_laugh():
    hee, ha, heh = say(
        [
            _giggle("iy", "12>13 13>11 12>10 10>8 9>7 8>10"),
            _giggle("ae", "9>11 11>8 9>7 8>5 6>4"),
            _giggle("eh", "10>12 13>10 11>9 9>7 8>6"),
        ]
    )
    return mix((0, 0, _younger(hee, 1.25)), (0.17, -2, _younger(ha, 1.18)), (0.46, -4, _younger(heh, 1.32)))


def _giggle(vowel, melody):
    bursts = melody.split()
    phones = " ".join([f"hh {vowel}1"] * len(bursts))
    return Clip("", f"[/{phones}/] too!", melody, milliseconds=[80, 85] * len(bursts))


def _younger(voice, factor):
    """Played faster, a voice comes from a smaller throat."""
    return np.fft.irfft(np.fft.rfft(voice), round(len(voice) / factor))
