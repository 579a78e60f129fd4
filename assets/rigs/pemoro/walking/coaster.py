"""Riding the coaster, which runs to the right. The cart hides all but the head and the arms."""

from rigs.pemoro.mascot import MUSIC_FADE
from rigs.pemoro.poses import (
    AMAZED, CHEER, CURIOUS, DAZED, FIST_UP, GLAD, HIGH, JOY, ON_CHEEK, ON_EYE, ON_LIP, OUT, POINT_UP, PUZZLED,
    SURPRISED, THRILLED, UP, Arm, holding,
)

COMMENTS = ["01", "02"]
RIDE_SECONDS = 8  # then the pose holds without the flutter
WIND = dict(wind_left_r=-22, wind_right_r=48, wind_sprout_r=-26)
RIDING = dict(WIND, turn_x=22, flap_left_r=-100, flap_right_r=55)


def add(rig):
    ride = rig.sub("SF ride pose").to(0.25, RIDING).at(RIDE_SECONDS)
    for channel in WIND:
        ride.wave(channel, 5, RIDE_SECONDS * 2.5)
    rig.sub("SF ride pose request").action("ride pose request").sound("bgm start").wait(0.04)
    for number in COMMENTS:
        rig.sub(f"SF speak select coaster item comment {number}").say(f"select coaster item {number}").until_spoken()
    ask(rig.main("MF which word connects"))
    screams = {
        "01": hands_up,
        "02": hold_cheeks,
        "03": duck,
        "04": one_fist,
        "05": wave_wildly,
        "06": lift_off,
        "07": blown_back,
        "08": flip_in_the_seat,
        "additional 01": cover_eyes,
        "additional 02": aeroplane,
        "additional 03": tongue_out,
        "additional 04": rattle,
        "additional 05": fly_the_flag,
        "additional 06": stretch_tall,
    }
    for ending, gesture in screams.items():
        # A scream replaces the ride pose on its track, so it sets out from there.
        a = rig.main(f"MF scream {ending}").set(RIDING).sound("short scream")
        gesture(a)
        a.rest()
    plunge(rig.main("MF fall scream"))


def ask(a):
    seconds = max(a.line_seconds(f"select coaster item {number}") for number in COMMENTS)
    a.control("disable touch pemoro").dip().action("speak select coaster item comment")
    a.snap(0.3, CURIOUS, right=POINT_UP, look=(1, 1)).wait(0.25).mark("question", 410, 920, 0.7, 1.3)
    a.pose(0.3, PUZZLED, right=ON_LIP, head_r=-10).at(max(MUSIC_FADE, seconds + 0.1) - 0.2).rest()


def hands_up(a):
    a.snap(0.22, WIND, CHEER).sway(1, 0.6, dict(body_r=5))


def hold_cheeks(a):
    a.snap(0.2, WIND, SURPRISED, mouth="scream", arms=ON_CHEEK, squash=-0.08).sway(3, 0.2, dict(head_r=4))


def duck(a):
    a.snap(0.2, THRILLED, mouth="s", squash=0.22, head_y=-50, ears=-55)
    a.wait(0.3).snap(0.25, WIND, AMAZED, figure_y=30).wait(0.15)


def one_fist(a):
    a.snap(0.2, WIND, JOY, right=FIST_UP, body_r=8).swing(2, 0.32, dict(right=Arm(105, 1)), dict(right=Arm(126, 2.2)))


def wave_wildly(a):
    a.snap(0.16, WIND, THRILLED, arms=UP).sway(3, 0.28, dict(body_r=13, head_r=8, left=HIGH, right=OUT))


def lift_off(a):
    a.pose(0.3, WIND, SURPRISED, figure_y=300, arms=Arm(15, 1.6), legs=40, ease="out")
    a.sway(2, 0.18, dict(leg_left_r=65, leg_right_r=10)).pose(0.2, JOY, squash=0.14, ease="in")


def blown_back(a):
    a.snap(0.25, WIND, THRILLED, body_r=-26, head_r=-12, left=UP, right=Arm(105, 1.9))
    a.swing(4, 0.16, dict(head_r=-18, jaw_sx=1.25), dict(head_r=-11, jaw_sx=1))


def flip_in_the_seat(a):
    a.pose(0.1, squash=0.15).hop(380, 0.62, THRILLED, arms=OUT, legs=35, flip=360).snap(0.2, WIND, CHEER)


def cover_eyes(a):
    a.snap(0.2, WIND, THRILLED, arms=ON_EYE).wait(0.3).to(0.18, eyes="wink", mouth="grin", left=ON_CHEEK).wait(0.25)


def aeroplane(a):
    a.snap(0.2, WIND, GLAD, eyes="shut", mouth="oh", arms=Arm(100, 1.7, "palm"), figure_y=60)
    a.sway(1, 0.7, dict(body_r=16))


def tongue_out(a):
    a.snap(0.2, WIND, eyes="happy", mouth="cheeky", body_r=16, look=(1, 0.3), head_r=-8)
    a.swing(4, 0.17, dict(jaw_r=14, ears=-20), dict(jaw_r=-4, ears=5))


def rattle(a):
    a.halo("star", 0.9).snap(0.14, DAZED, mouth="scream", arms=OUT).sway(5, 0.15, dict(head_r=11, head_x=16))


def fly_the_flag(a):
    a.snap(0.22, WIND, AMAZED, holding("flag", FIST_UP, 8), left=UP, figure_y=70)
    a.swing(3, 0.24, holding("flag", Arm(112, 1.7), 35), holding("flag", FIST_UP, 8))


def stretch_tall(a):
    a.pose(0.1, squash=0.15).burst("star", 0.7).snap(0.25, THRILLED, squash=-0.32, arms=HIGH, ears=40)
    a.sway(2, 0.22, dict(figure_r=4)).pose(0.14, JOY, squash=0.16)


def plunge(a):
    a.snap(0.2, SURPRISED, look=(0, -1), arms=OUT).mark("exclamation", 410, 920, 0.5, 1.3).wait(0.15)
    a.pose(0.3, THRILLED, figure_y=200, squash=-0.14, ears=40, arms=HIGH)
    a.sway(5, 0.26, dict(left=HIGH, right=OUT, head_r=6, leg_left_r=45, leg_right_r=0))
    a.pose(0.2, DAZED, squash=0.16, ease="in").snap(0.3)
