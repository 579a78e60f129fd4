"""After a wrong answer the mascot is puzzled, or after several comically dizzy. It is never cross, and never sad."""

from rigs.pemoro.poses import (
    AT_EAR, BACK, DAZED, DOWN, FIST_UP, FLEXED, GLAD, LEAN, ON_CHEEK, ON_EYE, ON_HIP, ON_LIP, OUT, PUZZLED, SHEEPISH,
    SHRUG, SURPRISED, UP, Arm, flipped, reach,
)


def add(rig):
    gentle = {
        "01": huh,
        "02": shake_head,
        "03": scratch_head,
        "additional 01": oops,
        "additional 02": shrug_it_off,
        "additional 03": wilt_and_perk_up,
        "additional 04": teeter,
        "additional 05": hide_and_peek,
        "additional 06": sneeze,
        "additional 07": melt_into_a_puddle,
        "connection": look_back,
    }
    for a in rig.variants("MF wrong", gentle):
        a.sound("wrong")
    shocked = {"01": start, "02": see_stars, "03": plop_down, "04": topple, "05": spin_out}
    for a in rig.variants("MF wrong continuous", shocked):
        a.sound("wrong shocked")
    gasp(rig.main("MF isnt it n").sound("wrong shocked"))


def shake_it_off(a):
    a.pose(0.1, eyes="squeezed", mouth="pressed", head_r=8).sway(1, 0.14, dict(head_r=-8, look=(-0.8, 0))).snap(0.18)


def huh(a):
    a.snap(0.14, SURPRISED, mouth="oo").mark("question", 380, 920, 0.7)
    a.pose(0.26, PUZZLED, head_r=-17, body_r=-4, right=ON_LIP).wait(0.4).rest(0.24)


def shake_head(a):
    a.to(0.08, eyes="shut", mouth="hmm", worry=12, brows=8, arms=ON_HIP).sway(2, 0.32, dict(look=(1, 0), head_r=4))
    a.pose(0.16, GLAD).rest(0.18)


def scratch_head(a):
    a.pose(0.22, SHEEPISH, head_r=15, right=reach(300, 530), left=DOWN).mark("drop", -340, 760, 0.7)
    a.swing(3, 0.2, dict(right=reach(305, 575)), dict(right=reach(300, 530))).rest(0.24)


def oops(a):
    a.snap(0.18, SURPRISED, arms=reach(48, 465), squash=-0.05).wait(0.28)
    a.pose(0.2, eyes="wink", mouth="cheeky", head_r=-12, right=ON_CHEEK, left=BACK).wait(0.26).rest(0.2)


def shrug_it_off(a):
    a.pose(0.2, PUZZLED, arms=SHRUG)
    a.swing(2, 0.32, dict(head_y=-26, arms=Arm(95, 1.1, "palm", 22)), dict(head_y=0, arms=SHRUG))
    a.to(0.1, eyes="happy", mouth="smile").rest(0.18)


def wilt_and_perk_up(a):
    a.pose(0.42, mouth="oo", worry=16, ears=-70, sprout_r=75, squash=0.08, look=(0.4, 1), arms=Arm(18)).wait(0.18)
    a.snap(0.22, GLAD, ears=22, squash=-0.05, arms=FLEXED).wait(0.1).rest(0.18)


def teeter(a):
    tip = dict(SURPRISED, figure_r=14, figure_y=14, head_r=-9, leg_left_r=48, left=UP, right=Arm(60, 1.2, "palm"))
    a.pose(0.22, tip).mark("drop", -320, 860).pose(0.34, flipped(tip)).pose(0.26, tip, figure_r=7)
    a.pose(0.18, SHEEPISH, squash=0.08).snap(0.2)


def hide_and_peek(a):
    a.snap(0.2, SHEEPISH, eyes="squeezed", arms=ON_EYE, squash=0.1).sway(1, 0.3, dict(body_r=5))
    a.to(0.2, eyes="wink", left=ON_CHEEK, mouth="oo", ear_left_r=20, head_r=8).wait(0.3).rest(0.24)


def sneeze(a):
    a.pose(0.2, eyes="shut", mouth="oo", look=(0, 0.5), worry=14, squash=-0.04)
    a.to(0.24, mouth="ah", look=(0, 1), squash=-0.12, arms=OUT, ears=25)
    a.mark("puff", -300, 380, 0.4).mark("puff", 300, 380, 0.4)
    a.pose(0.08, eyes="squeezed", mouth="s", look=(0, -1), squash=0.2, head_y=-30, ears=-60, arms=UP).wait(0.12)
    a.snap(0.24, SURPRISED, mouth="wavy", head_r=10).wait(0.2).rest(0.2)


def melt_into_a_puddle(a):
    a.pose(0.45, DAZED, squash=0.48, arms=OUT, legs=50, ears=-65, sprout_r=-60).sway(1, 0.24, dict(head_r=5))
    a.hop(150, 0.34, GLAD, eyes="open", ears=15, arms=UP, sprout_r=0, head_r=0, worry=0).snap(0.2)


def look_back(a):
    a.snap(0.22, SURPRISED, look=(-1, 0), body_r=-9, left=AT_EAR).wait(0.3).mark("question", 380, 900)
    a.pose(0.26, PUZZLED, LEAN, right=ON_CHEEK).wait(0.25).rest()


def start(a):
    a.mark("exclamation", 400, 920).dip(0.06).hop(130, 0.32, SURPRISED, arms=UP, legs=42)
    a.snap(0.22, SHEEPISH, right=ON_CHEEK, head_r=9).mark("drop", -340, 760, 0.45).wait(0.25).rest()


def see_stars(a):
    a.halo("star", 1.1).to(0.1, DAZED, arms=Arm(55)).sway(2, 0.48, dict(body_r=10, head_r=10, figure_x=-18))
    shake_it_off(a)


def plop_down(a):
    a.snap(0.16, SURPRISED, arms=UP, figure_y=50).to(0.14, DAZED, figure_y=-75, legs=82, arms=Arm(50), ease="in")
    a.halo("star", 0.6, 890).to(0.07, squash=0.12).to(0.15, squash=0).sway(1, 0.36, dict(head_r=10))
    a.pose(0.16, GLAD, figure_y=70, arms=OUT, ease="out").pose(0.12, squash=0.1, ease="in").snap(0.16)


def topple(a):
    a.snap(0.16, SURPRISED, squash=-0.08, arms=Arm(12)).to(0.3, DAZED, spin_r=-76, figure_y=-205, squash=0, ease="in")
    a.mark("puff", -420, 300, 0.35).to(0.08, figure_y=-175).to(0.08, figure_y=-205)
    a.swing(2, 0.16, dict(leg_right_r=45, right=UP), dict(leg_right_r=5, right=OUT))
    a.pose(0.22, GLAD, figure_y=80, right=FIST_UP, ease="out").pose(0.12, squash=0.1, ease="in").snap(0.16)


def spin_out(a):
    a.dip(0.06).hop(150, 0.5, DAZED, arms=OUT, legs=40, flip=-720).halo("question", 0.6)
    a.to(0.01, squash=0.1).sway(1, 0.5, dict(figure_r=10, head_r=12, squash=0, arms=Arm(60)))
    shake_it_off(a)


def gasp(a):
    a.dip().mark("exclamation", 410, 900, 0.8)
    a.snap(0.2, SURPRISED, arms=ON_CHEEK, squash=-0.1, mouth="scream", worry=14)
    a.sway(4, 0.1, dict(head_r=3)).pose(0.3, DAZED, arms=ON_CHEEK, head_r=10).wait(0.3).rest(0.26)
