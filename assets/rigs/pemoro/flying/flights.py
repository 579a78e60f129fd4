"""Arriving, climbing, falling and leaving. The scene moves the whole skeleton meanwhile, and these keep its time."""

from rigs.pemoro.poses import (
    AMAZED, BACK, CHEER, CLAP, CURIOUS, DAZED, FIST_UP, GLAD, HIGH, JOY, LEAN, ON_CHEEK, ON_EYE, OUT, POINT_UP,
    SURPRISED, THRILLED, UP, Arm, flipped, holding,
)
from rigs.pemoro.walking.greetings import WAVE_IN, WAVE_OUT

ASCENT_SECONDS = 2.7
CLOUD_HITS = 0.83
RUSHING = dict(squash=-0.1, ears=-60, look=(0, 1), legs=-8, scarf_r=-55)
FLAILING = dict(SURPRISED, mouth="scream", ears=40, figure_y=90, scarf_r=50, left=HIGH, right=OUT, leg_left_r=50)


def add(rig):
    for a, gesture in ((rig.main("MF lets find all letters"), introduce), (rig.main("MF skip introduction"), arrive)):
        gesture(a.sound("ascend"))
        a.control("animation complete")
    ascents = {
        "01": (hold_tight, wave),
        "02": (superhero, flap_ears),
        "03": (bump_the_cloud, swim_through_the_cloud),
        "04": (helicopter, twirl_and_glide),
        "05": (reach_for_the_stars, barrel_rolls),
    }
    for number, gestures in ascents.items():
        for name, gesture in zip((number, f"additional {number}"), gestures):
            ascend(rig.main(f"MF ascend {name}"), number, gesture)
    fall(rig.main("MF start falling down"), rig.main("MF fall down"))
    good_bye(rig.main("MF good bye"))


def lift_off(a, *poses, **more):
    a.to(0.12, squash=0.15).pose(0.25, RUSHING, GLAD, *poses, **more)


def land(a, time):
    a.at(time - 0.7).pose(0.35, GLAD, ears=30, figure_y=36, legs=20, scarf_r=30)
    a.pose(0.17, squash=0.12, ease="in").snap(0.18)


def introduce(a):
    lift_off(a)
    a.at(0.8).snap(0.3, CHEER).say("can you find all the letters").to(0.2, eyes="open")
    side = dict(CURIOUS, **LEAN, look=(1, 1), right=POINT_UP, leg_left_r=25)
    a.pose(0.35, flipped(side)).wait(0.2).pose(0.4, side).wait(0.2).snap(0.35, GLAD, arms=OUT, head_r=-9)
    a.until_spoken().to(0.2, JOY, WAVE_IN).swing(3, 0.3, WAVE_OUT, WAVE_IN)
    land(a, 5.1)


def arrive(a):
    lift_off(a)
    a.at(0.7).snap(0.3, CHEER, legs=30)
    land(a, 2.05)


def ascend(a, number, gesture):
    gesture(a.sound("ascend"))
    if number == "03":
        a.at(CLOUD_HITS).sound("hit cloud").control("add cloud particle").wait(0.06).control("add cloud particle body")
    if number == "05":
        a.at(0.7).sound("twinkle")
    land(a, ASCENT_SECONDS)
    a.control("animation complete")


def hold_tight(a):
    lift_off(a, eyes="squeezed", mouth="s")
    a.at(0.8).pose(0.3, CURIOUS, look=(-0.8, -1), body_r=-8).to(0.4, look=(0.8, -1), body_r=8).snap(0.3, CHEER)


def wave(a):
    lift_off(a)
    a.at(0.6).pose(0.2, JOY, WAVE_IN, look=(0, -0.6)).swing(4, 0.3, dict(WAVE_OUT, legs=25), dict(WAVE_IN, legs=0))


