"""Says English lines, words and letters."""

from sounds.audio import VOICE_PEAK, faded, levelled, trimmed
from sounds.speech.diction import enunciated
from sounds.speech.model import FRAME, generate, timed
from sounds.speech.phones import STOPS, transcribe
from sounds.speech.prosody import naming_melody, stretched, sung
from sounds.speech.vocoder import vocode

VOICE_LOUDNESS = -17.5
SHORTEST_WORD_SECONDS = 0.4  # or "egg" would be over before a child has begun to listen


def say(clips):
    """The sound of each Clip."""
    return [_say(clip, phones) for clip, phones in zip(clips, transcribe([clip.text for clip in clips]))]


def finished(speech):
    """Speech as a clip that starts at once and is as loud as all the others."""
    signal = trimmed(vocode(enunciated(speech)), head_floor=-36, tail_floor=-42)
    first, last = speech.phones[1], speech.phones[-2]
    attack = 0.05 if first.is_vowel else 0.004  # a vowel that starts with a bump is heard as after a B
    release = 0.025 if last.name in STOPS else 0.07  # a longer one would swallow the burst
    return levelled(faded(signal, attack, release), VOICE_LOUDNESS, VOICE_PEAK)


def _say(clip, phones):
    speech = generate(timed(phones, clip.milliseconds) if clip.milliseconds else phones, clip.speed)
    if clip.melody:
        return finished(sung(speech, clip.melody))
    return finished(sung(_unhurried(speech), naming_melody(speech.phones)))


def _unhurried(speech):
    seconds = FRAME * sum(phone.frames for phone in speech.phones if phone.is_kept)
    factor = max(SHORTEST_WORD_SECONDS / seconds, 1)
    return stretched(speech, [factor if phone.is_kept else 1 for phone in speech.phones])
