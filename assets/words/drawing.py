"""A word's drawing: an SVG file with a view box of 128 x 128."""

from baker.jobs import ASSETS


def path(word):
    return ASSETS / f"words/drawings/{word}.svg"
