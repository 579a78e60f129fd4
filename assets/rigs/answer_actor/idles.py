"""What objects do while the child thinks. Each function returns a gesture that ends as it began, so that it loops."""

import math

from .act import CROUCH, UPRIGHT


def breathe(depth=0.02):
    return lambda act: act.wave("feet_sy", depth, 2).wave("feet_sx", -depth / 2, 2)


def sway(degrees=3, cycles=1):
    return lambda act: act.wave("feet_r", degrees, cycles)


def hover(height=10, tilt=3, cycles=1):
    return lambda act: act.wave("feet_y", height, cycles).wave("body_r", tilt)


def pulse(depth=0.04):
    return lambda act: act.wave("body_s", depth, 2)


def hop(height=45, times=1):
    def gesture(act):
        act.wait(0.5)
        for _ in range(times):
            act.hop(height, 0.34)

    return gesture


def bounce(height=90, times=3):
    def gesture(act):
        flight = act.duration / times - 0.12
        for _ in range(times):
            act.to(0.06, CROUCH, ease="out").to(0.06, UPRIGHT, ease="in")
            act.to(flight / 2, feet_y=height, ease="out").to(flight / 2, feet_y=0, ease="in")

    return gesture


def lean(degrees):
    """Holds a lean for a moment: forward (negative) to graze or peck, backward to rear up."""

    def gesture(act):
        # Rising as it leans keeps the lower end on the ground.
        rise = abs(math.sin(math.radians(degrees))) * act.figure.width * 0.3
        act.wait(0.6).to(0.35, feet_r=degrees, feet_y=rise).wait(0.35).to(0.4, feet_r=0, feet_y=0)

    return gesture


def jiggle(degrees=6, cycles=3):
    return lambda act: act.shake("feet_r", degrees, cycles, 0.7, 1.7)


def wobble(depth=0.07):
    return lambda act: act.shake("feet_sy", depth, 5, 0, 2).shake("feet_sx", -depth, 5, 0, 2).wave("feet_r", 1.5, 2)


def rumble(height=2.5):
    return lambda act: act.wave("feet_y", height, 12).wave("feet_r", 0.8, 3)


def wag(piece, degrees=12, cycles=3):
    return lambda act: act.wave(act.piece(piece, "r"), degrees, cycles)


def throb(piece, depth, cycles, axis="s"):
    return lambda act: act.wave(act.piece(piece, axis), depth, cycles)


def rattle(piece, degrees=6):
    return lambda act: act.shake(act.piece(piece, "r"), degrees, 5, 0.8, 1.8)


def raise_twice(piece, height):
    def gesture(act):
        channel = act.piece(piece, "y")
        act.wait(0.8).swing(2, 0.45, {channel: height}, {channel: 0})

    return gesture


def wave_hand(cycles):
    """Swings outwards only, so that the hand stays clear of the head."""

    def gesture(act):
        channel = act.piece("arm", "r")
        act.swing(cycles, act.duration / cycles, {channel: 32}, {channel: 0})

    return gesture


def take_turns(height=22):
    """The pieces jump one after another."""

    def gesture(act):
        for index, piece in enumerate(act.figure.pieces):
            channel = act.piece(piece, "y")
            act.at(index * act.duration / len(act.figure.pieces))
            act.to(0.18, {channel: height}, ease="out").to(0.18, {channel: 0}, ease="in")

    return gesture


def tick(piece):
    def gesture(act):
        for step in range(1, 7):
            act.wait(act.duration / 6 - 0.12).to(0.12, {act.piece(piece, "r"): 60 * step}, ease="backOut")

    return gesture


def blow_bubbles(act):
    mouth = -act.figure.width / 2
    act.set(effect="bubbles", effect_x=mouth, effect_y=act.figure.middle + 20, effect_s=0.3, effect_alpha=1)
    act.to(1.8, effect_x=mouth - 15, effect_y=act.figure.middle + 130, effect_s=1.1, ease="out")
    act.wait(-0.5).to(0.5, effect_alpha=0)


def twinkle(act):
    act.wait(1).burst("twinkles", act.figure.width / 150, seconds=0.8)


def afloat(act):
    act.set(water="water").wave("water_x", 10).wave("feet_y", 5, 2).wave("feet_r", 3)


def over_emitter(act):
    """The scene's smoke starts at the origin, so the chimney has to stand there."""
    act.set(travel_x=-act.figure.from_middle(50, 96)[0])


def smoke(act):
    act.wait(0.1).event("action", "add smoke particle")
