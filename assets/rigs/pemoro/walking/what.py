"""Asking what the word object is. It stands to the right."""

from rigs.pemoro.mascot import MUSIC_FADE
from rigs.pemoro.poses import (
    AMAZED, BACK, CURIOUS, DOWN, GLAD, JOY, ON_CHEEK, ON_HIP, ON_LIP, OUT, PEER, POINT, PUZZLED, SHRUG, SURPRISED, UP,
    Arm, holding, reach,
)

AT_IT = dict(look=(1, -0.1))
AT_THE_CHILD = dict(look=(0, 0), brows=16)


def add(rig):
    gestures = {
        "01": point,
        "02": present,
        "03": inspect,
        "04": double_take,
        "05": bounce_and_point,
        "06": sneak_up,
        "additional 01": tilt_head,
        "additional 02": think,
        "additional 03": sniff,
        "additional 04": point_on_one_leg,
        "additional 05": flip_and_present,
    }
    for a in rig.variants("MF what is this", gestures):
        a.control("disable touch pemoro").wait(0.1).say("what is this").action("enable answer")
        a.until_spoken().at(MUSIC_FADE)


def point(a):
    a.dip(body_r=-4).snap(0.25, CURIOUS, PEER, AT_IT, right=POINT, left=ON_HIP).mark("question", 400, 900, 0.8)
    a.wait(0.3).to(0.2, AT_THE_CHILD, head_r=-8).wait(0.18).rest()


def present(a):
    a.dip(body_r=-7, arms=Arm(10))
    a.snap(0.3, GLAD, AT_IT, body_r=9, right=OUT, left=Arm(-75, 1.6, "palm"), leg_left_r=26)
    a.mark("sparkle", 460, 440).wait(0.25).to(0.2, AT_THE_CHILD).wait(0.16).rest(0.26)


def inspect(a):
    a.dip().snap(0.28, CURIOUS, PEER, AT_IT, holding("magnifier", Arm(95, 1.4), 30), left=BACK)
    a.swing(2, 0.32, dict(body_r=17, figure_x=30), dict(body_r=10, figure_x=10)).to(0.14, AT_THE_CHILD).rest(0.18)


def double_take(a):
    a.pose(0.15, AT_IT).pose(0.18, eyes="shut", look=(-0.5, 0), head_r=-5).mark("exclamation", 370, 950, 0.5)
    a.hop(110, 0.3, SURPRISED, AT_IT, arms=UP, legs=30, head_r=0)
    a.snap(0.2, CURIOUS, PEER, right=POINT).wait(0.12).rest(0.2)


def bounce_and_point(a):
    a.hop(70, 0.24, AMAZED, AT_IT, right=POINT, left=UP).hop(70, 0.24, right=Arm(98, 1, "finger"), left=OUT)
    a.hop(110, 0.28, AT_THE_CHILD, right=Arm(98, 1.8, "finger"), left=UP, legs=25).snap(0.22)


def sneak_up(a):
    creep = dict(CURIOUS, **AT_IT, arms=reach(70, 370), body_r=12, squash=0.09, ears=-25)
    a.pose(0.2, creep, figure_x=50, leg_right_y=46, leg_right_r=25).pose(0.16, creep, figure_x=80)
    a.pose(0.2, creep, figure_x=130, leg_left_y=46, right=POINT).mark("question", 440, 850).wait(0.14)
    a.hop(110, 0.3, SURPRISED, figure_x=0, body_r=-6, arms=OUT).snap(0.2)


def tilt_head(a):
    a.pose(0.3, PUZZLED, AT_IT, head_r=20, body_r=5, arms=BACK).mark("question", -330, 930, 0.5).wait(0.15)
    a.pose(0.32, PUZZLED, head_r=-18, body_r=-4, arms=SHRUG).mark("question", 330, 930, 0.5).wait(0.24).rest(0.24)


def think(a):
    a.pose(0.26, PUZZLED, AT_IT, left=ON_LIP, right=ON_HIP, head_r=7).wait(0.2).mark("question", -400, 900)
    a.to(0.2, look=(-0.6, 1), head_r=-8).wait(0.12).to(0.2, AT_THE_CHILD, right=SHRUG).wait(0.08).rest()


def sniff(a):
    a.pose(0.24, PEER, AT_IT, body_r=18, arms=BACK, eyes="shut", ears=-20)
    a.swing(3, 0.16, dict(snout_s=1.12, head_x=16), dict(snout_s=1, head_x=0)).mark("question", 390, 920)
    a.snap(0.24, PUZZLED, right=ON_CHEEK, left=DOWN, head_r=-7).wait(0.12).rest(0.2)


def point_on_one_leg(a):
    balance = dict(figure_r=20, figure_y=16, head_r=-10, leg_left_r=70, leg_right_r=16)
    a.dip().snap(0.28, GLAD, AT_IT, balance, right=Arm(116, 1.8, "finger"))
    a.swing(2, 0.3, dict(SURPRISED, figure_r=27, left=UP), dict(figure_r=18, left=DOWN))
    a.pose(0.2, squash=0.08).snap(0.15)


def flip_and_present(a):
    a.hop(210, 0.5, JOY, arms=OUT, flip=360).mark("question", 430, 880)
    a.snap(0.22, GLAD, body_r=8, right=OUT, left=UP, leg_left_r=28, look=(0.6, 0)).wait(0.22).rest()
