"""Watching a word object do its thing, or a traced word's picture appear.

"Left" in these names is the mascot's own left: the thing is on the right of the screen.
"""

from rigs.pemoro.poses import (
    AMAZED, BACK, CHEER, CLAP, CURIOUS, GLAD, HIGH, JOY, LEAN, ON_BELLY, ON_CHEEK, ON_CHIN, ON_HIP, OUT, PEER, POINT,
    POINT_UP, SURPRISED, UP, Arm, reach,
)

# The word objects are animated to these times. Whatever they bring finds the head in its resting place.
OBJECT_STARTS = 0.1
FOOD_ARRIVES = 1.0
FOOD_IS_GONE = 1.6
GIFT_ARRIVES = 1.1
SECONDS = 2.2

NOTICE = dict(CURIOUS, look=(1, -0.1), body_r=5)


def add(rig):
    gestures = {
        "left to up": watch_it_rise,
        "left to middle": receive,
        "left to middle and close eye": hold_still,
        "left and stare": stare,
        "left to upper right": watch_it_fly_off,
        "left to right": wave_it_off,
        "and eat": eat,
        "left to middle and drink": drink,
    }
    for a in rig.variants("MF gaze", gestures):
        a.at(OBJECT_STARTS).action("start answer actor").at(SECONDS - 0.22).rest(0.22)
    admire(rig.main("MF gaze left"))
    marvel(rig.main("MF gaze left wow"))


def watch_it_rise(a):
    a.pose(0.25, NOTICE).wait(0.2)
    a.to(0.7, look=(0.8, 1), head_r=-14, body_r=-4, mouth="oh", right=POINT_UP, squash=-0.05)
    a.to(0.3, AMAZED, left=ON_CHEEK).to(0.4, head_r=-18, ears=-15)


def receive(a):
    a.pose(0.25, NOTICE).wait(0.2).to(0.45, SURPRISED, look=(0.2, 0.2), body_r=0, arms=Arm(60, 1.1, "palm"))
    a.pose(0.12, eyes="squeezed", mouth="pressed", arms=Arm(60)).at(GIFT_ARRIVES + 0.1)
    a.burst("sparkle", 0.7).snap(0.25, AMAZED, arms=OUT).to(0.01, JOY).sway(1, 0.5, dict(LEAN, arms=ON_HIP))


def hold_still(a):
    a.pose(0.25, NOTICE).wait(0.2).to(0.3, SURPRISED, look=(0.4, 0), body_r=0)
    a.pose(0.15, eyes="squeezed", mouth="wavy", ears=-35, arms=Arm(14)).swing(3, 0.2, dict(ears=-15), dict(ears=-35))
    a.pose(0.2, CURIOUS, look=(0, -1)).mark("sparkle", 400, 560, 0.45).to(0.2, JOY, look=(0, 0), arms=ON_HIP)


def stare(a):
    a.pose(0.3, NOTICE).to(0.6, PEER, look=(1, -0.2), body_r=16, arms=BACK, head_s=1.06).wait(0.25)
    a.mark("sparkle", 460, 760).to(0.25, AMAZED, arms=ON_CHIN).swing(2, 0.26, dict(squash=0.04), dict(squash=0))


def watch_it_fly_off(a):
    a.pose(0.25, NOTICE).wait(0.2).to(0.55, PEER, SURPRISED, look=(1, 1), head_r=-12, squash=-0.06)
    a.to(0.01, GLAD, eyes="open").hop(90, 0.3, right=HIGH, body_r=0)
    a.swing(2, 0.24, dict(right=UP, squash=0), dict(right=HIGH))


def wave_it_off(a):
    a.pose(0.25, NOTICE).wait(0.25).to(0.35, PEER, GLAD, look=(1, 0), left=BACK, right=POINT)
    a.swing(3, 0.3, dict(right=Arm(122, 1.85, "palm", 15)), dict(right=Arm(100, 1.5, "palm")))
    a.to(0.2, JOY, look=(0.3, 0))


def eat(a):
    a.pose(0.25, NOTICE).to(0.2, eyes="starry", mouth="cheeky", arms=CLAP).wait(0.15)
    a.pose(0.3, mouth="scream", brows=18, ears=20, arms=OUT, look=(0.2, 0)).at(FOOD_ARRIVES)
    bite = dict(eyes="happy", mouth="chew", head_sx=1.06, head_sy=0.95, arms=reach(150, 440), look=(0, 0))
    a.swing(3, (FOOD_IS_GONE - FOOD_ARRIVES) / 3, bite, dict(mouth="eh", head_s=1))
    a.mark("heart", 410, 800).snap(0.25, eyes="happy", mouth="cheeky", arms=ON_BELLY, body_sx=1.1, head_r=-8)


def drink(a):
    a.pose(0.25, NOTICE).to(0.2, AMAZED, arms=CLAP).wait(0.15).pose(0.3, CURIOUS, arms=reach(130, 420)).at(FOOD_ARRIVES)
    gulp = dict(eyes="shut", body_sx=1.08, ears=-20)
    a.swing(3, (FOOD_IS_GONE - FOOD_ARRIVES) / 3, gulp, dict(body_sx=1.02, ears=10))
    a.mark("sparkle", 410, 760).snap(0.25, JOY, mouth="ah", arms=OUT, look=(0, 0.5), body_sx=1.08)


def admire(a):
    """Lasts until the traced word has faded, since the next letter appears in its place."""
    a.pose(0.25, CURIOUS, LEAN, look=(1, 0.5)).say("ooo").to(0.3, eyes="starry", arms=ON_CHEEK).until_spoken()
    a.mark("heart", 440, 800, 0.9).to(0.01, GLAD).swing(2, 0.6, dict(head_r=-3), dict(head_r=10))
    a.to(0.25, JOY, look=(0, 0)).at(2.55).rest(0.25)


def marvel(a):
    a.dip(0.15).say("wow").snap(0.3, AMAZED, LEAN, look=(1, 0.4), arms=UP, squash=-0.06).mark("sparkle", 420, 820, 0.8)
    a.until_spoken().swing(3, 0.26, dict(arms=reach(36, 410), squash=0.03), dict(arms=UP, squash=0))
    a.to(0.25, CHEER, look=(0, 0)).wait(0.15).rest()
