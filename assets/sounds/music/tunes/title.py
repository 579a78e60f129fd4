"""A skipping tune in C that opens its arms: come and play."""

from sounds.music.score import HARMONY, MELODY, Part, Section, Track

OPENING = """
    G4 C5 E5 G5 -  E5 G5 -  | A5 -  G5 E5 -  -  C5 .  | F5 -  A5 F5 -  C5 D5 E5 | D5 -  -  -  G4 .  .  .  |
    G4 C5 E5 G5 -  E5 G5 -  | A5 -  C6 A5 -  -  E5 .  |"""

SECTIONS = {
    "A": Section(
        OPENING + "F5 - E5 D5 - E5 F5 A5 | G5 - - - . . . .",
        "C | Am | F | G | C | Am | Dm | G",
    ),
    "B": Section(
        """
    A5 -  -  G5 F5 -  A5 -  | B5 -  -  A5 G5 -  D5 -  | G5 -  -  F5 E5 -  G5 -  | A5 -  E5 -  C5 -  .  .  |
    F5 F5 .  F5 E5 -  D5 -  | G5 G5 .  G5 F5 -  D5 -  | E5 -  G5 -  A5 -  C#5 - | D5 -  F#5 - G5 -  .  .""",
        "F | G | Em | Am | Dm | G7 | C A7 | D7 G7",
    ),
    "A2": Section(
        OPENING + "F5 E5 D5 F5 E5 - D5 - | C5 - - - . . . .",
        "C | Am | F | G | C | Am | Dm G7 | C",
    ),
}

PARTS = [
    Part("marimba", MELODY, 0, pan=-0.1, only="A A2"),
    Part("flute", MELODY, -1, pan=0.1, only="B"),
    Part("glockenspiel", MELODY, -10, pan=0.3, octave=1, only="A2"),
    Part("clarinet", HARMONY, -8, pan=0.3, only="B A2"),
    Part("ukulele", "X - X x - x X x", -6, pan=-0.4),
    Part("upright bass", "1 - - . 5_ - - . | 1 - - . 5_ - 1 .", -7, lowest="A2"),
    Part("shaker", "X x X x X x X x", -21, pan=0.5),
    Part("rim", ". . X . . . X .", -16, pan=-0.2),
    Part("triangle", "X - - - - - - - | . . . . . . . .", -24, pan=0.6, only="B"),
]

TRACKS = [Track("title_bgm", SECTIONS, "A B A2", 118, PARTS, swing=0.22)]
