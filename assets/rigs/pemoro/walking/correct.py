"""Joy at a right answer, wilder down the list."""

from rigs.pemoro.act import FRAME
from rigs.pemoro.poses import (
    AMAZED, BACK, CHEER, CLAP, DOWN, FIST_UP, FLEXED, GLAD, HIGH, JOY, LEAN, ON_CHEEK, ON_HIP, OUT, THRILLED, THUMB_UP,
    UP, Arm, flipped, holding, reach,
)


def add(rig):
    gestures = {
        "01": hooray,
        "02": applaud,
        "03": punch_the_air,
        "04": backflip,
        "05": three_bounces,
        "06": cartwheels,
        "additional 01": thumbs_up,
        "additional 02": melt,
        "additional 03": wave_flag,
        "additional 04": can_can,
        "additional 05": flutter_up,
        "additional 06": strongman,
        "continuous 01": click_heels,
        "continuous 02": double_flip,
        "left": cheer_from_the_corner,
    }
    for a in rig.variants("MF correct", gestures):
        a.sound("correct")
    quick = rig.main("MF correct quick").sound("correct quick")
    quick.dip().snap(0.22, JOY, mouth="grin", head_r=-6, right=Arm(118, 2.1, "thumb", -22)).wait(0.3).rest()
    power_up(rig.main("MF tension up").control("tension up").sound("tension up"))
    rig.sub("MF tension up dummy").wait(FRAME)


def hooray(a):
    a.hop(170, 0.44, CHEER, legs=26).to(0.16, squash=0, ease="backOut").wait(0.08).rest()


def applaud(a):
    a.snap(0.14, JOY, arms=OUT)
    for lean in (7, -7, 7):
        a.to(0.11, arms=CLAP, head_r=lean, squash=0.06, ease="in").mark("sparkle", 28 * lean, 380, 0.3, 0.8)
        a.to(0.13, arms=OUT, squash=-0.03, ease="out")
    a.rest(0.2)


def punch_the_air(a):
    a.to(0.16, squash=0.16, right=Arm(10, 0.8), body_r=8, eyes="squeezed").mark("star", 450, 760)
    a.hop(230, 0.5, JOY, eyes="wink", right=Arm(128, 2.3), left=BACK, body_r=-10, leg_left_r=45).snap(0.28)


def backflip(a):
    a.hop(280, 0.58, THRILLED, arms=CLAP, flip=-360)
    a.burst("star", 0.5).snap(0.2, AMAZED, arms=HIGH).wait(0.12).rest(0.2)


def three_bounces(a):
    a.hop(70, 0.22, GLAD, arms=Arm(70)).hop(140, 0.3, JOY, arms=OUT, legs=25)
    a.burst("star").hop(290, 0.48, AMAZED, arms=HIGH, legs=60).snap(0.22)


def cartwheels(a):
    a.hop(150, 0.46, CHEER, legs=45, figure_x=170, flip=360).hop(150, 0.46, legs=45, figure_x=0, flip=-360)
    a.burst("sparkle", 0.35).snap(0.15, CHEER).rest(0.2)


def thumbs_up(a):
    a.dip(0.14, arms=CLAP).snap(0.24, GLAD, arms=THUMB_UP, head_s=1.1, head_r=-8, eyes="wink", ears=20)
    a.mark("sparkle", 410, 740).to(0.25, head_r=6).wait(0.15).rest()


def melt(a):
    a.burst("heart", 0.9).snap(0.22, JOY, eyes="loving", arms=ON_CHEEK, ears=-20, legs=-10)
    a.sway(2, 0.36, dict(LEAN, figure_x=-14)).rest()


def wave_flag(a):
    a.dip().snap(0.2, JOY, holding("flag", FIST_UP, 10), left=ON_HIP)
    out = dict(holding("flag", Arm(100, 1.5), 55), body_r=8, figure_y=0)
    a.swing(2, 0.36, out, dict(holding("flag", Arm(124, 1.9), 12), body_r=-7, figure_y=30)).rest(0.2)


def can_can(a):
    kick = dict(JOY, leg_right_r=88, leg_left_r=0, spin_r=-12, left=UP, right=Arm(105, 1.2))
    a.mark("note", 450, 820).hop(70, 0.24, kick).hop(70, 0.24, flipped(kick)).mark("note", -450, 820, 0.5)
    a.hop(90, 0.26, kick).snap(0.2)


def flutter_up(a):
    a.dip(0.14).to(0.5, AMAZED, figure_y=280, squash=-0.04, legs=14).wait(0.16).to(0.22, JOY, figure_y=0, ease="in")
    a.at(0.14).swing(5, 0.14, dict(ears=-50, arms=Arm(55, 1.2, "palm")), dict(ears=25, arms=UP))
    a.at(1.02).mark("puff", -230, 40, 0.3).mark("puff", 230, 40, 0.3).to(0.07, squash=0.2, legs=0).snap(0.24)


def strongman(a):
    flex = dict(GLAD, **LEAN, right=FLEXED, left=UP, look=(1, 0), legs=20, squash=0.07)
    a.snap(0.22, flex).wait(0.08).snap(0.22, flipped(flex)).wait(0.08).dip(0.08).burst("sparkle", 0.55)
    a.snap(0.22, THRILLED, arms=Arm(112, 1.2, wrist=24), figure_s=1.16, legs=20).wait(0.16).rest(0.2)


def click_heels(a):
    click = dict(CHEER, spin_r=-20, leg_left_r=-35, leg_right_r=50)
    a.mark("star", 430, 500).hop(150, 0.34, click).mark("star", -430, 500, 0.5).hop(150, 0.34, flipped(click)).snap(0.2)


def double_flip(a):
    a.hop(330, 0.68, THRILLED, arms=DOWN, flip=720).burst("star", 0.4).snap(0.2, AMAZED, arms=HIGH).rest(0.2)


def cheer_from_the_corner(a):
    a.mark("star", 450, 800).hop(60, 0.28, CHEER, arms=HIGH).hop(60, 0.28, head_r=9, left=reach(60, 400))
    a.snap(0.22)


def power_up(a):
    a.to(0.16, squash=0.2, eyes="squeezed", mouth="s", arms=CLAP, ears=-45).sway(2, 0.08, dict(figure_x=9))
    a.burst("star", 0.7).hop(230, 0.5, AMAZED, arms=HIGH, legs=42, sprout_s=1.6, figure_x=0).snap(0.25)
