"""An emoji is one shape. To let it walk, its legs are cut out of it as pieces."""

from xml.etree import ElementTree

from baker import svg

# For each leg, the left, right and top of the part of the drawing that holds it. The leg swings about the cut.
CUTS = {
    "cat": [(36, 68, 100), (72, 102, 100)],
    "cow": [(44, 65, 92), (65, 81, 92), (81, 106, 99)],
    "deer": [(36, 62, 88), (64, 80, 86), (80, 98, 88)],
    "dog": [(24, 51, 104), (52, 76, 104), (78, 104, 96)],
    "giraffe": [(44, 56.5, 88), (56.5, 70, 88), (73, 99, 88)],
    "hipo": [(36, 55, 101), (55, 76, 101), (80, 99.5, 97), (99.5, 116, 95)],
    "pig": [(18, 38, 103), (44, 65, 103), (89, 112, 94)],
    "raccoon": [(14, 43, 100), (44, 66, 102), (68, 86, 102)],
    "zebra": [(42, 74, 88), (86, 115, 88)],
}


def layers(root, cuts):
    """Each leg's name, pivot and drawing, then the rest of the animal."""
    ink = svg.render(root, 128).getchannel("A")
    rest = "M0 0H128V128H0z"
    for number, (left, right, top) in enumerate(cuts, 1):
        start, _, end, _ = ink.crop((int(left), top, int(right), top + 1)).getbbox()
        x, radius = int(left) + (start + end) / 2, (end - start) / 2
        # The round top lies behind the body and fills the gap that opens as the leg swings.
        outline = f"M{left} {top}H{x - radius}a{radius} {radius} 0 0 1 {2 * radius} 0H{right}V128H{left}z"
        yield f"leg{number}", (x, top), _clipped(root, outline)
        rest += f"M{left} {top + 1}H{right}V128H{left}z"
    yield None, None, _clipped(root, rest)


def _clipped(root, outline):
    layer = ElementTree.fromstring(
        f'<svg xmlns="{svg.SVG}" viewBox="0 0 128 128">'
        f'<clipPath id="cut"><path d="{outline}" clip-rule="evenodd"/></clipPath><g clip-path="url(#cut)"/></svg>'
    )
    layer[-1].extend(root)
    return layer
