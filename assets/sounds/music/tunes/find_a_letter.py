"""A bouncing tune in F. With each level of tension it gains tempo and players."""

from sounds.music.score import HARMONY, MELODY, Part, Section, Track

OPENING = """
    C5 .  A4 C5 F5 -  .  F5 | E5 F5 G5 F5 C5 -  .  .  | D5 . Bb4 D5 F5 -  G5 F5 | C5 -  A4 -  .  .  .  A4 |
    Bb4 C5 D5 Bb4 G4 - . D5 | C5 D5 E5 C5 G5 -  .  .  |"""

SECTIONS = {
    "A": Section(
        OPENING + "A5 - F5 - D5 E5 F5 D5 | B4 - D5 - C5 - . .",
        "F | F | Bb | F | Gm | C | F Dm | G7 C",
    ),
    "A2": Section(
        OPENING + "A5 - F5 - G5 F5 E5 G5 | F5 - - - . . . .",
        "F | F | Bb | F | Gm | C | F C7 | F",
    ),
    "B": Section(
        """
    D5 -  -  F5 Bb5 - A5 -  | G5 -  -  E5 C5 -  .  .  | C5 -  -  E5 A5 -  G5 -  | F5 -  -  D5 A4 -  .  .  |
    Bb4 D5 G5 . G5 F5 D5 .  | C5 E5 G5 . Bb5 A5 G5 E5 | F5 -  A5 -  F5 -  .  .  | .  .  .  .  G4 A4 Bb4 B4""",
        "Bb | C | Am | Dm | Gm | C7 | F | C7",
    ),
}

MARIMBA = Part("marimba", MELODY, 0, pan=-0.1)
XYLOPHONE = Part("xylophone", MELODY, -5, pan=0.2, octave=1)
FLUTE = Part("flute", MELODY, -3, pan=0.2)
BELLS = Part("glockenspiel", MELODY, -11, pan=0.4, octave=1, only="A2")
CLARINET = Part("clarinet", HARMONY, -8, pan=0.3)
PLUCKS = Part("pizzicato", "a c b c a c d c", -12, pan=0.5, lowest="F3")
OFF_BEATS = Part("ukulele", ". . X - . . X -", -8, pan=-0.4)
STRUMS = Part("ukulele", "X - X x - x X x", -6, pan=-0.4)
EASY_BASS = Part("upright bass", "1 - - . 5_ - - .", -7, lowest="A2")
WALKING_BASS = Part("upright bass", "1 - 3 - 5 - 3 - | 1 - 5_ - 1 - 5 -", -6, lowest="F2")
SHAKER = Part("shaker", "X x X x X x X x", -21, pan=0.5)
BLOCK = Part("low block", ". . X . . . X . | . . X . . x X .", -18, pan=-0.5)
KICK = Part("kick", "X . . . X . . .", -16)
CLAPS = Part("clap", ". . X . . . X . | . . X . . . X x", -17, pan=-0.2)
TAMBOURINE = Part("tambourine", ". x . x . x . X", -22, pan=0.6)

# The game starts the track again at every question, so the levels begin at different places in the tune.
LEVELS = [
    ("A A2 B", 104, 0, [MARIMBA, OFF_BEATS, EASY_BASS, BLOCK]),
    ("A2 B A", 112, 0, [MARIMBA, BELLS, STRUMS, EASY_BASS, BLOCK, SHAKER]),
    ("B A A2", 120, 0, [MARIMBA, BELLS, CLARINET, STRUMS, WALKING_BASS, BLOCK, SHAKER]),
    ("A A2 B", 130, 2, [MARIMBA, FLUTE, BELLS, CLARINET, STRUMS, WALKING_BASS, KICK, CLAPS, SHAKER]),
    ("B A A2", 142, 2, [MARIMBA, XYLOPHONE, FLUTE, CLARINET, PLUCKS, STRUMS, WALKING_BASS, KICK, CLAPS, TAMBOURINE]),
]

TRACKS = [
    Track(f"bgm_tension{number:02}", SECTIONS, form, tempo, parts, swing=0.1, transpose=semitones)
    for number, (form, tempo, semitones, parts) in enumerate(LEVELS, 1)
]
