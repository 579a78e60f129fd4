"""Things that fly, bump and burst. Nothing here should frighten a small child."""

from sounds.effects.synth import fluttering, hiss, knock, mix, phrase, struck, swelling, tone, wind

SLIDE_WHISTLE = dict(overtones=(0.12, 0.06), wobble=(6.5, 0.3))


def ascend():
    return mix(
        (0, 0, swelling(wind(1.7, 350, 900, 2600), 0.25)),
        (0, -7, swelling(tone(1.5, 300, 560, 1180, **SLIDE_WHISTLE), 0.3)),
        (0, -4, phrase("harp", 0.09, "D4 A4 D5 E5 F#5 A5 B5 D6 E6 F#6 A6 -")),
    )


def fly_away():
    """Wings that flap off into the distance."""
    return mix(
        (0, 0, swelling(fluttering(wind(1.1, 600, 1200, 2400), 9, 16), 0.08)),
        (0, -7, swelling(tone(1.0, 620, 900, 1750, **SLIDE_WHISTLE), 0.15)),
    )


def bomb_small():
    return mix(
        (0, 0, struck(tone(0.3, 300, 130, 90, overtones=(0.6, 0.3)), 0.004)),
        (0, 0, struck(wind(0.45, 1300, 400, 220), 0.004)),
    )


def bomb_big():
    return mix(
        (0, -2, struck(tone(0.8, 220, 90, 65, 55, overtones=(0.7, 0.5, 0.3)), 0.006)),
        (0, 0, struck(wind(0.9, 1800, 450, 250), 0.006)),
        (0.08, -3, struck(fluttering(hiss(1.5, 120, 700), 17, 8), 0.05)),
    )


def hit_whac_item():
    """A squeaky toy hammer."""
    return mix(
        (0, 0, knock(0.12, 520)),
        (0.015, -6, swelling(tone(0.13, 1150, 1750, 1400, overtones=(0.4, 0.2)), 0.3)),
    )


def hit_question_board():
    return mix(
        (0, 0, knock(0.18, 310)),
        (0.06, -8, knock(0.1, 340)),
        (0, -4, phrase("marimba", 0.1, "C5+G5 -", ring=0.2)),
    )


def whac_item_fly_away():
    """It spins down out of the sky."""
    return swelling(tone(1.15, 1500, 1050, 520, overtones=(0.1, 0.05), wobble=(10, 0.9)), 0.05)


def whac_item_trace_01():
    return _comet(2000, phrase("celesta", 0.11, "C6 E6 G6 -", ring=0.25))


def whac_item_trace_02():
    return _comet(3000, phrase("celesta", 0.07, "E6 G6 A6 C7 D7 E7", ring=0.3))


def whac_item_trace_03():
    return _comet(4500, phrase("glockenspiel", 0.045, "C6 D6 E6 G6 A6 C7 D7 E7 G7 C7+G7", ring=0.4))


def _comet(top_hertz, sparks):
    """A mole's half-second flight to the board."""
    return mix((0, -6, swelling(wind(0.5, 700, top_hertz), 0.6)), (0, 0, sparks))
