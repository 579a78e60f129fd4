#!/usr/bin/python3
"""Draws a strip of frames for each chosen animation of a baked skeleton, to judge it without starting the game."""

import argparse
import fnmatch
import json
import math
import sys
from pathlib import Path

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parent.parent))

import numpy
from PIL import Image, ImageDraw

from rigs.kit.timeline import value_at

BACKGROUNDS = ["#cfeaf7", "#c2e2f2"]
CAPTION_HEIGHT = 14


def transform(x=0, y=0, rotation=0, scale_x=1, scale_y=1):
    cos, sin = math.cos(math.radians(rotation)), math.sin(math.radians(rotation))
    return numpy.array([[cos * scale_x, sin * scale_y, x], [-sin * scale_x, cos * scale_y, y], [0, 0, 1]])


class Skeleton:
    def __init__(self, path):
        self.data = json.loads(path.read_text())
        self.animations = self.data["animations"]
        self.regions = {}
        for kind, name, *numbers in map(str.split, path.with_suffix(".atlas").read_text().splitlines()):
            if kind == "page":
                page = Image.open(path.with_name(name)).convert("RGBA")
            else:
                x, y, width, height = map(int, numbers)
                self.regions[name] = page.crop((x, y, x + width, y + height))

    def draw(self, canvas, view, tracks):
        """Draws `tracks`, pairs of animation name and time from the lowest up. `view` maps units to pixels."""
        bones = self._bones(view, tracks)
        shown = []
        for index, slot in enumerate(self.data["slots"]):
            setup = {"attachment": slot.get("attachment"), "alpha": slot.get("alpha", 1), "order": 0}
            now = self._posed("slots", slot["name"], setup, tracks)
            if now["attachment"] and now["alpha"] > 0:
                shown.append((index + now["order"], bones[slot["bone"]], now["attachment"], now["alpha"]))
        for _, bone, attachment, alpha in sorted(shown, key=lambda entry: entry[0]):
            self._draw_attachment(canvas, bone, self.data["attachments"][attachment], alpha)

    def _posed(self, group, name, values, tracks):
        for animation, time in tracks:
            for timeline, keys in self.animations[animation].get(group, {}).get(name, {}).items():
                values[timeline] = value_at(keys, time, values[timeline], timeline in ("attachment", "order"))
        return values

    def _bones(self, view, tracks):
        world = {None: view}
        for bone in self.data["bones"]:
            now = self._posed("bones", bone["name"], dict(x=0, y=0, rotation=0, scaleX=1, scaleY=1), tracks)
            added = [bone.get(name, 0) + now[name] for name in ("x", "y", "rotation")]
            scales = [bone.get(name, 1) * now[name] for name in ("scaleX", "scaleY")]
            world[bone["name"]] = world[bone.get("parent")] @ transform(*added, *scales)
        return world

    def _draw_attachment(self, canvas, bone, attachment, alpha):
        picture = self.regions[attachment["region"]]
        place = [attachment.get(name, 0) for name in ("x", "y", "rotation")]
        size = attachment["width"] / picture.width, -attachment["height"] / picture.height
        matrix = bone @ transform(*place, *size) @ transform(-picture.width / 2, -picture.height / 2)
        if abs(numpy.linalg.det(matrix)) < 1e-6:
            return
        corners = matrix @ [[0, picture.width] * 2, [0, 0, picture.height, picture.height], [1] * 4]
        left, top = (max(0, int(row.min())) for row in corners[:2])
        right, bottom = (min(side, int(row.max()) + 1) for side, row in zip(canvas.size, corners))
        if right <= left or bottom <= top:
            return
        inverse = (numpy.linalg.inv(matrix) @ transform(left, top))[:2].flatten()
        layer = picture.transform((right - left, bottom - top), Image.AFFINE, tuple(inverse), Image.BILINEAR)
        layer.putalpha(layer.getchannel("A").point(lambda value: value * min(alpha, 1)))
        canvas.alpha_composite(layer, (left, top))


def frame(skeleton, tracks, box, height, background):
    """One picture of the part `box` of the skeleton's plane, drawn large and reduced for smooth edges."""
    left, bottom, right, top = box
    zoom = 2 * height / (top - bottom)
    canvas = Image.new("RGBA", (2 * round((right - left) * zoom / 2), 2 * height), background)
    ImageDraw.Draw(canvas).line((0, top * zoom, canvas.width, top * zoom), "#8fb8cc", 2)
    skeleton.draw(canvas, transform(-left * zoom, top * zoom, 0, zoom, -zoom), tracks)
    return canvas.reduce(2)


def strip(skeleton, name, options):
    animation = skeleton.animations[name]
    frames = []
    for index in range(options.frames):
        time = animation["duration"] * (index + 0.5) / options.frames
        tracks = [(each, time) for each in options.under + [name] + options.over]
        frames.append(frame(skeleton, tracks, options.box, options.height, BACKGROUNDS[index % 2]))
    picture = Image.new("RGB", (frames[0].width * len(frames), options.height + CAPTION_HEIGHT), "white")
    for index, each in enumerate(frames):
        picture.paste(each, (index * each.width, CAPTION_HEIGHT))
    events = "".join(f"  [{each['time']} {each.get('string', each['name'])}]" for each in animation.get("events", []))
    ImageDraw.Draw(picture).text((2, 1), f"{name}  {animation['duration']} s{events}", "black")
    return picture


def parse_arguments():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("skeleton", type=Path, help="a baked .json file")
    parser.add_argument("picture", type=Path, help="the .png file to write")
    parser.add_argument("patterns", nargs="+", help='animation names, such as "MF correct*"')
    parser.add_argument("--under", action="append", default=[], metavar="NAME", help="play on a lower track")
    parser.add_argument("--over", action="append", default=[], metavar="NAME", help="play on a higher track")
    parser.add_argument("--frames", type=int, default=10)
    parser.add_argument("--columns", type=int, default=1, help="strips side by side")
    parser.add_argument("--height", type=int, default=200, help="of a frame, in pixels")
    edges = ("LEFT", "BOTTOM", "RIGHT", "TOP")
    parser.add_argument("--box", type=float, nargs=4, default=[-500, -80, 500, 1320], metavar=edges, help="in units")
    return parser.parse_args()


def main():
    options = parse_arguments()
    skeleton = Skeleton(options.skeleton)
    names = [name for pattern in options.patterns for name in fnmatch.filter(skeleton.animations, pattern)]
    if not names:
        sys.exit("preview: no animation has such a name")
    strips = [strip(skeleton, name, options) for name in names]
    width, height = strips[0].size
    sheet = Image.new("RGB", (width * options.columns, height * math.ceil(len(strips) / options.columns)), "white")
    for index, each in enumerate(strips):
        sheet.paste(each, (index % options.columns * width, index // options.columns * height))
    sheet.save(options.picture)


if __name__ == "__main__":
    main()
