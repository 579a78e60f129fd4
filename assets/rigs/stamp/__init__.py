"""The rubber stamp that prints on the stamp card."""

from pathlib import Path

from baker import svg
from baker.jobs import Job
from rigs.kit.rig import Rig

DRAWING = Path(__file__).with_name("stamp.svg")

# The game moves the stamp to the next slot between two presses, so it is out of sight before and after each.
AWAY = dict(stamp_x=90, stamp_y=190, stamp_r=22, stamp_s=1.25, shadow_s=0.5)
DOWN = dict(stamp_alpha=1, shadow_alpha=1)
AIMING = DOWN | dict(stamp_y=80, stamp_r=4, stamp_s=1.1, shadow_s=0.8)
WOUND_UP = DOWN | dict(stamp_y=130, stamp_r=-7, stamp_sx=1.08, stamp_sy=1.2, shadow_s=0.65)
PRESSED = DOWN | dict(stamp_sx=1.1, stamp_sy=0.8)
LIFTED = dict(stamp_x=16, stamp_y=120, stamp_r=8, stamp_s=1.1, stamp_alpha=1, shadow_s=0.7)


def bake(out):
    rig = Rig("Stamp", pixels_per_unit=1.25)
    for name in ("shadow", "stamp"):
        rig.bone(name)
        rig.part(name, f"{DRAWING}#{name}", alpha=0)

    press = rig.animation("apply stamp").set(AWAY)
    press.pose(0.22, AIMING, ease="out").pose(0.16, WOUND_UP).pose(0.09, DOWN, ease="in")
    press.event("sound", "stamp").event("control", "apply stamp")
    press.pose(0.07, PRESSED, ease="out").pose(0.12, DOWN).pose(0.16, LIFTED, ease="out").pose(0.16, AWAY, ease="in")

    rig.animation("do nothing").wait(0.3)
    rig.bake(out)


def job():
    return Job("animations/Stamp", bake, sources=svg.sources(DRAWING))
