"""The mascot of the balloon game, on a swing with two rockets.

The balloons' strings meet at the origin, which is the middle of the seat, and fan out behind its fists. The scene
puts the rockets' flames 152 units to either side and 136 below, and the helicopter's wind 816 above.
"""

from rigs.pemoro import common, skeleton
from rigs.pemoro.flying import flights, prompts, reactions
from rigs.pemoro.mascot import Mascot, mascot_job

NAME = "PemoroFlying"
SCALE = 0.75  # of the walking mascot's drawings, which fits it into 680 units above the seat
SEAT_HEIGHT = 100  # on the standing mascot
SPROUT_SCALE = 0.75  # keeps it clear of the letter on the balloon just above
DANGLE = 26  # how much lower the legs hang than they stand


def job():
    return mascot_job(NAME, bake)


def bake(out):
    rig = Mascot(NAME, pixels_per_unit=0.68 * SCALE)
    rig.bone("stage", scale=(SCALE, SCALE))
    rig.bone("seat", "stage")
    skeleton.add_bones(rig, feet=-SEAT_HEIGHT, arm_angle=84, hips=140 - DANGLE)
    rig.bones["perch_hat"] |= dict(scaleX=SPROUT_SCALE, scaleY=SPROUT_SCALE)
    rig.bone("scarf", "body", (-110, 285), rotation=14)
    rig.bone("collar", "body", (0, 302))
    skeleton.attach(rig, "flight", "seat scarf scarf-end")
    gear = {
        "tail": [("seat", "seat", "seat"), ("scarf_end", "scarf", "scarf-end")],
        "body": [("collar", "collar", "scarf")],
    }
    skeleton.add_slots(rig, gear)
    for family in (common, flights, prompts, reactions):
        family.add(rig)
    rig.bake(out)
