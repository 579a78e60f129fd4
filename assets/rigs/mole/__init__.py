"""The face parts that a mole wears on its letter. They are small, so that the letter still reads."""

from pathlib import Path

from baker import svg
from baker.jobs import Job
from rigs.kit.rig import Rig

FACE = Path(__file__).with_name("face.svg")
PIXELS_PER_UNIT = 1.5

LEFT, RIGHT, UP = dict(gaze_x=-7), dict(gaze_x=7), dict(gaze_y=8)
SHUT, OPEN = dict(pupil="lashes", eye_sy=0.8), dict(pupil="pupil", eye_sy=1)


def _eye_animations(rig):
    """The white and the pupil are separate skeletons that play side by side, so they share bones and movements."""
    look_around = rig.animation("look around")
    look_around.pose(0.12, LEFT, eye_x=-2).wait(0.2).pose(0.18, RIGHT, eye_x=2).wait(0.2).pose(0.12)
    rig.animation("look up").pose(0.15, UP, eye_y=3, eye_sy=1.08).wait(0.5).pose(0.15)
    rig.animation("blink").swing(2, 0.28, SHUT, OPEN)
    rig.animation("surprised").pose(0.15, eye_s=1.4, eye_y=7, gaze_s=0.65, ease="backOut").wait(0.45).pose(0.15)


def _eye(name, is_pupil):
    rig = Rig(name, PIXELS_PER_UNIT)
    rig.bone("eye")
    rig.bone("gaze", "eye", at=(0, -1))
    rig.part("white", f"{FACE}#eye", "eye", alpha=0 if is_pupil else 1)
    rig.part("pupil", f"{FACE}#pupil", "gaze", alpha=1 if is_pupil else 0)
    rig.attachment("lashes", f"{FACE}#lashes")
    _eye_animations(rig)
    return rig


def _sniff(rig, there, back):
    """Three quick sniffs and a rest, in one rhythm for the nose and the whiskers."""
    rig.animation("wiggle").swing(3, 0.2, there, back).pose(0.1).wait(0.6)


def _nose():
    rig = Rig("MoleNose", PIXELS_PER_UNIT)
    rig.bone("nose")
    rig.part("nose", f"{FACE}#nose")
    _sniff(rig, dict(nose_y=2.5, nose_sx=1.14, nose_sy=0.9), dict(nose_y=-0.5, nose_sx=0.96, nose_sy=1.04))
    return rig


def _whiskers(name, side):
    rig = Rig(name, PIXELS_PER_UNIT)
    rig.bone("cheek", scale=(side, 1))
    rig.bone("fan", "cheek")
    for index, angle in enumerate((-22, 0, 22)):
        rig.part(f"whisker{index}", f"{FACE}#whisker", "fan", rotation=angle)
    _sniff(rig, dict(fan_r=-9, fan_sy=1.2), dict(fan_r=4, fan_sy=0.9))
    return rig


def bake(out):
    eyes = [_eye("MoleEye", is_pupil=False), _eye("MolePupil", is_pupil=True)]
    # Left is the mole's own left, which is on the right of the screen.
    whiskers = [_whiskers("MoleWhiskerLeft", side=1), _whiskers("MoleWhiskerRight", side=-1)]
    for rig in eyes + whiskers + [_nose()]:
        rig.bake(out)


def job():
    return Job("animations/Mole", bake, sources=svg.sources(FACE))
