"""Balloons being blown up and popped. A letter is read right after a pop, so pops are short."""

from sounds.effects.synth import fluttering, hiss, mix, phrase, struck, swelling, tone, wind


def balloon_inflate():
    """Two breaths, and the rubber stretching higher with each."""
    rubber = dict(overtones=(0.5, 0.3, 0.15), wobble=(23, 0.25))
    return mix(
        (0, 0, swelling(wind(0.34, 700, 1300), 0.25)),
        (0, -9, swelling(tone(0.34, 220, 330, **rubber), 0.4)),
        (0.34, 0, swelling(wind(0.42, 900, 2000), 0.3)),
        (0.34, -7, swelling(tone(0.42, 330, 620, **rubber), 0.6)),
    )


def balloon_pop_normal():
    return mix(
        (0, 0, struck(tone(0.11, 820, 330, 240, overtones=(0.3,)))),
        (0, -3, struck(hiss(0.06, 900, 4500), 0.001)),
    )


def balloon_pop_heart():
    return mix(
        (0, 0, struck(tone(0.09, 1000, 480))),
        (0, -7, struck(hiss(0.04, 1200, 5000), 0.001)),
        (0.04, -3, phrase("celesta", 0.06, "G6 C7 -", ring=0.3)),
    )


def balloon_pop_water():
    """A plop, a splash, and drops falling back."""
    drops = [(0.1, 900), (0.16, 1350), (0.23, 760), (0.29, 1600), (0.38, 1100)]
    return mix(
        (0, 0, struck(tone(0.13, 280, 520, 900))),
        (0.01, -4, struck(fluttering(hiss(0.5, 1200, 6000), 45, 20), 0.015)),
        *((start, -6 - 20 * start, struck(tone(0.07, hertz, hertz * 1.7))) for start, hertz in drops),
    )


def balloon_pop_cloud():
    """A soft puff."""
    return mix(
        (0, 0, struck(wind(0.5, 1500, 600, 350), 0.012)),
        (0, -5, struck(tone(0.16, 380, 210), 0.008)),
    )


def balloon_pop_fail():
    """It sags instead of bursting."""
    return mix(
        (0, 0, struck(tone(0.24, 370, 250, 200, overtones=(0.5, 0.25), wobble=(28, 0.8)), 0.006)),
        (0, -14, struck(hiss(0.1, 400, 1500))),
    )


def pop_up():
    """A cork leaving its bottle."""
    return mix(
        (0, 0, struck(tone(0.16, 330, 950, 1250, overtones=(0.2,)))),
        (0, -10, struck(hiss(0.02, 700, 3000), 0.001)),
    )
