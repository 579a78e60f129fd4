"""Asking for a letter. The balloons float above the mascot; the moles and the letter to trace are to its right."""

from rigs.pemoro.mascot import LETTER_BEAT, MUSIC_FADE
from rigs.pemoro.poses import (
    AT_EAR, BACK, CURIOUS, DOWN, GLAD, LEAN, ON_CHEEK, ON_CHIN, ON_EYE, ON_HIP, ON_LIP, OUT, PEER, POINT, POINT_UP,
    PUZZLED, SHRUG, SURPRISED, Arm, flipped, holding, reach,
)
from rigs.pemoro.walking.greetings import CRAYON_DOWN, CRAYON_UP

LEAD_IN = 0.1
BREATH = 0.05  # between a line and the letter that follows it
WHAC_COMMENTS = ["01", "02"]


def add(rig):
    gestures = {
        "01": look_around,
        "02": magnify,
        "03": jump_to_see,
        "04": dash_about,
        "05": look_upside_down,
        "06": shrug,
        "07": ponder,
        "additional 01": point_along,
        "additional 02": tiptoe,
        "additional 03": call_out,
        "additional 04": peekaboo,
        "additional 05": look_underfoot,
    }
    for a in rig.variants("MF search", gestures):
        a.control("disable touch pemoro").wait(LEAD_IN).action("speak where is")
        read_question_letter(a.wait(a.line_seconds("where is")))
    rig.sub("MF speak where is").say("where is").until_spoken()
    for number in WHAC_COMMENTS:
        rig.sub(f"SF speak search whac item comment {number}").say(f"where is whac {number}").until_spoken()
    ask_for_mole(rig.main("MF search whac item 01"))
    ask_to_write(rig.main("MF write letter"))


def read_question_letter(a):
    """Follows a line that has just ended: the letter takes over the mouth track."""
    a.wait(BREATH).action("read question letter").wait(LETTER_BEAT).at(MUSIC_FADE)


def ask_for_mole(a):
    seconds = max(a.line_seconds(f"where is whac {number}") for number in WHAC_COMMENTS)
    a.control("disable touch pemoro").dip(LEAD_IN).action("speak search whac item comment")
    a.snap(0.3, CURIOUS, right=POINT_UP, left=ON_HIP, look=(1, 0.8), head_r=-5).wait(0.25)
    a.pose(0.3, CURIOUS, PEER, look=(1, -0.7), right=Arm(75, 1.4, "palm")).mark("question", 410, 900)
    a.at(max(a.time, LEAD_IN + seconds - 0.2)).rest()


def ask_to_write(a):
    a.control("disable touch pemoro").dip(LEAD_IN).say("lets write")
    a.snap(0.28, GLAD, CRAYON_UP, look=(1, 0.5), squash=-0.05).to(0.16, CRAYON_DOWN).to(0.16, CRAYON_UP)
    a.to(0.25, look=(0, 0), head_r=0).wait(0.2).rest()
    read_question_letter(a.at(a.speech_end))


def look_around(a):
    side = dict(CURIOUS, **PEER) | dict(look=(1, 0.8), right=AT_EAR, left=BACK)
    a.pose(0.25, flipped(side)).wait(0.1).pose(0.32, side).mark("question", -370, 930).wait(0.14)
    a.pose(0.22, GLAD, arms=SHRUG).rest(0.24)


def magnify(a):
    a.dip().snap(0.25, CURIOUS, holding("magnifier", reach(205, 455), -30), body_r=-10, look=(-0.4, 0.4), left=BACK)
    a.wait(0.1).to(0.45, body_r=11, look=(0.4, 0.4), leg_left_r=16).to(0.2, body_r=0, head_s=1.1, look=(0, 0)).wait(0.1)
    a.rest(0.18)


def jump_to_see(a):
    side = dict(CURIOUS, look=(1, 1), spin_r=9, right=AT_EAR, left=DOWN, legs=16)
    a.hop(190, 0.42, flipped(side)).hop(220, 0.44, side).mark("question", 390, 900, 0.3).snap(0.25)


