"""What a popped balloon does to the mascot, on top of whatever it is doing, and its joy at a solved question."""

from rigs.pemoro.common import flapped, pricked
from rigs.pemoro.poses import AMAZED, HIGH, JOY, OUT
from rigs.pemoro.walking import correct

SETTLED = dict(wobble_s=1, wobble_y=0, wobble_r=0, jolt_r=0, jolt_s=1, startle_y=0) | pricked(0) | flapped(0)
SQUASHED = dict(wobble_sx=1.1, wobble_sy=0.88)


def add(rig):
    for number, gesture in {"01": smile, "02": wink, "04": bounce, "05": leap}.items():
        _react(rig.sub(f"SF correct {number}").sound("correct small"), gesture)
    for number, gesture in {"02": flinch, "03": splutter, "04": reel, "05": frazzle}.items():
        _react(rig.sub(f"SF bomb {number}").sound("bomb small"), gesture)
    cheers = {
        "01": correct.hooray,
        "02": correct.applaud,
        "03": loop_the_loop,
        "additional 01": correct.wave_flag,
        "additional 02": correct.melt,
        "additional 03": correct.backflip,
    }
    for a in rig.variants("MF correct", cheers):
        a.sound("correct")


def _react(a, gesture):
    gesture(a)
    a.to(0.2, SETTLED, ease="backOut")


def loop_the_loop(a):
    a.dip(0.16, stage_r=16).to(0.7, JOY, arms=OUT, stage_r=-360, squash=0, legs=30).set(stage_r=0)
    a.at(0.16).to(0.35, stage_y=620).to(0.35, stage_y=0).burst("star", 0.45).snap(0.2, AMAZED, arms=HIGH).rest()


def smile(a):
    a.set(eyes="happy", mouth="grin").to(0.08, SQUASHED)
    a.to(0.2, pricked(18), wobble_s=1, jolt_r=8, ease="backOut").wait(0.1)


def wink(a):
    a.set(eyes="wink", mouth="laugh").mark("sparkle", 410, 760, 0.5).to(0.08, SQUASHED)
    a.to(0.2, pricked(20), wobble_s=1, jolt_r=-11, flap_right_r=35, ease="backOut").wait(0.16)


def bounce(a):
    a.set(eyes="happy", mouth="laugh").burst("heart").to(0.08, SQUASHED)
    a.to(0.17, pricked(24), flapped(32), wobble_s=1, wobble_y=80, ease="out")
    a.to(0.15, wobble_y=0, ease="in").to(0.06, SQUASHED)


def leap(a):
    a.set(eyes="starry", mouth="laugh").burst("star", 0.75).to(0.09, SQUASHED)
    a.to(0.22, pricked(30), flapped(42), wobble_sx=0.95, wobble_sy=1.08, wobble_y=170, ease="out")
    a.to(0.2, wobble_y=0, ease="in").to(0.06, SQUASHED)


def flinch(a):
    a.set(eyes="squeezed", mouth="oo").mark("puff", 370, 480, 0.4).to(0.07, SQUASHED, pricked(-40)).wait(0.15)
    a.to(0.15, eyes="wide", wobble_s=1, startle_y=16).wait(0.1)


def splutter(a):
    a.set(eyes="squeezed", mouth="wavy").mark("puff", -380, 520, 0.5).mark("puff", 380, 560, 0.5)
    a.to(0.07, SQUASHED, pricked(-45)).sway(3, 0.15, dict(jolt_r=8))


def reel(a):
    a.set(eyes="dizzy", mouth="wavy").halo("star", 0.85).to(0.08, pricked(-50), SQUASHED)
    a.sway(2, 0.32, dict(wobble_r=8, jolt_r=9, wobble_s=1))


def frazzle(a):
    a.set(eyes="wide", mouth="scream").burst("puff", 0.7)
    a.to(0.14, pricked(38), flapped(40), wobble_y=110, startle_y=22, ease="out")
    a.to(0.14, wobble_y=0, ease="in")
    a.to(0.07, SQUASHED, pricked(-60), eyes="dizzy", mouth="wavy").sway(2, 0.24, dict(jolt_r=10))
