"""The mascot that stands on the ground, or rides the coaster. Its scenes move on the events sent here."""

from rigs.pemoro import common, skeleton
from rigs.pemoro.mascot import Mascot, mascot_job
from rigs.pemoro.walking import accessories, coaster, correct, gazes, greetings, reading, rhythms, search, what, wrong

NAME = "Pemoro"


def job():
    return mascot_job(NAME, bake)


def bake(out):
    rig = Mascot(NAME, pixels_per_unit=0.64)
    rig.bone("stage")
    skeleton.add_bones(rig, feet=0, arm_angle=34)
    skeleton.add_slots(rig, accessories.declare(rig))
    for family in (common, accessories, coaster, correct, gazes, greetings, reading, rhythms, search, what, wrong):
        family.add(rig)
    # Only this mascot's scenes know the event, and only the one in which it wears the helmet acts on it.
    rig.animations["SF face pemoro 02"].at(0).action("open close helmet")
    rig.bake(out)
