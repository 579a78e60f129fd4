"""Renders drawings into trimmed regions and packs them onto pages."""

import functools
import math
from pathlib import Path
from xml.etree import ElementTree

from baker import svg
from baker.jobs import BakeError, output_path

PADDING = 2
PIECE_REACH = 700  # how far a piece of a sheet may extend from its origin


class Region:
    """A trimmed picture, and its centre and size in units, measured from the drawing's anchor."""

    def __init__(self, name, drawing, width, anchor, pixels_per_unit):
        self.name = name
        picture, units_per_pixel, anchor = _rendered(drawing, width, anchor, pixels_per_unit)
        ink = picture.getchannel("A").getbbox()
        if not ink:
            raise BakeError(f"{drawing}: the drawing is empty")
        # One clear pixel all round keeps the edge smooth when the region is turned.
        left, top, right, bottom = ink[0] - 1, ink[1] - 1, ink[2] + 1, ink[3] + 1
        self.picture = picture.crop((left, top, right, bottom))
        self.x = ((left + right) / 2 - anchor[0] * picture.width) * units_per_pixel
        self.y = ((1 - anchor[1]) * picture.height - (top + bottom) / 2) * units_per_pixel
        self.width, self.height = (side * units_per_pixel for side in self.picture.size)


def write(out, name, pages):
    """Writes animations/<name>.atlas and its `pages`, lists of regions by name."""
    from PIL import Image  # slow to import, and a bake with nothing to do never needs it

    lines = []
    for page_name, members in pages.items():
        file = f"{page_name}.png"
        size, places = _packed(members)
        page = Image.new("RGBA", size)
        lines.append(f"page {file} {page.width} {page.height}")
        for region, (x, y) in places.items():
            page.paste(region.picture, (x, y))
            lines.append(f"region {region.name} {x} {y} {region.picture.width} {region.picture.height}")
        page.save(output_path(out, f"animations/{file}"), optimize=True)
    output_path(out, f"animations/{name}.atlas").write_text("\n".join(lines) + "\n")


_sheet = functools.cache(svg.load)


def _rendered(drawing, width, anchor, pixels_per_unit):
    if not isinstance(drawing, ElementTree.Element):
        file, _, piece = str(drawing).partition("#")
        if piece:
            return svg.render(_framed(Path(file), piece), zoom=pixels_per_unit), 1 / pixels_per_unit, (0.5, 0.5)
        drawing = Path(file)
    if width is None:
        return svg.render(drawing, zoom=pixels_per_unit), 1 / pixels_per_unit, anchor
    picture = svg.render(drawing, width=round(width * pixels_per_unit))
    return picture, width / picture.width, anchor


def _framed(file, piece):
    side = str(2 * PIECE_REACH)
    view = f"{-PIECE_REACH} {-PIECE_REACH} {side} {side}"
    root = ElementTree.Element(f"{{{svg.SVG}}}svg", width=side, height=side, viewBox=view)
    root.append(svg.piece(_sheet(file), piece))
    return root


def _packed(regions):
    """Lays the regions on shelves, tallest first. Returns the page's size and each region's corner."""
    sizes = {region: (region.picture.width + PADDING, region.picture.height + PADDING) for region in regions}
    limit = max(math.sqrt(sum(w * h for w, h in sizes.values()) * 1.15), *(w for w, _ in sizes.values())) + PADDING
    places, x, y, right, bottom = {}, PADDING, PADDING, 0, 0
    for region in sorted(regions, key=lambda region: -region.picture.height):
        width, height = sizes[region]
        if x + width > limit:
            x, y = PADDING, bottom
        places[region] = (x, y)
        x += width
        right, bottom = max(right, x), max(bottom, y + height)
    return (right, bottom), places
