"""What the mascot does while the child thinks: dancing on the spot and walking. A touch waits for these to end."""

from rigs.pemoro import common
from rigs.pemoro.act import FRAME
from rigs.pemoro.poses import (
    BACK, CHEER, CLAP, DOWN, FIST_UP, FLEXED, GLAD, JOY, LEAN, ON_HIP, OUT, POINT_UP, THRILLED, UP, Arm, flipped,
)

WITH_OWN_DUMMY = ["02", "additional 01", "additional 04", "additional 05"]


def add(rig):
    dances = {
        "01": bob,
        "02": sway_and_clap,
        "additional 01": hum,
        "03": march,
        "04": hop_and_punch,
        "05": jumping_jacks,
        "additional 04": disco,
        "additional 05": twist,
        "extra 01": somersault,
    }
    for a in rig.variants("MF take rhythm", dances):
        a.sound("bgm start").control("enable touch pemoro")
    for ending in WITH_OWN_DUMMY:
        common.dummy(rig.sub(f"SF dummy for take rhythm {ending}"))
    for direction, sign in (("right", 1), ("left", -1)):
        for ending, walk in {"01": toddle, "02": skip, "03": leap}.items():
            walk(rig.main(f"MF walk {direction} {ending}").action(f"move {direction}"), dict if sign > 0 else flipped)
        rig.sub(f"SF face {direction}").to(0.14, turn_x=28 * sign).wait(0.36).rest(0.18)
    rig.sub("SF face front").set(turn_x=0).wait(FRAME)


def bob(a):
    beat = dict(squash=0.045, body_r=3, head_r=6, left=Arm(52), right=Arm(26))
    a.pose(0.24, beat).pose(0.24, squash=-0.015).pose(0.24, flipped(beat)).rest(0.24)


def sway_and_clap(a):
    beat = dict(GLAD, **LEAN, arms=CLAP, squash=0.05, leg_left_r=16)
    a.pose(0.14, GLAD, arms=Arm(70)).pose(0.16, beat).pose(0.2, GLAD, arms=OUT, figure_y=16)
    a.pose(0.2, flipped(beat), eyes="happy").rest(0.26)


def hum(a):
    beat = dict(eyes="shut", mouth="oo", brows=10, arms=ON_HIP, body_r=-5, head_r=14, leg_right_r=24, squash=0.03)
    a.mark("note", 420, 760).pose(0.26, beat).mark("note", -430, 720).pose(0.44, flipped(beat)).rest(0.26)


def march(a):
    step = dict(GLAD, leg_left_y=62, leg_left_r=14, right=FLEXED, left=Arm(8), body_r=5, head_r=-3, figure_y=14)
    for pose in (step, flipped(step), step):
        a.pose(0.17, pose, ease="out").pose(0.13, GLAD, squash=0.06, ease="in")
    a.rest(0.1)


def hop_and_punch(a):
    punch = dict(JOY, **LEAN, right=FIST_UP, left=DOWN, leg_left_r=30)
    a.hop(80, 0.3, punch).hop(80, 0.3, flipped(punch)).snap(0.17)


def jumping_jacks(a):
    a.mark("note", 450, 800).hop(130, 0.32, CHEER, legs=40).at(0.3).to(0.15, arms=DOWN).at(0.49)
    a.mark("note", -450, 800, 0.5).hop(150, 0.32, THRILLED, arms=UP, legs=46).snap(0.15)


def disco(a):
    up = dict(right=POINT_UP, left=ON_HIP, body_r=-9, head_r=-6, figure_x=24, look=(0.8, 0.8), leg_right_r=24)
    down = dict(right=Arm(-40, 1.3, "finger"), left=ON_HIP, body_r=8, figure_x=-20, look=(-0.6, -0.6), squash=0.08)
    a.snap(0.22, GLAD, up).pose(0.2, GLAD, down).mark("sparkle", 400, 640, 0.5)
    a.snap(0.24, JOY, up, eyes="wink").wait(0.12).rest()


def twist(a):
    turn = dict(figure_x=30, body_r=-13, head_r=15, look=(0.7, 0), left=Arm(-30), right=Arm(95), leg_left_r=20)
    a.mark("note", -440, 760).to(0.01, JOY).sway(3, 0.28, turn).rest(0.15)
    a.wave("figure_sy", -0.09, 0.5).wave("figure_sx", 0.07, 0.5)


def somersault(a):
    a.hop(240, 0.58, THRILLED, arms=OUT, legs=30, flip=-360).to(0.12, CHEER, squash=0).rest(0.16)


def toddle(a, facing):
    step = dict(leg_right_y=40, leg_right_r=26, leg_left_r=8, body_r=-4, figure_y=16, left=Arm(62), right=Arm(14))
    for pose in (step, flipped(step)):
        a.pose(0.17, facing(pose), facing(dict(figure_r=4))).pose(0.15, squash=0.04)
    a.rest(0.08)


def skip(a, facing):
    stride = dict(GLAD, figure_r=6, leg_right_r=38, leg_left_r=10, left=FLEXED, right=DOWN)
    a.dip(0.06).hop(60, 0.24, facing(stride)).hop(60, 0.24, facing(flipped(stride) | dict(figure_r=6))).snap(0.12)


def leap(a, facing):
    a.hop(170, 0.46, JOY, facing(dict(spin_r=12, right=UP, left=BACK, leg_right_r=62, leg_left_r=55))).snap(0.16)
