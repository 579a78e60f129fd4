"""The Word Coaster's carts."""

from sounds.effects.synth import hiss, knock, mix, struck, swelling, tone

METAL = (1, 2.76, 5.4)


def coaster_run():
    """Two wheels cross a joint in the rail. The game repeats it at the train's pace."""
    return mix(
        (0, 0, knock(0.07, 330)),
        (0.075, -3, knock(0.08, 270)),
        (0, -9, swelling(hiss(0.24, 130, 600), 0.2)),
    )


def cart_brake():
    """One short squeal. A stop is five of them."""
    return mix(
        (0, -5, swelling(tone(0.2, 1480, 1320, overtones=(0.25,), wobble=(38, 0.3)), 0.15)),
        (0, 0, struck(hiss(0.3, 1800, 5500), 0.01)),
        (0, -5, knock(0.06, 240)),
    )


def cart_hit_rail():
    return mix(
        (0, 0, struck(tone(0.18, 220, 120, overtones=(0.5,)))),
        (0, -2, knock(0.35, 470, METAL)),
        (0.13, -11, knock(0.2, 470, METAL)),
    )


def cart_combine():
    """A latch drops into place."""
    return mix((0, -4, knock(0.05, 900)), (0.07, -2, knock(0.1, 380)), (0.07, 0, knock(0.35, 1180, METAL)))
