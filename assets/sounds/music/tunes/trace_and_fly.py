"""A floating tune in D, calm enough to draw to and airy enough to fly to."""

from sounds.music.score import HARMONY, MELODY, Part, Section, Track

OPENING = """
    F#5 - -  A5 -  -  D5 E5 | F#5 - -  -  D5 -  B4 -  | A4 -  D5 F#5 - -  A5 -  | E5 -  -  -  -  -  .  .  |
    F#5 - -  B5 -  - A5 F#5 | G5 -  -  -  D5 -  B4 -  |"""

SECTIONS = {
    "A": Section(
        OPENING + "E5 - F#5 G5 - - B4 - | C#5 - - - E5 - . .",
        "D | Gmaj7 | D | A | Bm | G | Em | A",
    ),
    "B": Section(
        """
    B5 -  -  A5 G5 -  D5 -  | E5 -  A5 -  -  -  .  .  | A5 -  -  G5 F#5 - C#5 - | D5 -  F#5 - -  -  .  .  |
    G5 -  - F#5 E5 -  B4 -  | C#5 - F#5 - A5 -  .  .  | B5 -  A5 -  G5 -  B5 -  | A5 -  -  -  G5 -  E5 -""",
        "G | A | F#m | Bm | Em | F#m | G | A7",
    ),
    "A2": Section(
        OPENING + "G5 - F#5 E5 - - C#5 - | D5 - - - - - . .",
        "D | Gmaj7 | D | A | Bm | G | Em A | D",
    ),
}

PARTS = [
    Part("celesta", MELODY, 0, pan=0.1, only="A A2"),
    Part("flute", MELODY, -1, pan=-0.1, only="B"),
    Part("clarinet", HARMONY, -9, pan=0.3, only="A2"),
    Part("glockenspiel", ". . . . . . . . | . . . . . b c d", -15, pan=0.5, lowest="D5", only="B"),
    Part("harp", "a b c d c b c b", -5, pan=-0.4, lowest="A3"),
    Part("strings", "X - - - X - - -", -14, pan=0.3, lowest="F#3", only="B A2"),
    Part("upright bass", "1 - - - 1 - - .", -8, lowest="F#2"),
    Part("shaker", ". . X x . . X .", -24, pan=0.5),
]

TRACKS = [Track("write_game_bgm", SECTIONS, "A B A2", 96, PARTS)]
