"""Bakes each effect of effects.py into a property list and a strip of its shapes, drawn as large as it needs them."""

import plistlib

from baker import svg
from baker.jobs import ASSETS, Job, output_path

from .effects import EFFECTS

LARGEST_FRAME = 192  # pixels


def _shape_file(shape):
    return ASSETS / "particles/shapes" / f"{shape}.svg"


def _color(text):
    """Red, green, blue and alpha from "#RRGGBB"."""
    return [round(channel / 255, 3) for channel in bytes.fromhex(text[1:])] + [1.0]


def _properties(settings):
    properties = {}
    for key, value in settings.items():
        if key == "palette":
            properties[key] = [_color(color) for color in value]
        elif isinstance(value, str):
            properties[key] = _color(value)
        elif isinstance(value, tuple):
            properties[key], properties[key + "Variance"] = value
        else:
            properties[key] = value
    return properties


def _strip(frames, side):
    from PIL import Image  # slow to import, and a bake with nothing to do never needs it

    strip = Image.new("RGBA", (side * len(frames), side))
    for index, (shape, color) in enumerate(frames):
        drawing = svg.load(_shape_file(shape))
        drawing.set("color", color)
        # The clear border keeps a frame from bleeding into its neighbour.
        strip.paste(svg.render(drawing, side - 2, side - 2), (index * side + 1, 1))
    return strip


def _bake(out, name):
    frames, settings = EFFECTS[name]
    properties = _properties(settings) | {"texture": f"{name}.png", "frames": len(frames)}
    side = min(max(properties["startSize"], properties.get("endSize", 0)), LARGEST_FRAME)
    _strip(frames, side).save(output_path(out, f"particles/{name}.png"))
    output_path(out, f"particles/{name}.plist").write_bytes(plistlib.dumps(properties))


def jobs():
    return [
        Job(f"particles/{name}", _bake, (name,), [_shape_file(shape) for shape, _ in frames])
        for name, (frames, _) in EFFECTS.items()
    ]
