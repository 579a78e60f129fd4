"""The moles creep about on tiptoe in A minor, then come out to dance in C."""

from sounds.music.score import HARMONY, MELODY, Part, Section, Track

TIPTOE = """
    A4 .  C5 .  E5 . D#5 E5 | A5 .  E5 .  C5 .  .  .  | B4 .  D5 .  E5 . D#5 E5 | C5 .  A4 .  .  .  A5 .  |
    F5 .  D5 .  A5 . G#5 A5 | E5 .  C5 .  A4 .  .  .  |"""
DANCE = """
    C5 E5 G5 A5 -  G5 E5 .  | G5 .  G5 .  E5 -  .  .  | F5 A5 C6 D6 -  C6 A5 .  | G5 .  G5 .  E5 -  .  .  |
    F5 E5 D5 F5 -  A5 F5 .  | D5 C5 B4 D5 -  G5 F5 .  |"""

SECTIONS = {
    "A": Section(
        TIPTOE + "B4 . D#5 . F#5 . A5 . | G#5 . E5 . . . E6 .",
        "Am | Am | E7 | Am | Dm | Am | B7 | E7",
    ),
    "A2": Section(
        TIPTOE + "B4 C5 D5 . E5 . G#4 . | A4 . A5 . . G4 A4 B4",
        "Am | Am | E7 | Am | Dm | Am | E7 | Am G7",
    ),
    "B": Section(
        DANCE + "E5 . C5 . A4 C5 D5 F#5 | G5 - . . G4 . B4 .",
        "C | C | F | C | Dm | G7 | C D7 | G7",
    ),
    "B2": Section(
        DANCE + "E5 . G5 . C6 - . . | B5 . G#5 . E5 D5 C5 B4",
        "C | C | F | C | Dm | G7 | C | E7",
    ),
}

PARTS = [
    Part("pizzicato", MELODY, -1, pan=-0.2, only="A A2"),
    Part("xylophone", MELODY, -3, pan=0.2, only="A2 B2"),
    Part("clarinet", MELODY, -1, pan=-0.1, only="B B2"),
    Part("marimba", HARMONY, -8, pan=0.3, only="B2"),
    Part("marimba", ". . X . . . X .", -8, pan=0.4, lowest="G3", only="A A2"),
    Part("ukulele", ". . X x . . X x", -7, pan=-0.4, only="B B2"),
    Part("bassoon", "1 . . . 5_ . . . | 1 . . . 5_ . 1 .", -6, lowest="A2"),
    Part("upright bass", "1 - . . 5_ - . .", -10, lowest="A2"),
    Part("high block", ". . X . . . . . | . . X . . x . .", -18, pan=0.5),
    Part("low block", ". . . . . . X .", -18, pan=-0.5),
    Part("shaker", "X x X x X x X x", -21, pan=0.4, only="B B2"),
]

TRACKS = [Track("whac_game_bgm", SECTIONS, "A A2 B B2", 132, PARTS, swing=0.28)]
