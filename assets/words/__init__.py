"""One drawing per word, in drawings/, becomes that word's picture in every game that shows it."""

from baker import svg
from baker.jobs import Job, output_path

from . import drawing
from .lists import BOARD_WORDS, FOOD_WORDS, OBJECT_WORDS

# The words, the name of each one's picture, and its side in pixels.
USES = [
    (BOARD_WORDS, "whac_game/whac_answer_items/{word}.png", 210),
    (FOOD_WORDS, "cloud_items/{WORD}.png", 300),
    (OBJECT_WORDS + ["unknown"], "wrong_answers/wrong_answer_{word}.png", 220),
]
MARGIN = 2  # clear pixels on each side keep the edges smooth when a picture turns


def _bake(out, word, pictures):
    from PIL import Image, ImageOps

    large = svg.render(drawing.path(word), 640, 640)
    trimmed = large.crop(large.getchannel("A").getbbox())
    for name, side in pictures:
        fitted = ImageOps.contain(trimmed, (side - 2 * MARGIN,) * 2, Image.LANCZOS)
        picture = Image.new("RGBA", (side, side))
        picture.paste(fitted, ((side - fitted.width) // 2, (side - fitted.height) // 2))
        svg.save_png(picture, output_path(out, f"images/common/{name}"))


def jobs():
    pictures = {}
    for words, pattern, side in USES:
        for word in words:
            pictures.setdefault(word, []).append((pattern.format(word=word, WORD=word.upper()), side))
    return [Job(f"words/{word}", _bake, (word, pictures[word]), svg.sources(drawing.path(word))) for word in pictures]
