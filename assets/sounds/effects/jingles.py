"""Little pieces of music that say right, wrong or well done."""

from sounds.effects.synth import hiss, knock, mix, phrase, struck, swelling, tone


def correct_answer():
    return mix(
        (0, 0, phrase("marimba", 0.075, "C5 E5 G5 C6+E5 - - -")),
        (0, -4, phrase("glockenspiel", 0.075, "C6 E6 G6 C7 - - -")),
        (0.225, -8, phrase("harp", 0.1, "C4+G4+E5 - - -")),
    )


def correct_answer_quick():
    return mix(
        (0, 0, phrase("marimba", 0.07, "G5 C6 -", ring=0.25)),
        (0, -5, phrase("glockenspiel", 0.07, "G6 C7 -", ring=0.25)),
    )


def wrong_answer():
    """A friendly "uh-oh"."""
    return mix(
        (0, 0, phrase("marimba", 0.1, "G4 . E4 - -", ring=0.2)),
        (0, -5, phrase("clarinet", 0.1, "G4 . E4 - -", ring=0.2)),
    )


def wrong_answer_shocked():
    """A tumble down the stairs that ends on a spring."""
    return mix(
        (0, 0, phrase("marimba", 0.075, "A4 G#4 G4 F#4", ring=0.2)),
        (0, -7, phrase("bassoon", 0.075, "A3 G#3 G3 F#3", ring=0.1)),
        (0.3, 0, struck(tone(0.8, 230, 330, 300, 260, overtones=(0.6, 0.3, 0.1), wobble=(11, 2)), 0.008)),
    )


def tension_up():
    return mix(
        (0, -2, phrase("xylophone", 0.05, "C5 E5 G5 D5 F5 A5 E5 G5 B5 . C6+G6 -")),
        (0, -12, swelling(tone(0.5, 400, 700, 1570, wobble=(9, 0.3)), 0.7)),
        (0.5, 0, phrase("glockenspiel", 0.1, "C6+E6+G6 - -")),
    )


def twinkle():
    return struck(phrase("glockenspiel", 0.06, "E7 B6 G6 C7 G7 D7 A6 E7 . C7 . G7 - - - - - -", ring=0.9))


def cloud_item_appear():
    """A puff, and a harp draws the curtain."""
    return mix(
        (0, -9, struck(hiss(0.3, 500, 2500), 0.015)),
        (0, 0, phrase("harp", 0.04, "G4 A4 C5 D5 E5 G5 A5 - - -", ring=0.3)),
        (0.28, -4, phrase("celesta", 0.1, "D6+A6 - -", ring=0.4)),
    )


def all_cloud_items_appear():
    return mix(
        (0, 0, phrase("harp", 0.035, "D4 F#4 A4 B4 D5 E5 F#5 A5 B5 D6 E6 F#6 - - -")),
        (0.35, -5, phrase("strings", 0.1, "D4+A4+F#5 - - - - - - -", ring=0.6)),
        (0.42, -2, phrase("glockenspiel", 0.11, "D6+A6 F#6 A6 D7 A6 D7 - -", ring=0.7)),
    )


def stamp():
    """A rubber stamp meets the card on a wooden table."""
    return mix(
        (0, 0, struck(tone(0.16, 260, 130, 110, overtones=(0.5, 0.2)))),
        (0, -3, knock(0.09, 420)),
        (0, -8, struck(hiss(0.07, 600, 3000))),
        (0.07, -13, phrase("celesta", 0.1, "C7 -", ring=0.2)),
    )


def medal_acquired():
    """A run-up, and a fanfare as the medal appears, 0.8 s later."""
    step = 0.12
    return mix(
        (0, -5, phrase("harp", 0.05, "G3 B3 D4 F4 G4 B4 D5 F5 G5 B5 D6 F6 G6 - - -", ring=0.2)),
        (0.8, 0, phrase("trumpet", step, "E4+C5 - G4+E5 C5+G5 - . A4+F5 C5+A5 - B4+G5 D5+B5 - E5+C6 - - - - -")),
        (0.8, -6, phrase("glockenspiel", step, "C6 - E6 G6 - . F6 A6 - G6 B6 - C7 G6 E6 G6 C7 -", ring=0.9)),
        (0.8, -6, phrase("tuba", step, "C3 - - - - . F2 - - G2 - - C3 - - - - -")),
        (0.8 + 12 * step, -16, struck(hiss(1.4, 4000, 10000), 0.01)),
    )
