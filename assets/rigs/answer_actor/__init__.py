"""AnswerActor: the word objects of Find a Word. The setup pose shows nothing; each animation shows its own word."""

from pathlib import Path

from baker import svg
from baker.jobs import BakeError, Job
from rigs.kit.rig import Rig
from words import drawing
from words.lists import OBJECT_WORDS

from .act import Act
from .cast import CAST
from .figure import Figure
from .stage import CORRECT_SECONDS, IDLE_SECONDS, ORIGIN_HEIGHT

PROPS = Path(__file__).resolve().parent / "props.svg"
FRAME = 1 / 60


def _skeleton():
    """The rig with its slots, and each word's figure."""
    rig = Rig("AnswerActor", pixels_per_unit=1.1)
    rig.bone("travel", at=(0, -ORIGIN_HEIGHT))
    for name in ("shadow", "water", "effect", "feet"):
        rig.bone(name, "travel")
    rig.bone("facing", "feet")
    rig.bone("middle", "facing")
    rig.bone("body", "middle")
    for prop in ("shadow", "water", "twinkles", "flash", "bubbles"):
        rig.attachment(prop, f"{PROPS}#{prop}")
    rig.slot("shadow", "shadow")
    figures = [Figure(rig, word, role.size, role.lift) for word, role in CAST.items()]
    rig.slot("water", "water")
    rig.slot("effect", "effect")
    return rig, figures


def _bake(out):
    rig, figures = _skeleton()
    for figure in figures:
        role = CAST[figure.word]
        rig.animation(f"MF {figure.word} idle", IDLE_SECONDS, Act).perform(figure, role.idle)
        rig.animation(f"MF {figure.word} correct", CORRECT_SECONDS, Act).perform(figure, role.correct)
    # The first question may follow the scene's "SF hide" within three frames, so these last only one.
    rig.animation("SF hide", FRAME).set(root_s=0)
    rig.animation("SF neutral", FRAME)
    rig.animation("SF clear sub track").wait(FRAME).event("action", "clear sub track")
    rig.bake(out)


def job():
    if unmatched := set(CAST) ^ set(OBJECT_WORDS):
        raise BakeError(f"rigs/answer_actor/cast.py and words/lists.py differ in {', '.join(sorted(unmatched))}")
    drawings = [PROPS] + [drawing.path(word) for word in CAST]
    return Job("animations/AnswerActor", _bake, sources=[file for path in drawings for file in svg.sources(path)])