def dash_about(a):
    there = dict(SURPRISED, **PEER, figure_x=150, figure_r=7, left=OUT, right=AT_EAR)
    a.dip().mark("puff", 170, 50, 0.35).snap(0.24, flipped(there)).wait(0.14)
    a.mark("puff", -330, 50, 0.35).snap(0.34, there).wait(0.2).pose(0.2, arms=SHRUG, squash=0.06).rest(0.14)


def look_upside_down(a):
    a.dip().pose(0.3, CURIOUS, spin_r=180, figure_y=-10, arms=OUT, legs=28, ears=-30).at(0.1)
    a.to(0.15, figure_y=110, ease="out").to(0.17, figure_y=-110, sprout_sy=0.3, ease="in")
    a.sway(1, 0.46, dict(look=(1, 0), leg_left_r=50, leg_right_r=5)).to(0.3, spin_r=360, sprout_sy=1).set(spin_r=0)
    a.wait(-0.3).to(0.15, figure_y=110, ease="out").to(0.15, figure_y=0, ease="in").dip(0.06).snap(0.16)


def shrug(a):
    a.dip().snap(0.25, PUZZLED, arms=SHRUG, head_y=-20, head_r=-11, look=(-0.4, 0.7)).mark("question", 400, 900, 0.8)
    a.wait(0.2).to(0.3, head_r=11, look=(0.4, 0.7), arms=Arm(86, 1.15, "palm", 22)).wait(0.2).rest()


def ponder(a):
    a.pose(0.28, PUZZLED, right=ON_LIP, left=ON_HIP, head_r=-10, look=(-0.8, 1)).mark("question", -410, 900, 0.8)
    a.swing(3, 0.26, dict(leg_right_r=22, leg_right_y=10), dict(leg_right_r=0, leg_right_y=0)).rest()


def point_along(a):
    side = dict(GLAD, right=POINT_UP, left=DOWN, look=(1, 1), body_r=5)
    a.snap(0.24, flipped(side)).wait(0.12).dip(0.08).snap(0.24, side).wait(0.12)
    a.to(0.22, right=POINT, look=(0, 0), head_r=-8, brows=18).rest(0.24)


def tiptoe(a):
    a.dip(0.14).snap(0.3, CURIOUS, squash=-0.1, figure_y=34, legs=-16, arms=OUT, look=(0, 1), ears=30, head_y=16)
    a.sway(1, 0.56, dict(figure_r=6, look=(0.9, 1), left=Arm(110, 1.2, "palm"), right=Arm(66, 1.2, "palm")))
    a.pose(0.16, squash=0.08).snap(0.16)


def call_out(a):
    a.pose(0.12, squash=-0.05).snap(0.22, arms=reach(135, 455), body_r=-10, look=(-0.8, 0.7), eyes="shut", brows=16)
    a.wait(0.15).to(0.3, body_r=10, look=(0.8, 0.7)).pose(0.22, CURIOUS, LEAN, right=AT_EAR, ear_right_s=1.3).wait(0.12)
    a.rest()


def peekaboo(a):
    a.pose(0.2, arms=ON_EYE, eyes="shut", squash=0.08, ears=-30).sway(1, 0.34, dict(body_r=5))
    a.mark("question", 440, 880).mark("question", -440, 880).snap(0.22, SURPRISED, arms=AT_EAR, squash=-0.06)
    a.sway(1, 0.36, dict(look=(0.9, 0.8))).rest()


def look_underfoot(a):
    side = dict(CURIOUS, leg_right_r=62, leg_right_y=24, figure_r=-9, head_r=20, look=(0.8, -1), left=OUT, right=BACK)
    a.pose(0.24, side).wait(0.12).pose(0.3, flipped(side)).wait(0.12).mark("question", 390, 920, 0.5)
    a.snap(0.22, PUZZLED, right=ON_CHEEK, left=ON_CHIN, look=(0, 1)).wait(0.14).rest(0.2)
