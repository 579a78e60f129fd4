"""How each bitmap font looks. Lengths are pixels."""

import string
from dataclasses import dataclass, replace
from pathlib import Path

ANDIKA = Path("/usr/share/fonts/truetype/andika/Andika-Bold.ttf")
MARUBERI = Path("/usr/share/fonts/truetype/motoya-l-maruberi/MTLmr3m.ttf")

ASCII = string.ascii_letters + string.digits + string.punctuation
HIRAGANA = "".join(map(chr, range(ord("ぁ"), ord("ん") + 1))) + "ー"

INK = "#4A3328"
WHITE = "#FFFFFF"


@dataclass(frozen=True)
class Style:
    size: int
    line_height: int
    characters: str
    fill: tuple = (INK, INK)  # the colours at the top and at the bottom of the line
    outlines: tuple = ()  # (width, colour), from the inside out
    weight: float = 0  # thickens the strokes by this much on each side, and rounds their corners
    tracking: int = 0  # added to every advance
    face: Path = ANDIKA
    centred_on: str = "H"  # the character that sits in the middle of the line's height
    blanks: str = " "  # characters that take room and show nothing
    # For fonts that show one letter at a time:
    is_ink_centred: bool = False  # the ink, not the advance, lies in the middle of the label
    max_width: int = 0  # wider letters are condensed to this
    lower_case_lift: int = 0  # centres the small letters, which never stand beside capitals
    shift: int = 0  # to the right


# max_width keeps W and M within a slot of the question board, and clear of the next balloon of a word.
LETTER = Style(
    size=106,
    line_height=124,
    characters=string.ascii_letters + string.digits + "?!",
    fill=("#5B3D2E", "#3E281F"),
    outlines=((6, WHITE),),
    weight=1.5,
    is_ink_centred=True,
    max_width=100,
    lower_case_lift=5,
)

KANA = Style(
    size=76,
    line_height=88,
    characters=HIRAGANA,
    outlines=((5, WHITE),),
    weight=1.75,
    face=MARUBERI,
    centred_on="あ",
)

# The report card's rows are one line of the large font apart.
UI_LARGE = Style(size=70, line_height=92, characters=ASCII)
UI_SMALL = Style(size=50, line_height=62, characters=ASCII)


def _mole(rim):
    """The letter is the mole's face: it must reach the places where the eyes, nose and whiskers are put."""
    return Style(
        size=166,
        line_height=200,
        characters=string.ascii_letters,
        fill=("#FFF3B8", "#FFD54A"),  # stands out from the body behind it and from the eyes on it
        outlines=((5, rim),),
        weight=2,
        blanks=" し",  # the text of a mole without a letter
        is_ink_centred=True,
        centred_on="b",  # a little low, so that the eyes perch on the letter and hide little of it
        lower_case_lift=-3,
        max_width=150,
        shift=4,
    )


def _white(style, outline):
    return replace(style, fill=(WHITE, WHITE), outlines=((outline, "#23549F"),), tracking=1)


STYLES = {
    "letter_font": LETTER,
    "mole_font_red": _mole("#7D1518"),
    "mole_font_green": _mole("#1C5C33"),
    "mole_font_blue": _mole("#123F80"),
    "kana_font": KANA,
    "ui_font@2x": UI_SMALL,
    "ui_font@3x": UI_LARGE,
    "ui_font_white@2x": _white(UI_SMALL, 4),
    "ui_font_white@3x": _white(UI_LARGE, 5),
}
