"""Turns a word's drawing into slots of the skeleton.

A top-level element of the drawing that has an id and a data-pivot="x y" is a piece: it gets a bone of its own, which
turns about that point.
"""

import itertools
from xml.etree import ElementTree

from baker import svg
from words import drawing

from . import legs

CANVAS = 128


class Figure:
    def __init__(self, rig, word, size, lift):
        """`size` is the longer side of what is drawn, and `lift` how far above the ground it floats."""
        self.word = word
        self.lift = lift
        self.slots = []
        self.pieces = []
        root = svg.load(drawing.path(word))
        left, top, right, bottom = (edge / 2 for edge in svg.render(root, 2 * CANVAS).getchannel("A").getbbox())
        self._centre = (left + right) / 2, (top + bottom) / 2
        self._zoom = size / max(right - left, bottom - top)
        self.width, self.height = (right - left) * self._zoom, (bottom - top) * self._zoom
        self.middle = lift + self.height / 2
        rig.page = f"{rig.name}_{word}"
        for piece, pivot, layer in legs.layers(root, legs.CUTS[word]) if word in legs.CUTS else _layers(root):
            self._add_layer(rig, piece, pivot, layer)

    def bone(self, piece):
        return f"{self.word}.{piece}"

    def from_middle(self, x, y):
        """A point of the drawing, in units from the figure's middle."""
        return (x - self._centre[0]) * self._zoom, (self._centre[1] - y) * self._zoom

    def _add_layer(self, rig, piece, pivot, layer):
        slot = self.bone(piece or len(self.slots))
        x, y = pivot or self._centre
        if piece:
            rig.bone(slot, "body", at=self.from_middle(x, y))
            self.pieces.append(piece)
        rig.attachment(slot, layer, width=CANVAS * self._zoom, anchor=(x / CANVAS, 1 - y / CANVAS))
        rig.slot(slot, slot if piece else "body")
        self.slots.append(slot)


def _layers(root):
    """From back to front: each piece's name, pivot and drawing, and what lies between them, without name or pivot."""
    definitions = root.findall(f"{{{svg.SVG}}}defs")
    shapes = [element for element in root if element not in definitions]
    for piece, members in itertools.groupby(shapes, lambda shape: shape.get("data-pivot") and shape.get("id")):
        layer = ElementTree.Element(root.tag, root.attrib)
        layer.extend([*definitions, *members])
        yield piece, piece and tuple(map(float, layer[-1].get("data-pivot").split())), layer
