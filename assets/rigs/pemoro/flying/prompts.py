"""Swinging, asking and counting down. One fist keeps hold of the strings wherever the gesture allows."""

from rigs.pemoro.poses import (
    AT_EAR, CURIOUS, FIST_UP, GLAD, JOY, LEAN, ON_LIP, POINT_UP, PUZZLED, Arm, flipped, holding, reach,
)
from rigs.pemoro.walking.search import LEAD_IN, read_question_letter


def add(rig):
    for direction, facing in (("right", dict), ("left", flipped)):
        dangle(rig.main(f"MF dangle {direction} 01").sound("bgm start").control("enable touch pemoro"), facing)
    for a in rig.variants("MF search", {"01": look_around, "02": ponder, "03": magnify}):
        a.control("disable touch pemoro").wait(LEAD_IN).say("where is").until_spoken()
        read_question_letter(a)
    for count, number in enumerate(("one", "two", "three", "four"), 1):
        count_down(rig.main(f"MF remaining balloon {number}"), count, number)
    hint(rig.main("MF hint"))
    rig.main("MF read hit letter").dip().action("read hit letter").snap(0.22, GLAD, right=POINT_UP).wait(0.25).rest()


def dangle(a, facing):
    swung = dict(stage_r=-7, stage_x=20, head_r=9, look=(0.6, 0.7), leg_right_r=34, leg_right_y=22, leg_left_r=-12)
    a.pose(0.45, facing(swung)).rest(0.5)


def look_around(a):
    side = dict(CURIOUS, **LEAN, look=(1, 1), right=AT_EAR, leg_left_r=22)
    a.pose(0.26, flipped(side)).wait(0.12).pose(0.34, side).mark("question", -390, 920).wait(0.26).rest(0.26)


def ponder(a):
    a.pose(0.28, PUZZLED, right=ON_LIP, head_r=-11, look=(-0.7, 1)).mark("question", 410, 900, 0.8)
    a.sway(2, 0.38, dict(leg_left_y=24, leg_right_y=0)).rest()


def magnify(a):
    a.dip().snap(0.25, CURIOUS, holding("magnifier", reach(205, 455), -30), stage_r=-8, look=(-0.4, 0.5))
    a.to(0.55, stage_r=8, look=(0.4, 0.5), legs=20).wait(0.2).rest()


def count_down(a, count, number):
    """Shows one star for each balloon that is left."""
    a.dip().say(f"{number} more to go")
    for index in range(count):
        a.at(0.1 + 0.1 * index).mark("star", 400 + 125 * (index % 2), 560 + 125 * (index // 2), 1 - 0.1 * index, 0.9)
    a.at(0.1).snap(0.25, GLAD, right=POINT_UP if count == 1 else Arm(116, 1.4, "palm"), head_r=-7)
    a.swing(count, 0.5 / count, dict(head_y=-14), dict(head_y=0))
    a.to(0.2, JOY, right=FIST_UP, legs=20).until_spoken().rest()


def hint(a):
    """The scene's sign swings up on the right, level with the shoulder, and stays for a second."""
    a.say("hint").set(GLAD).to(0.25, right=Arm(92, 1.5), look=(1, 0.3), body_r=-4, head_r=-6, ease="backOut").wait(0.3)
    a.to(0.18, look=(0, 0), eyes="wink").at(1).until_spoken().rest()
