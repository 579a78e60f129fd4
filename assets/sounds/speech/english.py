"""Says English lines, words and letters."""

from sounds.audio import RATE, VOICE_PEAK, faded, levelled, trimmed
from sounds.speech.model import generate
from sounds.speech.phones import transcribe
from sounds.speech.prosody import naming_melody, stretched, sung
from sounds.speech.vocoder import vocode

SPEED = 0.88
VOICE_LOUDNESS = -17.5


def say(clips):
    """The sound of each Clip."""
    return [_say(clip, phones) for clip, phones in zip(clips, transcribe([clip.text for clip in clips]))]


def finished(speech):
    """Speech as a clip that starts at once and is as loud as all the others."""
    signal = trimmed(vocode(speech), head_floor=-42, tail_floor=-42)
    return levelled(faded(signal, 0.004, 0.015), VOICE_LOUDNESS, VOICE_PEAK)


def _say(clip, phones):
    speech = generate(phones, SPEED)
    melody = clip.melody or naming_melody(speech.phones)
    if clip.seconds:
        speech = _fitted(speech, clip.seconds / (len(finished(speech)) / RATE))
    return finished(sung(speech, melody))


def _fitted(speech, factor):
    return stretched(speech, [factor] * len(speech.phones))
