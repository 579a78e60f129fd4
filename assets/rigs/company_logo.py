"""The Pemoro Games logo: a balloon swells and bursts, and out come the mascot and the name."""

import math
from pathlib import Path

from baker import svg
from baker.jobs import ASSETS, Job
from rigs.kit.rig import Rig

SHEET = Path(__file__).with_suffix(".svg")
WORDMARK = ASSETS / "images/parts/ui/wordmark.svg"
HEAD = ASSETS / "images/parts/mascot/head.svg"

LETTER_X = {"P": -338, "e": -212, "m": -42, "o1": 129, "r": 252, "o2": 362}  # as in the wordmark
LETTER_FOOT = 72  # how far below the wordmark's origin its letters stand
NAME_Y = -150
BURST_Y = 110
STARS = [f"star{index}" for index in range(10)]
STAR_COLOURS = ["sun", "berry", "sky"]


def _build():
    rig = Rig("CompanyLogo", pixels_per_unit=1.2)
    for colour in STAR_COLOURS:
        rig.attachment(colour, f"{SHEET}#{colour}-star")
    for index, star in enumerate(STARS):
        rig.bone(star, at=(0, BURST_Y))
        rig.slot(star, star, STAR_COLOURS[index % len(STAR_COLOURS)], alpha=0)
    rig.bone("head", at=(0, -5))
    rig.part("head", HEAD, width=380, anchor=(0.5, 0))
    for letter, x in reversed(LETTER_X.items()):
        rig.bone(letter, at=(x, NAME_Y))
        rig.part(letter, f"{WORDMARK}#{letter}", at=(-x, LETTER_FOOT))
    rig.bone("games", at=(0, NAME_Y - 115))
    rig.part("games", f"{SHEET}#games")
    rig.bone("balloon", at=(0, BURST_Y - 250))
    rig.part("balloon", f"{SHEET}#balloon")
    return rig


def _inflate(appear):
    """Three puffs, and a shiver at the end."""
    appear.set(balloon_s=0).wait(0.15).event("sound", "inflate")
    for size, lean in ((0.4, -5), (0.7, 4), (1, -2)):
        appear.to(0.2, balloon_sx=size * 1.1, balloon_sy=size * 0.94, balloon_r=lean, ease="out")
        appear.to(0.14, balloon_sx=size * 0.97, balloon_sy=size)
    appear.swing(2, 0.1, dict(balloon_r=2, balloon_s=1.05), dict(balloon_r=-2, balloon_s=1.08))


def _burst(appear):
    start = appear.time
    appear.event("sound", "pop").to(0.07, balloon_s=1.25, balloon_alpha=0, ease="out")
    for index, star in enumerate(STARS):
        angle, reach = math.tau * (index + 0.5) / len(STARS), 330 + index % 2 * 60
        flight = {f"{star}_x": 1.5 * reach * math.sin(angle), f"{star}_y": reach * math.cos(angle), f"{star}_r": 200}
        appear.at(start).set({f"{star}_alpha": 1}).to(0.7, flight, ease="out")
        appear.at(start + 0.5).to(0.3, {f"{star}_s": 0})
    appear.at(start).to(0.4, head_s=1, ease="backOut")
    for index, name in enumerate([*LETTER_X, "games"]):
        appear.at(start + 0.1 + 0.07 * index).to(0.3, {f"{name}_s": 1}, ease="backOut")


def _laugh(appear):
    start = appear.time
    appear.event("sound", "kids laugh")
    appear.swing(2, 0.36, dict(head_r=-7, head_y=16), dict(head_r=7, head_y=0)).to(0.2, head_r=0)
    for index, letter in enumerate(LETTER_X):
        appear.at(start + 0.08 * index).to(0.18, {f"{letter}_y": 34}, ease="out")
        appear.to(0.18, {f"{letter}_y": 0}, ease="in")


def bake(out):
    rig = _build()
    appear = rig.animation("appear")
    appear.set({f"{name}_s": 0 for name in ["head", "games", *LETTER_X]})
    _inflate(appear)
    _burst(appear)
    _laugh(appear)
    rig.bake(out)


def job():
    drawings = [SHEET, WORDMARK, HEAD]
    return Job("animations/CompanyLogo", bake, sources=[file for path in drawings for file in svg.sources(path)])
