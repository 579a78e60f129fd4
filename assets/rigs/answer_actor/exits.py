"""What objects do when the child has found their word. Each gesture ends with the object gone.

They are grouped by the gaze with which the mascot follows them.
"""

import math

from rigs.pemoro import landmarks

from .act import CROUCH, STRETCH, UPRIGHT
from .stage import OFF_RIGHT, OFF_TOP, PUT_ON, REACHES_MOUTH, SWALLOWED, on_mascot

SETS_OFF = 0.45
GONE = 1.95

# Off to the right


def run(steps, height, rock=0, squash=0, turns=True):
    """A gait: `steps` bounds of some `height`, rocking by degrees. Pieces named leg1, leg2… swing in turn."""

    def gesture(act):
        act.turn_round() if turns else act.to(0.1, CROUCH).to(0.18, UPRIGHT)
        act.to(SETS_OFF - act.time, travel_x=-25)
        act.to(GONE - SETS_OFF, travel_x=OFF_RIGHT, ease="in").vanish()

        def stride(time):
            return math.pi * steps * max(0, time - SETS_OFF) / (GONE - SETS_OFF)

        act.add("feet_y", lambda time: height * abs(math.sin(stride(time))))
        act.add("body_r", lambda time: rock * math.sin(2 * stride(time)))
        act.add("feet_sx", lambda time: squash * math.sin(2 * stride(time)))
        act.add("feet_sy", lambda time: -squash * math.sin(2 * stride(time)))
        for index, leg in enumerate(piece for piece in act.figure.pieces if piece.startswith("leg")):
            act.add(act.piece(leg, "r"), lambda time: (-1) ** index * 22 * math.sin(stride(time)))

    return gesture


def waddle(steps):
    def gesture(act):
        run(steps, 14)(act)
        act.shake("feet_r", 14, steps / 2, SETS_OFF, GONE + 0.6)

    return gesture


def drive(act):
    act.turn_round().to(0.3, travel_x=-70, feet_sx=0.92)
    act.to(1.1, travel_x=OFF_RIGHT, feet_sx=1.12, ease="in").vanish()
    act.at(0.55).to(0.25, feet_r=-9, feet_y=20).wait(0.3).to(0.25, feet_r=0, feet_y=0).wave("feet_y", 2.5, 14)


def roll(turns, bounces=0, height=0):
    def gesture(act):
        run(bounces, height, turns=False)(act)
        act.at(SETS_OFF).to(GONE - SETS_OFF, body_r=360 * turns, ease="in")

    return gesture


def scurry(act):
    """The pieces hurry off out of step."""
    run(0, 0)(act)
    for index, piece in enumerate(act.figure.pieces):
        act.shake(act.piece(piece, "r"), 9, 10 + index, 0.3, 2.4).shake(act.piece(piece, "x"), 22, 2 + index, 0.3, 2.4)


# Upwards


def leap(spin=0, start=0):
    def gesture(act):
        act.at(start)
        if not start:
            act.hop(110, 0.4)
        act.to(0.22, feet_sx=1.22, feet_sy=0.68)
        take_off = act.time
        act.to(0.12, feet_sx=0.85, feet_sy=1.25).to(0.4, UPRIGHT)
        act.at(take_off).to(0.85, feet_y=OFF_TOP, body_r=spin, ease="out").vanish()

    return gesture


def float_up(spin=0, drift=0):
    def gesture(act):
        act.to(0.3, feet_y=-18).to(GONE - 0.3, feet_y=OFF_TOP, body_r=spin, ease="in").vanish()
        act.shake("travel_x", drift, 2, 0, 2.4).shake("body_r", drift / 5, 2, 0, 2.4)

    return gesture


def burst_open(act):
    left, right = act.piece("left", "r"), act.piece("right", "r")
    act.to(0.35, {left: 60, right: -60}, feet_sx=1.15, feet_sy=0.75).event("action", "add box particle")
    act.to(0.12, STRETCH, {left: -45, right: 45}, ease="out").to(0.3, UPRIGHT, {left: 0, right: 0}, ease="backOut")
    leap(spin=200, start=0.85)(act)


def boil_over(act):
    lid = act.piece("lid", "y")
    act.wait(0.4).to(0.25, {lid: 150}, ease="out").to(0.22, {lid: 0}, ease="in")
    act.shake(act.piece("lid", "r"), 12, 5, 0, 0.87)
    leap(start=0.85)(act)


def ring(act):
    act.to(1.8, {act.piece("hand", "r"): 1440}, ease="in")
    leap(start=0.7)(act)
    act.shake(act.piece("bells", "r"), 10, 16, -0.4, 2).shake("feet_r", 6, 7, 0, 0.9)


