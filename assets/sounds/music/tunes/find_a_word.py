"""A merry-go-round waltz in G. With each level of tension it gains tempo and players."""

from sounds.music.score import HARMONY, MELODY, Part, Section, Track

SECTIONS = {
    "A": Section(
        """
    B4 -  D5 -  G5 -  | F#5 - G5 -  D5 -  | E5 -  -  G5 E5 C5 | D5 -  -  -  .  .  |
    B4 -  E5 -  G5 -  | A5 -  G5 -  E5 -  | F#5 - -  E5 D5 E5 | F#5 - A5 -  .  .  |
    B4 -  D5 -  G5 -  | B5 -  A5 -  G5 -  | E5 -  -  G5 C6 -  | C6 -  G5 - Eb5 -  |
    D5 -  G5 -  B5 -  | A5 -  - G5 F#5 A5 | G5 -  -  -  -  -  | .  .  .  .  .  .""",
        "G | G | C | G | Em | A7 | D | D7 | G | G7 | C | Cm | G | D7 | G | G",
    ),
    "B": Section(
        """
    E5 .  E5 F#5 G5 - | A5 -  F#5 - D5 -  | D5 .  D5 E5 F#5 - | G5 -  E5 -  B4 -  |
    C5 .  C5 D5 E5 -  | F#5 - E5 -  D5 -  | B4 -  C5 -  D5 -  | F5 -  -  -  .  .  |
    E5 .  E5 F#5 G5 - | A5 -  F#5 - D5 -  | D#5 . F#5 A5 B5 - | G5 -  E5 -  .  .  |
    C6 -  B5 -  A5 -  | G5 -  E5 - C#5 -  | D5 -  -  -  .  .  | .  .  A4 B4 C5 A4""",
        "C | D | Bm | Em | Am | D | G | G7 | C | D | B7 | Em | Am | A7 | D | D7",
    ),
}

VIBRAPHONE = Part("vibraphone", MELODY, 0, pan=0.1)
FLUTE = Part("flute", MELODY, -2, pan=-0.1)
BELLS = Part("glockenspiel", MELODY, -11, pan=0.4, octave=1, only="B")
CLARINET = Part("clarinet", HARMONY, -8, pan=0.3)
RIPPLES = Part("marimba", "a b c d c b", -10, pan=0.5, lowest="G3")
PAH_PAH = Part("pizzicato", ". . X . x .", -7, pan=-0.4, lowest="A3")
STRUMS = Part("ukulele", ". . X x X -", -9, pan=-0.6)
BASS = Part("upright bass", "1 - - - . . | 1 - - . 5_ -", -7, lowest="A2")
TRIANGLE = Part("triangle", "X - - - - - | . . . . . . | . . . . . . | . . . . . .", -25, pan=0.6)
SHAKER = Part("shaker", "x . X x X .", -21, pan=0.5)
BLOCK = Part("high block", ". . x . x . | . . x x X .", -20, pan=-0.3)
TAMBOURINE = Part("tambourine", "X . . . . . | X . . . x .", -21, pan=0.3)

# The game starts the track again at every question, so the levels begin at different places in the tune.
LEVELS = [
    ("A B", 138, [VIBRAPHONE, PAH_PAH, BASS, TRIANGLE]),
    ("B A", 150, [VIBRAPHONE, BELLS, PAH_PAH, BASS, TRIANGLE, SHAKER]),
    ("A B", 164, [VIBRAPHONE, FLUTE, BELLS, RIPPLES, PAH_PAH, BASS, SHAKER, BLOCK]),
    ("B A", 180, [VIBRAPHONE, FLUTE, BELLS, CLARINET, RIPPLES, PAH_PAH, STRUMS, BASS, SHAKER, BLOCK, TAMBOURINE]),
]

TRACKS = [
    Track(f"word_game_bgm_tension{number:02}", SECTIONS, form, tempo, parts)
    for number, (form, tempo, parts) in enumerate(LEVELS, 1)
]
