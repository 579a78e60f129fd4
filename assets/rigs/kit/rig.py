"""Declares a skeleton's bones, attachments and slots, and bakes it."""

import json
import math

from baker.jobs import BakeError, output_path
from rigs.kit import atlas
from rigs.kit.animation import Animation
from rigs.kit.timeline import rounded


class Rig:
    def __init__(self, name, pixels_per_unit=1):
        self.name = name
        self.pixels_per_unit = pixels_per_unit
        self.page = name  # takes the drawings declared from now on; the game loads only the pages that it shows
        self.bones = {"root": {"name": "root"}}
        self.attachments = {}
        self.slots = {}
        self.animations = {}
        self._regions = {}
        self._pages = {}

    def bone(self, name, parent="root", at=(0, 0), rotation=0, scale=(1, 1)):
        """`at` is measured from the parent."""
        self._require(parent, self.bones)
        bone = {"name": name, "parent": parent} | _numbers(0, x=at[0], y=at[1], rotation=rotation)
        self._declare(name, self.bones, bone | _numbers(1, scaleX=scale[0], scaleY=scale[1]))

    def attachment(self, name, drawing, at=(0, 0), rotation=0, width=None, anchor=(0.5, 0.5), scale=1):
        """Puts the `anchor` of a drawing (fractions of its canvas, from the lower left) `at` a place on the bone.

        `drawing` is an SVG file or element tree, `width` units wide (default: its own width). It may also be
        "sheet.svg#id", a piece of a sheet drawn in units around its own origin, which is then its anchor.
        Attachments of the same drawing and width share their pixels, whatever their `scale`.
        """
        key = (drawing, width, anchor)
        if key not in self._regions:
            self._regions[key] = atlas.Region(name.replace(" ", "_"), drawing, width, anchor, self.pixels_per_unit)
            self._pages.setdefault(self.page, []).append(self._regions[key])
        region = self._regions[key]
        cos, sin = scale * math.cos(math.radians(rotation)), scale * math.sin(math.radians(rotation))
        x, y = at[0] + region.x * cos + region.y * sin, at[1] - region.x * sin + region.y * cos
        place = _numbers(0, x=x, y=y, rotation=rotation, width=region.width * scale, height=region.height * scale)
        self._declare(name, self.attachments, {"region": region.name} | place)

    def slot(self, name, bone, attachment=None, alpha=1):
        """Slots draw in the order in which they are declared."""
        self._require(bone, self.bones)
        slot = {"name": name, "bone": bone} | _numbers(1, alpha=alpha)
        if attachment:
            self._require(attachment, self.attachments)
            slot["attachment"] = attachment
        self._declare(name, self.slots, slot)

    def part(self, name, drawing, bone=None, alpha=1, **placement):
        """An attachment and a slot that shows it, on `bone` or else on the bone of the same name."""
        self.attachment(name, drawing, **placement)
        self.slot(name, bone or name, name, alpha)

    def animation(self, name, duration=None, kind=Animation):
        """A new animation. Without a `duration` it lasts as long as what is written into it."""
        self._declare(name, self.animations, kind(self, name, duration))
        return self.animations[name]

    def bake(self, out):
        """Writes animations/<name>.json, .atlas and the pages below `out`."""
        skeleton = {
            "bones": list(self.bones.values()),
            "attachments": self.attachments,
            "slots": list(self.slots.values()),
            "animations": {name: animation.baked() for name, animation in self.animations.items()},
        }
        output_path(out, f"animations/{self.name}.json").write_text(json.dumps(skeleton, separators=(",", ":")))
        atlas.write(out, self.name, self._pages)

    def _declare(self, name, table, value):
        if name in table:
            raise BakeError(f"{self.name}: {name} is declared twice")
        table[name] = value

    def _require(self, name, table):
        if name not in table:
            raise BakeError(f"{self.name}: {name} is not declared")


def _numbers(default, **numbers):
    return {name: rounded(value, 2) for name, value in numbers.items() if value != default}
