"""The shapes that the mouth goes through for each line, letter and sound."""

# How far each shape opens the jaw. Vowels are held longer than consonants.
VOWELS = {"ah": 1, "oh": 0.9, "eh": 0.65, "oo": 0.45, "ee": 0.4}
VOWEL_WEIGHT = 1.8

LINES = {
    "lets": "l eh s",
    "find": "fv ah ee s",
    "trace": "s r eh s",
    "letters": "l eh s r s",
    "words": "oo r r s",
    "together": "s oo k eh th r",
    "find a letter that fits in the blank": "fv ah ee s eh l eh s r th ah s fv ee s ee s th eh pressed l ah ah k",
    "can you find all the letters": "k ah s oo fv ah ee s oh l th eh l eh s r s",
    "lets connect words": "l eh s k eh s eh k s oo r r s",
    "where is": "oo eh r ee s",
    "lets write": "l eh s r ah ee s",
    "what is this": "oo ah s ee s th ee s",
    "where is whac 01": "oo ee s l eh s r ee s pressed ee s ee k",
    "where is whac 02": "oo ee s l eh s r fv ee s s",
    "select coaster item 01": "oo ee s oo r s k ah pressed s eh k s",
    "select coaster item 02": "oo ee s oo ah s k eh s eh k s",
    "one more to go": "oo ah s pressed oh r s oo k oh oo",
    "two more to go": "s oo oo pressed oh r s oo k oh oo",
    "three more to go": "th r ee pressed oh r s oo k oh oo",
    "four more to go": "fv oh r pressed oh r s oo k oh oo",
    "hint": "k ee r s eh k ee s",
    "say it": "s eh ee s ah fv s r pressed ee ee",
    "wow": "oo ah ah oh oo",
    "ooo": "oo oh oo oo",
    "good job": "k oo s ah ah pressed",
    "well done": "oo eh l s ah ah s",
    "perfect": "pressed r r fv eh k s",
    "good bye": "k oo s pressed ah ah ee",
    "good bye long": "k oo pressed ah ah ah ah eh ee ee",
    "pemoro": "pressed eh pressed oh r oh oo",
}

LETTER_GROUPS = {
    "A": "eh eh ee",
    "BP": "pressed ee ee",
    "CDGZ": "s ee ee",
    "E": "ee ee ee",
    "F": "eh fv fv",
    "H": "eh ee r s",
    "IY": "ah ah ee",
    "J": "r eh ee",
    "K": "k eh ee",
    "L": "eh l l",
    "M": "eh pressed pressed",
    "N": "eh k s",
    "O": "oh oh oo",
    "QU": "k ee oo oo",
    "R": "ah r r",
    "S": "eh s s",
    "T": "s k ee ee",
    "V": "fv ee ee",
    "W": "s ah pressed l oo",
    "X": "eh k s s",
}

# A word's sounds follow one another untimed, so their seconds are fitted to the lengths of the word clips.
SOUNDS = {
    "AE": ("ah", 0.12),
    "AE long": ("ah", 0.23),
    "E": ("eh", 0.14),
    "E long": ("eh", 0.23),
    "FV": ("fv", 0.16),
    "I": ("ee", 0.11),
    "I long": ("ee", 0.2),
    "KGH": ("k", 0.11),
    "L": ("l", 0.11),
    "MBP": ("pressed", 0.09),
    "OU": ("oh", 0.13),
    "OU long": ("oo", 0.21),
    "R": ("r", 0.13),
    "SCZDNSHTGCHJ": ("s", 0.13),
    "TH": ("th", 0.11),
}


def timed(shapes, seconds):
    """Spreads shapes over `seconds`, as (shape, its seconds)."""
    weights = [VOWEL_WEIGHT if shape in VOWELS else 1 for shape in shapes.split()]
    return [(shape, seconds * weight / sum(weights)) for shape, weight in zip(shapes.split(), weights)]
