"""Renders SVG drawings. A drawing may place another with <image href="other.svg"/>, or an emoji with "noto:cat".

"sheet.svg#arm" places only the piece with that id, in its own coordinates: the groups around it are left out.
"""

import functools
import io
import itertools
import json
import re
from xml.etree import ElementTree

from baker.jobs import ASSETS, BakeError, run_tool

EMOJI_FILE = ASSETS / "node_modules/@iconify-json/noto/icons.json"
SVG = "http://www.w3.org/2000/svg"
ElementTree.register_namespace("", SVG)
ElementTree.register_namespace("xlink", "http://www.w3.org/1999/xlink")


def sources(path):
    """The files that the drawing at `path` is made of, for a job's list of sources."""
    try:
        text = path.read_text()
    except OSError as error:
        raise BakeError(f"{path}: {error.strerror}") from error
    found = [path]
    for target in set(re.findall(r'<image\b[^>]*?\shref="([^"]+)"', text)):
        found += [ASSETS / "package-lock.json"] if target.startswith("noto:") else sources(_beside(path, target))
    return found


def load(path):
    """The drawing at `path` as one self-contained element tree."""
    return _load(path, itertools.count())


def piece(sheet, name):
    """A group with the element of `sheet` (an element tree) whose id is `name`, and the sheet's definitions."""
    element = sheet.find(f".//*[@id='{name}']")
    if element is None:
        raise BakeError(f"there is no piece with the id {name}")
    group = ElementTree.Element(f"{{{SVG}}}g")
    group.extend(sheet.findall(f"{{{SVG}}}defs") + [element])
    return group


def render(drawing, width=None, height=None, zoom=None):
    """A drawing (a path or an element tree) as an RGBA picture: its own size, zoomed, or fitted into a box."""
    from PIL import Image  # slow to import, and a bake with nothing to do never needs it

    root = drawing if isinstance(drawing, ElementTree.Element) else load(drawing)
    options = [f"--{name}={value}" for name, value in dict(width=width, height=height, zoom=zoom).items() if value]
    png = run_tool("rsvg-convert", "--keep-aspect-ratio", *options, stdin=ElementTree.tostring(root))
    return Image.open(io.BytesIO(png)).convert("RGBA")


def save_png(picture, path):
    """Saves a picture; without its alpha channel when it is opaque, which lets the game draw it faster."""
    is_opaque = picture.getextrema()[3][0] == 255
    (picture.convert("RGB") if is_opaque else picture).save(path, optimize=True)


def _beside(path, name):
    return (path.parent / name.partition("#")[0]).resolve()


def _load(path, serials):
    try:
        root = ElementTree.parse(path).getroot()
    except (OSError, ElementTree.ParseError) as error:
        raise BakeError(f"{path}: {error}") from error
    for image in list(root.iter(f"{{{SVG}}}image")):
        target = image.attrib.pop("href")
        is_emoji = target.startswith("noto:")
        placed = _emoji(target.removeprefix("noto:"), path) if is_emoji else _load(_beside(path, target), serials)
        if "#" in target:
            placed = piece(placed, target.partition("#")[2])
        _inline(image, _with_own_ids(placed, f"i{next(serials)}-"))
    return root


@functools.cache
def _emoji_set():
    return json.loads(EMOJI_FILE.read_text())


def _emoji(name, user):
    emoji_set = _emoji_set()
    if name not in emoji_set["icons"]:
        raise BakeError(f"{user}: there is no emoji named {name}")
    icon = emoji_set["icons"][name]
    width, height = (icon.get(side, emoji_set[side]) for side in ("width", "height"))
    return ElementTree.fromstring(f'<svg xmlns="{SVG}" width="{width}" height="{height}">{icon["body"]}</svg>')


def _with_own_ids(root, prefix):
    """Keeps the gradients and shapes of a placed drawing apart from those of its host."""
    text = ElementTree.tostring(root, encoding="unicode")
    return ElementTree.fromstring(re.sub(r'(\sid="|url\(#|href="#)', rf"\g<1>{prefix}", text))


def _inline(image, placed):
    """Turns an <image> into a group that holds the placed drawing, which so stays sharp at any size."""
    if "width" in placed.attrib and "viewBox" not in placed.attrib:
        placed.set("viewBox", f"0 0 {placed.get('width')} {placed.get('height')}")
    for name in ("x", "y", "width", "height", "preserveAspectRatio"):
        if name in image.attrib:
            placed.set(name, image.attrib.pop(name))
    image.tag = f"{{{SVG}}}g"
    image.append(placed)
