#!/usr/bin/python3
"""Lays out the tracks of courses.py and writes them as the point lists that CoasterCourseDataManager includes."""

import sys

sys.dont_write_bytecode = True

import numpy as np
from PIL import Image, ImageDraw

from courses import DATA_FILES
from output import parse_arguments, point_list, write_data_file
from track import lay_out

COLUMNS, CELL_WIDTH, CELL_HEIGHT, MARGIN = 5, 600, 460, 20


def table_rows(courses, tracks):
    for key, course in courses.items():
        yield f'{{"{key}",'
        yield from point_list((*point, course.events[i]) if i in course.events else point
                              for i, point in enumerate(tracks[key]))
        yield "},"


def draw_course(key, course, track):
    """The track scaled to fit, with its events; a jump is drawn pale."""
    cell = Image.new("RGB", (CELL_WIDTH, CELL_HEIGHT), "white")
    draw = ImageDraw.Draw(cell)
    flipped = np.array(track) * (1, -1)
    scale = min((np.array(cell.size) - 2 * MARGIN) / (flipped.ptp(axis=0) + 1))
    dots = [tuple(dot) for dot in (flipped - flipped.min(axis=0)) * scale + MARGIN]
    colour = "#2F6FD0"
    for i in range(len(dots) - 1):
        colour = {"RAIL_GAP_BEGIN": "#BBDDF5", "RAIL_GAP_END": "#2F6FD0"}.get(course.events.get(i), colour)
        draw.line(dots[i:i + 2], colour, 3)
    for i, event in course.events.items():
        x, y = dots[i]
        draw.ellipse((x - 4, y - 4, x + 4, y + 4), "#FF6F61")
        draw.text((x + 6, y + 4), f"{i} {event}", "black")
    draw.text((2, 2), key, "black")
    return cell


def plot(path, courses, tracks):
    sheet = Image.new("RGB", (COLUMNS * CELL_WIDTH, -(-len(courses) // COLUMNS) * CELL_HEIGHT), "white")
    for index, (key, course) in enumerate(courses.items()):
        row, column = divmod(index, COLUMNS)
        sheet.paste(draw_course(key, course, tracks[key]), (column * CELL_WIDTH, row * CELL_HEIGHT))
    sheet.save(path)


def main():
    arguments = parse_arguments(__doc__)
    every_course = {key: course for courses in DATA_FILES.values() for key, course in courses.items()}
    tracks = {key: lay_out(course) for key, course in every_course.items()}
    for name, courses in DATA_FILES.items():
        write_data_file(name, __file__, table_rows(courses, tracks))
    if arguments.plot:
        plot(arguments.plot, every_course, tracks)


if __name__ == "__main__":
    main()
