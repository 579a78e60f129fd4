"""A pen that draws one stroke of a letter from lines and bends, and leaves evenly spaced dots along it."""

import cmath
import math

import numpy as np

# Headings are degrees, anticlockwise, with y up.
RIGHT, UP, LEFT, DOWN = 0, 90, 180, 270


def _cross(a, b):
    return (a.conjugate() * b).imag


class Pen:
    """Draw with line() and bend(), then call dots(). Every corner needs a dots() of its own, so that a dot marks it."""

    def __init__(self, x, y, heading=RIGHT):
        self.points = [(x, y)]
        self.retraced = set()
        self._ink = [complex(x, y)]
        self.turn(heading)

    def turn(self, heading):
        """Turns on the spot, for a bend that starts at a corner."""
        self._direction = cmath.rect(1, math.radians(heading))
        return self

    def line(self, x, y):
        step = complex(x, y) - self._ink[-1]
        self._direction = step / abs(step)
        self._ink.append(complex(x, y))
        return self

    def bend(self, x, y, heading):
        """Curves on along a piece of an ellipse, to arrive at (x, y) with the given heading."""
        start, end = self._ink[-1], complex(x, y)
        leaving, arriving = self._direction, cmath.rect(1, math.radians(heading))
        tangents_meet = start + leaving * _cross(end - start, arriving) / _cross(leaving, arriving)
        weight = math.cos(cmath.phase(arriving / leaving) / 2)
        t = np.linspace(0, 1, 65)[1:]
        a, b, c = (1 - t) ** 2, 2 * weight * t * (1 - t), t**2
        self._ink.extend((a * start + b * tangents_meet + c * end) / (a + b + c))
        self._direction = arriving
        return self

    def dots(self, count):
        """Spreads `count` dots over what was drawn since the last dot; the last of them lies under the pen."""
        along = np.concatenate([[0], np.cumsum(np.abs(np.diff(self._ink)))])
        for dot in np.interp(np.linspace(0, along[-1], count + 1)[1:], along, self._ink):
            self.points.append((round(dot.real), round(dot.imag)))
        self._ink = self._ink[-1:]
        return self

    def through(self, *points):
        """Sets dots by hand."""
        for x, y in points:
            self.line(x, y).dots(1)
        return self

    def retrace(self, first, last):
        """Marks the dots first..last, counted from 1, as ones that wait until all before them are popped."""
        self.retraced.update(range(first - 1, last))
        return self


def straight(start, end, count):
    """A straight stroke of `count` dots."""
    return Pen(*start).line(*end).dots(count - 1)
