"""The bitmap fonts: each style in styles.py becomes fonts/<name>.fnt and its page, fonts/<name>.png."""

from baker.jobs import Job, output_path
from fonts.styles import STYLES

PAGE_WIDTH = 1024
GAP = 2  # keeps a glyph's neighbours out of reach of the texture filter


def _pack(glyphs):
    """Shelves the glyphs, tallest first. Returns each one's corner on the page, and the page's height."""
    corners, x, y, bottom = {}, GAP, GAP, GAP
    for glyph in sorted(glyphs, key=lambda glyph: -glyph.picture.height):
        if x + glyph.picture.width + GAP > PAGE_WIDTH:
            x, y = GAP, bottom
        corners[glyph.character] = x, y
        x += glyph.picture.width + GAP
        bottom = max(bottom, y + glyph.picture.height + GAP)
    return corners, bottom


def _bake(out, name):
    from PIL import Image  # slow to import, and a bake with nothing to do never needs it

    from fonts.glyphs import Engraver

    style = STYLES[name]
    engraver = Engraver(style)
    glyphs = [engraver.glyph(character) for character in style.characters]
    glyphs += [engraver.blank(character) for character in style.blanks]
    corners, height = _pack(glyphs)
    page = Image.new("RGBA", (PAGE_WIDTH, height), engraver.clear)
    lines = [
        f'info face="{name}" size={style.size}',
        f"common lineHeight={style.line_height} base={engraver.base} scaleW={PAGE_WIDTH} scaleH={height} pages=1",
        f'page id=0 file="{name}.png"',
        f"chars count={len(glyphs)}",
    ]
    for glyph in glyphs:
        x, y = corners[glyph.character]
        page.paste(glyph.picture, (x, y))
        lines.append(
            f"char id={ord(glyph.character)} x={x} y={y} width={glyph.picture.width} height={glyph.picture.height}"
            f" xoffset={glyph.left} yoffset={glyph.top} xadvance={glyph.advance}"
        )
    page.save(output_path(out, f"fonts/{name}.png"), optimize=True)
    output_path(out, f"fonts/{name}.fnt").write_text("\n".join(lines) + "\n")


def jobs():
    return [Job(f"fonts/{name}", _bake, (name,), [style.face]) for name, style in STYLES.items()]
