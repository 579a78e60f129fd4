"""The words in which the mascot's poses are written, and the poses that many animations share.

Besides the kit's channels a pose may hold:
  left, right, arms   an Arm
  eyes                a key of EYES
  look                (x, y), each from -1 to 1
  squash              flattens the whole figure by this share; below zero it stretches
  ears                degrees: above zero they prick up, below they droop
  legs                degrees outwards
  brows, worry        how far the brows rise, and by how many degrees their inner ends do
"""

import math
from typing import NamedTuple

from rigs.pemoro.skeleton import ARM_LENGTH, SHOULDER, SIDES

WRIST_TO_PALM = 20

EYES = {
    "open": ("open", "irises"),
    "wide": ("open", "small-irises"),
    "starry": ("open", "star-irises"),
    "loving": ("open", "heart-irises"),
    "wink": ("wink", "one-iris"),
    "happy": ("happy", None),
    "shut": ("shut", None),
    "squeezed": ("squeezed", None),
    "dizzy": ("dizzy", None),
}


class Arm(NamedTuple):
    angle: float  # 0 hangs down, 90 points outwards, -90 across the body
    length: float = 1
    hand: str = "mitten"
    wrist: float = 0


def reach(outwards, height, hand="mitten"):
    """The Arm that puts the hand at a place on the standing mascot."""
    x, y = outwards - SHOULDER[0], SHOULDER[1] - height
    return Arm(math.degrees(math.atan2(x, y)), (math.hypot(x, y) - WRIST_TO_PALM) / ARM_LENGTH, hand)


def holding(prop, arm, tilt=0):
    """A pose with a prop in the right hand, tilted outwards from upright."""
    return dict(right=arm, prop=prop, prop_r=(180 - tilt - arm.angle) % 360)


def flipped(pose):
    """The mirror image of a pose."""
    result = {}
    for name, value in pose.items():
        if "left" in name or "right" in name:
            name = name.replace("left", "right") if "left" in name else name.replace("right", "left")
        elif name == "look":
            value = (-value[0], value[1])
        elif name.endswith(("_x", "_r")):
            value = -value
        result[name] = value
    return result


def channels(pose, rest_angle):
    """A pose in the kit's channels. `rest_angle` is that of the arms in the setup pose."""

    def both(channel, value):
        return {channel.format(side): value for side in SIDES}

    def arm(side, it):
        return {
            f"arm_{side}_r": it.angle - rest_angle,
            f"hand_{side}_y": (1 - it.length) * ARM_LENGTH,
            f"hand_{side}_r": it.wrist,
            f"hand_{side}": it.hand,
        }

    words = {
        "left": lambda it: arm("left", it),
        "right": lambda it: arm("right", it),
        "arms": lambda it: arm("left", it) | arm("right", it),
        "eyes": lambda it: dict(zip(("lids", "irises"), EYES[it])),
        "look": lambda it: dict(face_x=40 * it[0], face_y=_nodded(it[1]), irises_x=13 * it[0], irises_y=12 * it[1]),
        "squash": lambda it: dict(figure_sx=1 + 0.8 * it, figure_sy=1 - it),
        "ears": lambda it: both("ear_{}_r", it),
        "legs": lambda it: both("leg_{}_r", it),
        "brows": lambda it: both("brow_{}_y", it),
        "worry": lambda it: both("brow_{}_r", -it),
    }
    result = {}
    for name, value in pose.items():
        result |= words[name](value) if name in words else {name: value}
    return result


def _nodded(up):
    """The muzzle has little room below it."""
    return up * (30 if up > 0 else 14)


DOWN = Arm(30)
OUT = Arm(88, 1.15, "palm")
UP = Arm(116, 1.55, "palm")
HIGH = Arm(125, 2, "palm")
FIST_UP = Arm(120, 1.85)
FLEXED = Arm(98, 1.15, wrist=24)
SHRUG = Arm(72, 1.05, "palm", 22)
BACK = Arm(55, 0.8)
POINT = Arm(106, 1.6, "finger")
POINT_UP = Arm(121, 1.75, "finger")
THUMB_UP = Arm(88, 1.4, "thumb")
ON_HIP = Arm(22, 0.8, wrist=-22)
ON_BELLY = reach(62, 215)
CLAP = reach(30, 320)
ON_CHIN = reach(50, 415)
ON_LIP = reach(84, 430, "finger")
ON_CHEEK = reach(205, 470)
ON_EYE = reach(122, 590)
AT_EAR = reach(290, 545, "palm")

JOY = dict(eyes="happy", mouth="laugh", brows=12, ears=14)
GLAD = dict(mouth="grin", brows=8)
AMAZED = dict(eyes="starry", mouth="laugh", brows=18, ears=22)
SURPRISED = dict(eyes="wide", mouth="oh", brows=24, ears=26)
CURIOUS = dict(mouth="oo", brows=14, ears=12)
PUZZLED = dict(mouth="hmm", brow_left_y=20, brow_right_r=-14, ear_left_r=14, ear_right_r=-34)
SHEEPISH = dict(eyes="happy", mouth="wavy", worry=16, ears=-30)
DAZED = dict(eyes="dizzy", mouth="wavy", worry=16, brows=10, ears=-42)
THRILLED = dict(eyes="squeezed", mouth="scream", brows=14, ears=20)

CHEER = dict(JOY, arms=UP)
LEAN = dict(body_r=7, head_r=8)  # to the right
PEER = dict(body_r=11, head_r=5, look=(1, 0.3), leg_left_r=14)  # at something on the right
