"""The animations that both mascots have: closing dummies, mouth shapes, faces and the result comments."""

from rigs.pemoro import lips
from rigs.pemoro.act import FRAME
from rigs.pemoro.mascot import LETTER_BEAT
from rigs.pemoro.poses import AMAZED, CHEER, CLAP, GLAD, HIGH, JOY, LEAN, ON_HIP, OUT, THUMB_UP, UP

DUMMY_SECONDS = 0.04


def add(rig):
    dummy(rig.sub("SF dummy"))
    _add_resets(rig)
    _add_mouth_shapes(rig)
    _add_faces(rig)
    rig.sub("SF read hit letter").action("read hit letter").wait(FRAME)
    rig.variants("MF result comment", {"normal": good_job, "good": well_done, "best": perfect})


def dummy(a):
    a.wait(DUMMY_SECONDS).control("animation complete")


def pricked(degrees):
    """The ears, for a reaction."""
    return dict(perk_left_r=degrees, perk_right_r=degrees)


def flapped(degrees):
    """The arms, for a reaction."""
    return dict(flap_left_r=degrees, flap_right_r=degrees)


def _add_resets(rig):
    rig.sub("SF clear track")
    rig.sub("SF neutral").set(eyes="open", mouth="smile").wait(FRAME)
    rig.sub("SF mouth normal").set(mouth="smile").wait(FRAME)
    rig.sub("SF eye normal").set(eyes="open").wait(FRAME)
    # Every frame starts from the setup pose, which leaves these nothing to do.
    for what in ("attachment", "draw order", "rotate_translation"):
        rig.sub(f"SF initialize {what}").wait(FRAME)


def _add_mouth_shapes(rig):
    for group, shapes in lips.LETTER_GROUPS.items():
        rig.sub(f"SF speak en letter {group}").event("voice", "read letter").mouth(shapes, LETTER_BEAT).until_spoken()
    for sound, (shape, seconds) in lips.SOUNDS.items():
        rig.sub(f"SF speak en pronounce {sound}").mouth(shape, seconds).until_spoken()
    rig.sub("SF speak en pronounce scale").to(0.14, swell_s=1.07, ease="backOut").wait(0.25).rest(0.25)


def _add_faces(rig):
    surprised = rig.sub("SF face surprized").set(eyes="wide", mouth="oh")
    surprised.to(0.1, pricked(22), startle_y=18, jolt_sx=0.97, jolt_sy=1.06, ease="backOut").wait(0.15)
    surprised.to(0.15, pricked(0), startle_y=0, jolt_s=1)

    tickled = rig.sub("SF face pemoro 01").say("pemoro").mark("heart", -410, 800).set(eyes="happy")
    tickled.to(0.07, wobble_sx=1.09, wobble_sy=0.9, ease="out")
    tickled.to(0.14, pricked(20), flapped(24), wobble_s=1, ease="backOut").sway(2, 0.22, dict(jolt_r=7))
    tickled.to(0.14, pricked(0), flapped(0), jolt_r=0).until_spoken()

    smitten = rig.sub("SF face pemoro 02").say("pemoro").burst("heart", 0.8).set(eyes="loving")
    smitten.to(0.08, pricked(-25), wobble_sx=1.12, wobble_sy=0.86, ease="out")
    smitten.to(0.18, pricked(26), flapped(40), wobble_sx=0.96, wobble_sy=1.06, wobble_y=80, ease="out")
    smitten.to(0.16, wobble_y=0, ease="in").to(0.07, pricked(-15), wobble_sx=1.07, wobble_sy=0.93)
    smitten.to(0.3, pricked(0), flapped(0), wobble_s=1, ease="backOut").until_spoken()


def good_job(a):
    a.dip().say("good job").snap(0.25, GLAD, LEAN, right=THUMB_UP, left=ON_HIP)
    a.swing(2, 0.3, dict(head_y=-14), dict(head_y=0))
    a.mark("sparkle", 460, 500).to(0.12, eyes="wink", head_r=12).wait(0.35).until_spoken().rest()


def well_done(a):
    a.dip().say("well done").snap(0.2, GLAD, arms=OUT)
    a.swing(3, 0.26, dict(JOY, arms=CLAP, squash=0.04), dict(arms=OUT, squash=0))
    a.burst("sparkle").hop(110, 0.36, CHEER, legs=18).until_spoken().snap(0.25)


def perfect(a):
    a.dip(0.15).say("perfect").burst("star").hop(150, 0.42, AMAZED, arms=UP, legs=25)
    a.hop(260, 0.6, CHEER, flip=360).burst("star", 0.7).snap(0.2, AMAZED, arms=HIGH)
    a.sway(1, 0.4, LEAN).until_spoken().rest()