def take_photo(act):
    for _ in range(2):
        act.to(0.12, CROUCH).burst("flash", 1.8, act.figure.from_middle(100, 44), seconds=0.25).to(0.24, UPRIGHT)
    leap(spin=-40, start=0.75)(act)


def blow_away(act):
    act.event("action", "speed up smoke particle")
    size, height = act.piece("billows", "s"), act.piece("billows", "y")
    act.to(0.25, {size: 0.8}).to(1.2, {height: OFF_TOP, size: 1.5}, ease="in")
    act.at(1.2).event("action", "remove smoke particle")
    act.at(1.5).to(0.3, feet_s=0, shadow_alpha=0, ease="in").vanish()


# To the upper right


def fly_away(tilt=0, turns=True, weave=0, loop=False):
    def gesture(act):
        act.turn_round() if turns else act.wait(0.28)
        act.to(0.25, travel_x=-60, body_r=tilt).event("sound", "fly away")
        start = act.time
        act.to(GONE - start, travel_x=900, feet_y=OFF_TOP, body_s=0.6, ease="in").vanish()
        act.shake("feet_y", weave, 3, start, GONE)
        if loop:
            act.at(start + 0.15).to(0.8, body_r=tilt + 360)

    return gesture


# On the spot


def dance(act):
    """The pieces jump in turn."""
    for index, piece in enumerate(act.figure.pieces):
        height = act.piece(piece, "y")
        for start in (0.1 + 0.13 * index, 0.65 + 0.13 * index):
            act.at(start).to(0.22, {height: 110}, ease="out").to(0.22, {height: 0}, ease="in")
        act.shake(act.piece(piece, "r"), 16, 2, 0.1 + 0.13 * index, 1.1 + 0.13 * index)
    act.at(1.45).pop()


def melt(act):
    act.wait(0.45).to(1, feet_sx=1.1, feet_sy=0.08).to(0.15, feet_sx=0.8).set(dict.fromkeys(act.figure.slots))
    act.at(0.45).set(water="water", water_s=0).to(0.7, water_s=1.05, ease="out")
    act.at(1.6).to(0.35, water_s=0, shadow_alpha=0, ease="in").vanish()
    act.shake("feet_r", 2.5, 5, 0, 0.6)


# Over to the mascot


def _jump_over(act, place, arrival, size, spin=0):
    act.to(0.16, CROUCH).to(0.1, UPRIGHT).wait(-0.06)
    start = act.time
    act.to(arrival - start, body_r=spin)
    return act.at(start).fly_to(place, arrival - start, size / max(act.figure.width, act.figure.height))


def be_eaten(spin=-360):
    def gesture(act):
        _jump_over(act, on_mascot(landmarks.MOUTH, right=46, up=-10), REACHES_MOUTH, 115, spin)
        whole, bite = act.value("body_sx", act.time), (SWALLOWED - REACHES_MOUTH) / 3
        for left in (0.7, 0.4, 0):
            x, _ = on_mascot(landmarks.MOUTH, right=46 * left)
            act.wait(bite - 0.08).to(0.08, body_s=whole * left, travel_x=x, ease="in")
        act.vanish()

    return gesture


def be_drunk(act):
    scale = 150 / act.figure.height
    straw = act.figure.from_middle(25, 8)
    _jump_over(act, on_mascot(landmarks.MOUTH, -straw[0] * scale, -straw[1] * scale), REACHES_MOUTH, 150)
    act.to(0.45, {act.piece("drink", "sy"): 0.03, act.piece("drink", "sx"): 0.8}, ease="linear")
    act.to(SWALLOWED - act.time, body_s=0, ease="in").burst("twinkles", 0.8).vanish()


def be_worn(accessory, landmark, size, up=0, spin=0):
    """Arrives `size` points large, `up` points above a landmark, where the mascot's own accessory takes over."""

    def gesture(act):
        _jump_over(act, on_mascot(landmark, up=up), PUT_ON, size, spin)
        act.event("action", f"attach {accessory}").burst("twinkles", 1.6).vanish()

    return gesture


def leave_face(act):
    """The patch of face that a nose or an eyebrow is drawn on stays behind."""
    face = act.figure.slots[0]
    act.wait(0.1).to(0.25, {f"{face}_alpha": 0})


def draw_moustache(act):
    scale = 170 / max(act.figure.width, act.figure.height)
    half_length = math.hypot(act.figure.width, act.figure.height) * scale / 2
    # It lies level, so as to keep clear of the eyes.
    _jump_over(act, on_mascot(landmarks.NOSE, right=half_length, up=-10), 0.75, 170, spin=45)
    act.at(PUT_ON).event("action", "attach moustache")
    act.at(1.35).to(0.2, travel_x=act.value("travel_x", 1) + 110).wait(-0.1).pop()
    act.shake("travel_x", 42, 3, 0.72, 1.35).shake("feet_y", 7, 6, 0.72, 1.35)
