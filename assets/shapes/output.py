"""What the two layout programs share: their command line, and the form of the files that they write."""

import argparse
from pathlib import Path

DATA_FOLDER = Path(__file__).resolve().parents[2] / "Classes" / "shapes"
LINE_WIDTH = 120


def parse_arguments(description):
    parser = argparse.ArgumentParser(description=description)
    parser.add_argument("--plot", type=Path, metavar="PNG", help="also draw everything on one sheet")
    return parser.parse_args()


def braced(values):
    return "{" + ", ".join(map(str, values)) + "}"


def point_list(points):
    """The lines of a C++ list of points, each point a tuple of its fields."""
    lines = ["    {"]
    for text in map(braced, points):
        if len(lines[-1]) + len(text) + 2 > LINE_WIDTH:
            lines[-1:] = [lines[-1].rstrip(), "     "]
        lines[-1] += text + ", "
    return lines[:-1] + [lines[-1].removesuffix(", ") + "},"]


def write_data_file(name, program, lines):
    notice = f"// Written by assets/shapes/{Path(program).name}. Change the layout there and run it again."
    (DATA_FOLDER / name).write_text("\n".join([notice, *lines]) + "\n")
