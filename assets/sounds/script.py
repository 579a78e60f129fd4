"""What the mascot says in English. speech/phones.py explains the texts, and speech/prosody.py the melodies."""

from pathlib import Path
from typing import NamedTuple

LINE_SPEED = 0.84

# "Letter" is spelled by its phones because the voice would spit the T.
LINES = {
    # These six are played in a row, as one sentence.
    "lets": ("[Let's] find letters together!", "5>6"),
    "find": ("Let's [find] letters together!", "7>9"),
    "trace": ("Let's [trace] letters together!", "7>9"),
    "letters": ("Let's find [/l eh1 d er0 z/] together!", "6>8*1.2 6>4*1.3"),
    "words": ("Let's find [words] together!", "6>8>4*1.5"),
    "together": ("Let's find letters [together]!", "4 8>10*1.2 4>0"),
    "find_a_letter_that_fits_in_the_blank": (
        "Find a /l eh1 d er0/ /dh ax0 t/ fits in the blank!",
        "6>9 7 7>8 5>4 3 7>8 5 3 6>8>0",
    ),
    "can_you_find_all_the_letters": ("Can you find all the /l eh1 d er0 z/?", "5 6 4>3 6>9*1.3 6 2>3 6>11"),
    "lets_connect_words": ("Let's connect words!", "6>7 5 8>9 6>8>3>0"),
    # A letter follows these two, so they don't come to rest.
    "where_is": ("Where is?", "5>9*1.3 6>4"),
    "lets_write": ("Let's write!", "6>7 6>8>6"),
    "what_is_this": ("What is this?", "6>8 6 7>9>1"),
    "what_are_these": ("What are these?", "6>8 6 7>9>1"),
    "where_is_whac01": ("Which /l eh1 d er0/ is missing?", "7>8 6>7 5 4 7>9 3>0"),
    "where_is_whac02": ("Which /l eh1 d er0/ fits?", "7>8 6>7 5>4 8>9>1"),
    "select_coaster_item_01": ("Which word comes next?", "7>8 6>7 5>4 7>9>1"),
    "select_coaster_item_02": ("Which one connects?", "7>9 7>6 4 8>9>1"),
    "one_more_to_go": ("One more to go!", "6>10*1.2 8>6 4 6>8>3>1"),
    "two_more_to_go": ("Two more to go!", "7>9*1.2 7>5 3 5>7>2>0"),
    "three_more_to_go": ("Three more to go!", "6>9*1.2 7>5 3 5>7>2>0"),
    "four_more_to_go": ("Four more to go!", "6>8*1.2 6>4 3 5>6>2>0"),
    "hint": ("Here's a hint!", "6>9 6 8>9>2"),
    "say_it": ("Say it after me!", "6>9 8 6>7 4 6>7>2>0"),
    "wow": ("Wow!", "3>10>11>6>1*1.7"),
    "ooo": ("/uw1/!", "3>8>10>7>3*2.2"),
    "good_job": ("Good job!", "8>9 6>10>6>1*1.15"),
    "well_done": ("Well done!", "6>9*1.2 7>11>6>1*1.2"),
    "perfect": ("/p er1 f ih0 k t/!", "9>12*1.4 6>2*1.2"),
    "good_bye": ("Good bye!", "6>7 10>10>7>7*1.4"),
    "good_bye_long": ("Good bye!", "6>7*1.2 9>11>11>10>8>8>8>7*4"),
    "pemoro": ("/p eh0 m ao1 r ow0/!", "6 8>11 8>7>7*1.2"),
}

# Each letter's name, in the sentence in which the voice says it most clearly, and the milliseconds of its phones.
# A word is spelled at one letter every 0.46 s. After any change, run tests/assets/measure_speech.py.
LETTERS = {
    "B": ("See [/b iy1/] too.", 80, 340),
    "C": ("Not [/s iy1/] back.", 190, 230),
    "D": ("Not [/d iy1/].", 70, 360),
    "F": ("Not [/eh1 f/].", 200, 220),
    "G": ("It is [/jh iy1/] back.", 140, 335),
    "H": ("Not [/ey1 ch/] too.", 230, 200),
    "I": ("[/ay1/] back.", 410),
    "J": ("A [/jh ey1/] back.", 100, 320),
    "K": ("Not [/k ey1/] back.", 150, 340),
    "L": ("Not [/eh1 l/].", 170, 240),
    "M": ("/eh1 m/.", 220, 190),
    "N": ("[/eh1 n/] too.", 200, 220),
    "O": ("[/ow1 w/] back.", 280, 130),
    "P": ("[/p iy1/] too.", 160, 330),
    "Q": ("Not [/k y uw1/] back.", 140, 80, 250),
    "R": ("Not [/aa1 r/].", 170, 240),
    "S": ("[/eh1 s/] back.", 200, 220),
    "T": ("It is [/t iy1/].", 160, 305),
    "U": ("It is [/y uw1/].", 140, 260),
    "V": ("Say [/v iy1/] back.", 180, 240),
    "W": ("It is [/d ah1 b ax0 l y uw0/].", 60, 85, 60, 25, 55, 60, 135),
    "X": ("See [/eh1 k s/].", 140, 110, 160),
    "Y": ("/w ay1/.", 140, 280),
    "Z": ("The [/z iy1/] too.", 130, 285),
}

# Asked to hold a lone vowel, the voice lingers on its creaky start. So these are said quickly and then drawn out.
LONE_VOWELS = {
    "A": ("Not [/ey1/].", "4>5>2>-2*3"),
    "E": ("That [/iy1/] too.", "5>6>3>-1*3"),
}
LONE_VOWEL_MILLISECONDS = 135


class Clip(NamedTuple):
    name: str
    text: str
    melody: str = None  # without one, the text is said as one names a thing
    milliseconds: list = None  # of each phone; without them, the voice chooses
    speed: float = 0.95


def lines():
    return [Clip(f"pemoro_lines/{name}", text, melody, speed=LINE_SPEED) for name, (text, melody) in LINES.items()]


def letters():
    clips = [Clip(f"letter_voices/{name}", text, milliseconds=lengths) for name, (text, *lengths) in LETTERS.items()]
    return clips + [Clip(f"letter_voices/{name}", *row, [LONE_VOWEL_MILLISECONDS]) for name, row in LONE_VOWELS.items()]


def words():
    rows = Path(__file__).with_name("english_words.txt").read_text().splitlines()
    entries = [row.partition(" ") for row in rows if row and not row.startswith("#")]
    return [Clip(f"word_voices/{word}", text.strip() or f"{word}.") for word, _, text in entries]
