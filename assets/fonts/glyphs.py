"""Draws the glyphs of one style."""

from dataclasses import dataclass

from PIL import Image, ImageColor, ImageDraw, ImageFont, ImageOps

FINE = 4  # glyphs are drawn this many times too large, for smooth outlines and fractional widths


@dataclass
class Glyph:
    character: str
    picture: Image.Image
    left: int  # from the pen
    top: int  # from the top of the line
    advance: int


class Engraver:
    """Works on a square of two line heights, with the line across its middle and the pen half a line from its left."""

    def __init__(self, style):
        self.style = style
        self.font = ImageFont.truetype(str(style.face), style.size * FINE, layout_engine=ImageFont.Layout.BASIC)
        self.margin = style.line_height // 2
        self.side = 2 * style.line_height
        _, top, _, bottom = self.font.getbbox(style.centred_on, anchor="ls")
        self.base = round((style.line_height - (top + bottom) / FINE) / 2)
        # Transparent pixels have the colour of the edge, so that filtering leaves no dark fringe.
        self.clear = ImageColor.getrgb(style.outlines[-1][1] if style.outlines else style.fill[0]) + (0,)

    def blank(self, character):
        return Glyph(character, Image.new("RGBA", (0, 0)), 0, 0, self._advance(" "))

    def glyph(self, character):
        style = self.style
        picture = Image.new("RGBA", (self.side, self.side), self.clear)
        layers = self._layers()
        squeeze = self._squeeze(character, layers[0][0])
        masks = [self._mask(character, reach, squeeze) for reach, _ in layers]
        picture.paste(layers[0][1])
        for mask, (_, paint) in zip(masks[1:], layers[1:]):
            picture.paste(paint, mask=mask)
        picture.putalpha(masks[0])

        left, top, right, bottom = masks[0].getbbox()
        picture = picture.crop((left - 1, top - 1, right + 1, bottom + 1))
        top -= 1 + self.margin + (style.lower_case_lift if character.islower() else 0)
        if style.is_ink_centred:
            return Glyph(character, picture, style.shift, top, picture.width)
        return Glyph(character, picture, left - 1 - self.margin, top, self._advance(character))

    def _advance(self, character):
        return round(self.font.getlength(character) / FINE) + self.style.tracking

    def _layers(self):
        """How far each coat of paint reaches beyond the face's own outline, and its paint; the widest first."""
        ramp = Image.new("L", (self.side, self.side), 255)
        ramp.paste(0, (0, 0, self.side, self.margin))
        ramp.paste(Image.linear_gradient("L").resize((self.side, self.style.line_height)), (0, self.margin))
        layers = [(self.style.weight, ImageOps.colorize(ramp, *self.style.fill))]
        for width, colour in self.style.outlines:
            layers.insert(0, (layers[0][0] + width, Image.new("RGB", ramp.size, colour)))
        return layers

    def _squeeze(self, character, reach):
        left, _, right, _ = self.font.getmask(character).getbbox()
        width = (right - left) / FINE + 2 * reach
        return min(1, (self.style.max_width or width) / width)

    def _mask(self, character, reach, squeeze):
        mask = Image.new("L", (round(self.side * FINE / squeeze), self.side * FINE))
        pen = self.margin * FINE, (self.margin + self.base) * FINE
        ImageDraw.Draw(mask).text(pen, character, 255, self.font, "ls", stroke_width=round(reach * FINE))
        return mask.resize((self.side, self.side), Image.Resampling.BOX)
