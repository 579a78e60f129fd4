"""The words in which courses.py describes a track.

Points are numbered from 0; segment i runs from point i to point i + 1. Headings are degrees, anticlockwise with y up,
and are not wrapped: after one upright loop, level is 360.
"""

from dataclasses import dataclass, field

X, Y = 0, 1


@dataclass
class Marks:
    pins: dict = field(default_factory=dict)  # (point, axis): value. Always kept exactly.
    headings: list = field(default_factory=list)  # (segments, their mean heading, whether it is exact)
    crossings: list = field(default_factory=list)  # (segment, segment)

    def __add__(self, other):
        return Marks(self.pins | other.pins, self.headings + other.headings, self.crossings + other.crossings)


def at(point, x=None, y=None, heading=None):
    """What is known of one point. A level or vertical heading makes it a crest, a trough or a loop's side."""
    pins = {(point, axis): value for axis, value in ((X, x), (Y, y)) if value is not None}
    return Marks(pins, [] if heading is None else [((point - 1, point), heading, heading % 90 == 0)])


def points(first, *positions):
    """Consecutive points, set by hand."""
    return sum((at(first + i, *position) for i, position in enumerate(positions)), Marks())


def evenly(first, last, start, end):
    """Points spread evenly along a straight line."""
    steps = last - first
    return points(first, *[[round(a + (b - a) * i / steps) for a, b in zip(start, end)] for i in range(steps + 1)])


def slope(first, last, heading, exact=False):
    """A straight stretch between two points. Unless exact, its ends may ease into the bends beside it."""
    return Marks(headings=[((i,), heading, exact) for i in range(first, last)])


def level(first, last, y, heading=0):
    return slope(first, last, heading, exact=True) + Marks({(i, Y): y for i in range(first, last + 1)})


def vertical(first, last, x, heading):
    return slope(first, last, heading, exact=True) + Marks({(i, X): x for i in range(first, last + 1)})


def crossing(segment, other):
    return Marks(crossings=[(segment, other)])


class Course:
    """A track from (0, 0) to `end` in `count` points, which stays within `x_range` and `y_range`."""

    def __init__(self, count, end, *, y_range, marks, x_range=None, spacing=(33, 39), events=None):
        self.count = count
        self.ranges = (x_range or (0, end[X]), y_range)
        self.spacing = spacing
        self.events = events or {}
        self.marks = sum(marks, at(0, 0, 0) + at(count - 1, *end))

    def is_pinned(self, point):
        return (point, X) in self.marks.pins and (point, Y) in self.marks.pins

    def is_set_by_hand(self, segment):
        """Such a segment may be of any length."""
        return self.is_pinned(segment) and self.is_pinned(segment + 1)
