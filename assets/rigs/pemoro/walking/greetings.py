"""The opening line of each game, and the farewells."""

from rigs.pemoro.poses import (
    CHEER, CLAP, CURIOUS, FIST_UP, GLAD, JOY, LEAN, ON_HIP, OUT, PEER, POINT, POINT_UP, UP, Arm, flipped, holding,
    reach,
)

WAVE_IN = dict(right=Arm(123, 1.85, "palm", 18))
WAVE_OUT = dict(right=Arm(96, 1.7, "palm", -12))
# In the tracing game only what is above the chin is on the screen, so the crayon is held high.
CRAYON_UP = holding("crayon", Arm(127, 2.2), 20)
CRAYON_DOWN = holding("crayon", Arm(117, 2.1), 42)


def add(rig):
    openings = {
        "search letters together": search_letters,
        "search words together": search_words,
        "trace letters together": trace_letters,
        "whac letters together": whac_letters,
        "connect words": connect_words,
    }
    rig.variants("MF lets", openings)
    good_bye(rig.main("MF good bye"))
    good_bye_from_the_corner(rig.main("MF good bye left"))


def search_letters(a):
    a.dip(0.15).say("lets", "find", "letters", "together").snap(0.25, GLAD, WAVE_IN, head_r=-7).to(0.15, WAVE_OUT)
    a.pose(0.3, PEER, CURIOUS, holding("magnifier", reach(205, 455), -30)).to(0.4, look=(-1, 0.6), body_r=-9, head_r=-5)
    a.pose(0.15, GLAD).hop(130, 0.4, CHEER, legs=20).to(0.15, squash=0).until_spoken().rest()


def search_words(a):
    a.dip(0.15).say("lets", "find", "words", "together").snap(0.3, GLAD, arms=OUT)
    a.snap(0.3, GLAD, PEER, right=POINT, left=ON_HIP).wait(0.3).pose(0.15, GLAD, arms=CLAP)
    a.hop(120, 0.4, JOY, right=FIST_UP, left=OUT, leg_left_r=30).to(0.15, squash=0).until_spoken().rest()


def trace_letters(a):
    a.dip(0.15).say("lets", "trace", "letters", "together")
    a.snap(0.3, GLAD, CRAYON_UP, look=(0.7, 0.4), squash=-0.03).swing(3, 0.32, CRAYON_DOWN, CRAYON_UP)
    a.to(0.25, JOY, look=(0, 0), squash=-0.06).until_spoken().wait(0.1).rest()


def whac_letters(a):
    raised = dict(holding("mallet", Arm(122, 1.6), 14), body_r=-5, squash=-0.03)
    struck = dict(holding("mallet", Arm(72, 1.4), 95), body_r=10, squash=0.07)
    a.dip(0.15).say("find a letter that fits in the blank").snap(0.3, GLAD, right=POINT_UP, look=(0.8, 0.8)).wait(0.5)
    a.pose(0.3, GLAD, raised, look=(1, -0.4))
    for _ in range(2):
        a.to(0.12, struck, ease="in").mark("star", 540, 240, 0.35).wait(0.1).to(0.3, raised)
    a.to(0.2, look=(0, 0), eyes="wink").until_spoken().wait(0.1).rest()


def connect_words(a):
    a.dip(0.15).say("lets connect words").snap(0.3, GLAD, arms=UP).wait(0.15).to(0.25, arms=reach(36, 410), squash=0.05)
    a.wait(0.15).snap(0.3, JOY, LEAN, right=POINT_UP, look=(0.8, 0.2)).until_spoken().wait(0.1).rest()


def good_bye(a):
    a.dip().say("good bye").snap(0.25, GLAD, WAVE_IN, body_r=-5, head_r=-8).swing(2, 0.3, WAVE_OUT, WAVE_IN)
    a.mark("heart", -420, 780).to(0.12, JOY).sway(1, 0.5, dict(LEAN, **WAVE_OUT, **flipped(WAVE_IN)))
    a.until_spoken().rest()


def good_bye_from_the_corner(a):
    a.dip().say("good bye").snap(0.25, GLAD, WAVE_IN, body_r=6, head_r=-4).swing(2, 0.3, WAVE_OUT, WAVE_IN)
    a.mark("heart", 440, 760).to(0.1, JOY, head_r=6).swing(2, 0.3, WAVE_OUT, WAVE_IN).until_spoken().rest()