def superhero(a):
    lift_off(a, right=Arm(132, 2.5), left=BACK, stage_r=10, head_r=-10)
    a.at(0.8).mark("sparkle", 410, 700).sway(1, 1.1, dict(stage_r=-10, stage_x=-50)).set(eyes="wink")


def flap_ears(a):
    lift_off(a, eyes="happy")
    down = dict(ears=-65, arms=Arm(50, 1.3, "palm"), stage_y=30)
    a.at(0.37).to(0.1, ear_left_s=1.5, ear_right_s=1.5).swing(6, 0.25, dict(ears=15, arms=UP, stage_y=0), down)


def bump_the_cloud(a):
    lift_off(a)
    a.at(CLOUD_HITS - 0.2).to(0.2, eyes="wide", mouth="oh")
    a.pose(0.06, DAZED, eyes="squeezed", squash=0.25, sprout_sy=0.3)
    a.halo("star", 1).snap(0.3, DAZED).sway(2, 0.4, LEAN)


def swim_through_the_cloud(a):
    lift_off(a, arms=HIGH)
    a.to(0.25, arms=BACK, legs=45).to(CLOUD_HITS - a.time, arms=ON_EYE, legs=0, eyes="shut").dip().burst("puff", 0.7)
    a.pose(0.2, JOY).sway(2, 0.42, dict(left=HIGH, right=BACK, body_r=8, leg_left_r=40, leg_right_r=0))


def spin_sprout(a, turns):
    """The sprout grows into a rotor."""
    a.to(0.2, sprout_s=2.4).swing(turns, 0.14, dict(leaves_sx=-1.3), dict(leaves_sx=1.3), ease="linear")


def helicopter(a):
    a.to(0.12, squash=0.15).to(0.3, AMAZED, squash=-0.05, look=(0, 1), ears=-45, arms=Arm(40))
    a.sway(2, 0.75, dict(stage_r=6))
    spin_sprout(a.at(0), 13)


def twirl_and_glide(a):
    spin_sprout(a, 4)
    a.at(0).to(0.12, squash=0.15).to(0.25, THRILLED, squash=-0.08).at(0.8)
    a.pose(0.25, JOY, eyes="shut", arms=Arm(95, 1.7, "palm"), ears=-40).sway(1, 0.9, dict(stage_r=16, stage_x=70))


def reach_for_the_stars(a):
    lift_off(a, AMAZED, arms=HIGH)
    a.at(0.7).burst("star", 0.65).to(0.3, arms=CLAP, look=(0, 0))
    a.to(0.35, arms=ON_CHEEK, eyes="loving").burst("sparkle")
    a.snap(0.25, JOY, holding("flag", FIST_UP, 12), left=UP).to(0.3, holding("flag", Arm(108, 1.6), 45))


def barrel_rolls(a):
    lift_off(a, THRILLED)
    a.at(0.5).to(1.1, stage_r=720, arms=OUT, legs=35).set(stage_r=0).burst("star").snap(0.3, AMAZED, arms=HIGH)
    a.at(0.5).to(0.275, stage_y=500).to(0.55, stage_y=400).to(0.275, stage_y=0)


def fall(start, loop):
    """The loop plays fifteen times, which with the start covers the fall and the splash."""
    start.snap(0.15, SURPRISED, look=(0, -1)).wait(0.15).pose(0.2, FLAILING)
    loop.set(FLAILING).pose(0.15, flipped(FLAILING), scarf_r=70, seat_r=6).pose(0.15, FLAILING)
    start.ends_at_rest = loop.ends_at_rest = False


def good_bye(a):
    a.to(0.12, squash=0.15).snap(0.3, GLAD, WAVE_IN, stage_r=12).say("good bye long").swing(4, 0.32, WAVE_OUT, WAVE_IN)
    a.to(0.1, JOY).sway(4, 0.4, dict(WAVE_OUT, **flipped(WAVE_IN), leg_left_r=30, leg_right_r=0)).until_spoken()
    a.at(max(a.time, 3.55)).rest(0.3)
