#!/usr/bin/python3
"""Writes the letters of uppercase.py and lowercase.py as the point lists that StrokeDataManager includes."""

import sys

sys.dont_write_bytecode = True

from PIL import Image, ImageDraw

import lowercase
import uppercase
from output import braced, parse_arguments, point_list, write_data_file

LETTER_SETS = {"UppercaseStrokes.inc": uppercase, "LowercaseStrokes.inc": lowercase}

STROKE_COLOURS = ["#58B7F5", "#6CC551", "#FFD54A", "#9B7BE0"]
RETRACE_COLOUR = "#FF6F61"
COLUMNS, CELL_WIDTH, CELL_HEIGHT, SCALE = 9, 350, 400, 0.42
DOT_RADIUS = 32 * SCALE


def table_rows(letters):
    for key, strokes in letters.STROKES.items():
        yield f'{{"{key}", {braced(letters.OFFSETS.get(key, (0, 0)))}, {{'
        for pen in strokes:
            yield from point_list(point + (1,) * (i in pen.retraced) for i, point in enumerate(pen.points))
        yield "}},"


def draw_letter(draw, strokes, origin_x, origin_y):
    """Numbers the dots of each stroke from 1. Retrace dots are ringed and numbered beside the dot."""
    for pen, colour in zip(strokes, STROKE_COLOURS):
        dots = [(origin_x + x * SCALE, origin_y - y * SCALE) for x, y in pen.points]
        for i, (x, y) in reversed(list(enumerate(dots))):
            box = (x - DOT_RADIUS, y - DOT_RADIUS, x + DOT_RADIUS, y + DOT_RADIUS)
            is_retrace = i in pen.retraced
            draw.ellipse(box, colour, RETRACE_COLOUR if is_retrace else None, 2)
            draw.text((x + 15 if is_retrace else x - 5, y - 5), str(i + 1), RETRACE_COLOUR if is_retrace else "black")


def plot(path):
    rows_per_set = -(-26 // COLUMNS)
    sheet = Image.new("RGB", (COLUMNS * CELL_WIDTH, len(LETTER_SETS) * rows_per_set * CELL_HEIGHT), "white")
    for set_index, letters in enumerate(LETTER_SETS.values()):
        for index, (key, strokes) in enumerate(letters.STROKES.items()):
            row, column = divmod(set_index * rows_per_set * COLUMNS + index, COLUMNS)
            dx, dy = letters.OFFSETS.get(key, (0, 0))
            draw_letter(ImageDraw.Draw(sheet), strokes, (column + 0.63) * CELL_WIDTH + dx * SCALE,
                        (row + 0.5) * CELL_HEIGHT - dy * SCALE)
    sheet.save(path)


def main():
    arguments = parse_arguments(__doc__)
    for name, letters in LETTER_SETS.items():
        write_data_file(name, __file__, table_rows(letters))
    if arguments.plot:
        plot(arguments.plot)


if __name__ == "__main__":
    main()
