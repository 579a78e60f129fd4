"""Reading out what the child touched, and the review. The scene moves the mouth; these move the rest."""

from rigs.pemoro.mascot import LETTER_BEAT, MUSIC_FADE
from rigs.pemoro.poses import (
    AT_EAR, BACK, CLAP, CURIOUS, GLAD, JOY, LEAN, ON_BELLY, ON_CHIN, ON_HIP, OUT, POINT, POINT_UP, SHRUG, THUMB_UP, UP,
    Arm, flipped, reach,
)

TIME_TO_APPEAR = 0.3  # for the reviewed letter or word
LETTER_ECHO = 0.85  # the child's turn
WORD_ECHO = 1.0


def add(rig):
    read_hit_letter(rig.main("MF read hit letter"))
    spelling = rig.main("MF read word separate 3 letters").control("disable touch pemoro")
    spelling.action("read word separate").control("emphasize letters")
    beat = dict(brows=14, squash=-0.04, head_r=-6, right=Arm(112, 1.5, "finger"))
    for pose in (beat, flipped(beat), beat):
        spelling.snap(0.18, pose).pose(LETTER_BEAT - 0.18)
    rig.main("MF read word separate spacer").snap(0.18, brows=14, squash=-0.04, arms=SHRUG).rest(LETTER_BEAT - 0.18)
    read_word(rig.main("MF read word continuous"))
    lets_review(rig.main("MF lets review"))
    # A letter is shown above the mascot, on either side; a word is always up to the right.
    letters = {"01": (look_up, cup_ear), "02": (lift, offer), "03": (bounce, wait_eagerly)}
    words = {"01": (point_up, offer), "02": (unveil, cup_ear), "03": (step_up, wait_eagerly)}
    for number, (show, listen) in letters.items():
        review(rig.main(f"MF review {number}"), show, LETTER_BEAT, listen, LETTER_ECHO)
    for number, (show, listen) in words.items():
        review(rig.main(f"MF review word {number}"), show, rig.longest_word, listen, WORD_ECHO)


def read_hit_letter(a):
    a.control("disable touch pemoro").dip(0.12).action("read hit letter")
    a.snap(0.22, brows=16, ears=16, head_s=1.06, right=Arm(116, 1.7, "finger")).wait(0.28)
    a.pose(0.22, CURIOUS, mouth="pressed", arms=reach(45, 350), head_r=7, squash=0.03).at(MUSIC_FADE - 0.2).rest(0.2)
    a.control("answer check done")


def read_word(a):
    a.dip(0.18, arms=CLAP).action("read word continuous").snap(0.25, GLAD, arms=Arm(104, 1.35, "palm"), ears=16)
    a.at(0.18 + a.rig.longest_word - 0.2).rest(0.24)


def lets_review(a):
    a.control("disable touch pemoro").dip().say("say it").snap(0.28, GLAD, LEAN, right=OUT, left=ON_HIP).wait(0.3)
    a.pose(0.26, GLAD, right=reach(40, 290), left=BACK, head_r=-7, squash=-0.03).until_spoken()
    a.to(0.15, JOY).wait(0.1).rest()


def review(a, show, seconds, listen, echo):
    show(a)
    a.at(TIME_TO_APPEAR).action("read review letter").wait(seconds)
    end = a.time + echo
    listen(a)
    a.at(end).to(0.12, eyes="happy", mouth="grin", head_y=-16).control("read review letter end").rest(0.2)


def look_up(a):
    a.dip().snap(0.24, look=(0.3, 1), brows=14, right=POINT_UP).wait(0.12).to(0.2, look=(0, 0))


def lift(a):
    a.dip().snap(0.26, look=(0, 1), brows=14, arms=UP, squash=-0.05).wait(0.1).to(0.2, look=(0, 0), squash=0)


def bounce(a):
    a.hop(80, 0.3, GLAD, look=(0, 0.8), arms=OUT, legs=15).to(0.2, look=(0, 0), squash=0, ease="backOut")


def point_up(a):
    a.dip().snap(0.26, look=(1, 1), brows=14, right=POINT_UP, left=ON_HIP).wait(0.25).to(0.25, look=(0, 0))


def unveil(a):
    a.dip(right=ON_BELLY).snap(0.3, LEAN, look=(1, 0.7), right=UP, left=BACK).wait(0.2).to(0.25, look=(0, 0))


def step_up(a):
    a.hop(70, 0.3, GLAD, look=(1, 0.6), right=POINT, left=OUT).to(0.2, squash=0, ease="backOut").to(0.25, look=(0, 0))


def cup_ear(a):
    a.pose(0.26, right=AT_EAR, left=ON_HIP, head_r=-9, brows=16, ear_right_s=1.25, look=(0.3, 0))


def offer(a):
    a.pose(0.26, GLAD, arms=SHRUG, head_s=1.05, head_r=9, ears=22).to(0.5, head_r=-5)


def wait_eagerly(a):
    a.pose(0.22, arms=ON_CHIN, brows=16, ears=22).swing(2, 0.22, dict(squash=0.04), dict(squash=0))
    a.to(0.16, right=THUMB_UP, left=ON_HIP)
