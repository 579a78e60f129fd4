"""What the mascot says in English. speech/phones.py explains the texts, and speech/prosody.py the melodies."""

from pathlib import Path
from typing import NamedTuple

LETTER_SECONDS = 0.44  # a word is spelled at one letter every 0.46 s

LINES = {
    # These six are played in a row, as one sentence.
    "lets": ("[Let's] find letters together!", "5>6"),
    "find": ("Let's [find] letters together!", "7>9"),
    "trace": ("Let's [trace] letters together!", "7>9"),
    "letters": ("Let's find [letters] together!", "6>8 6>4"),
    "words": ("Let's find [words] together!", "6>8>4"),
    "together": ("Let's find letters [together]!", "4 8>10*1.2 4>0"),
    "find_a_letter_that_fits_in_the_blank": (
        "Find a letter that fits in the blank!",
        "6>9 7 7>8 5>4 3 7>8 5 3 6>8>0",
    ),
    "can_you_find_all_the_letters": ("Can you find all the letters?", "5 6 4>3 6>9*1.3 6 2>3 6>11"),
    "lets_connect_words": ("Let's connect words!", "6>7 5 8>9 6>8>3>0"),
    # A letter follows these two, so they don't come to rest.
    "where_is": ("[Where is], B?", "5>9*1.1 6>4"),
    "lets_write": ("[Let's write], B.", "6>7 6>8>6"),
    "what_is_this": ("What is this?", "6>8 6 7>9>1"),
    "what_are_these": ("What are these?", "6>8 6 7>9>1"),
    "where_is_whac01": ("Which letter is missing?", "7>8 6>7 5 4 7>9 3>0"),
    "where_is_whac02": ("Which letter fits?", "7>8 6>7 5>4 8>9>1"),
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
    "perfect": ("/p er1 f ih0 k t/!", "9>12*1.4 6>2"),
    "good_bye": ("Good bye!", "6>7 10>10>7>7*1.4"),
    "good_bye_long": ("Good bye!", "6>7*1.2 9>11>11>10>8>8>8>7*4"),
    "pemoro": ("/p eh0 m ao1 r ow0/!", "6 8>11 8>7>7*1.2"),
}

# Each letter's name, in the sentence in which the voice says it most clearly.
LETTERS = {
    "A": "/ey1/.",
    "B": "/b iy1/.",
    "C": "/s iy1/.",
    "D": "/d iy1/.",
    "E": "/iy1/.",
    "F": "/eh1 f/.",
    "G": "/jh iy1/.",
    "H": "/ey1 ch/.",
    "I": "/ay1/.",
    "J": "/jh ey1/.",
    "K": "/k ey1/.",
    "L": "/eh1 l/.",
    "M": "/eh1 m/.",
    "N": "/eh1 n/.",
    "O": "/ow1/.",
    "P": "/p iy1/.",
    "Q": "/k y uw1/.",
    "R": "/aa1 r/.",
    "S": "/eh1 s/.",
    "T": "/t iy1/.",
    "U": "/y uw1/.",
    "V": "/v iy1/.",
    "W": "/d ah1 b ax0 l y uw0/.",
    "X": "/eh1 k s/.",
    "Y": "/w ay1/.",
    "Z": "/z iy1/.",
}


class Clip(NamedTuple):
    name: str
    text: str
    melody: str = None  # without one, the text is said as one names a thing
    seconds: float = None  # without them, it takes as long as it takes


def lines():
    return [Clip(f"pemoro_lines/{name}", text, melody) for name, (text, melody) in LINES.items()]


def letters():
    return [Clip(f"letter_voices/{letter}", text, seconds=LETTER_SECONDS) for letter, text in LETTERS.items()]


def words():
    rows = Path(__file__).with_name("english_words.txt").read_text().splitlines()
    entries = [row.partition(" ") for row in rows if row and not row.startswith("#")]
    return [Clip(f"word_voices/{word}", text.strip() or f"{word}.") for word, _, text in entries]
