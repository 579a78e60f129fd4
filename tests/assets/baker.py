#!/usr/bin/python3
"""Tests the baker on a copy of it that has two small drawings and no other sources."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

from PIL import Image

ASSETS = Path(__file__).resolve().parents[2] / "assets"
DRAWING = '<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8">{}</svg>'


def square(color):
    return DRAWING.format(f'<rect width="8" height="8" fill="{color}"/>')


def placing(other):
    return DRAWING.format(f'<image href="{other}" width="8" height="8"/>')


class BakerTest(unittest.TestCase):
    def setUp(self):
        root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.sources, self.baked = root / "assets", root / "build/assets/images/common"
        shutil.copytree(ASSETS / "baker", self.sources / "baker")
        shutil.copy(ASSETS / "bake.py", self.sources)
        for family in ASSETS.glob("*/__init__.py"):
            if family.parent.name != "baker":
                code = family.read_text() if family.parent.name == "images" else "jobs = list"
                self.write(family.relative_to(ASSETS), code)
        self.write("images/parts/piece.svg", square("red"))
        self.write("images/common/plain.svg", square("lime"))
        self.write("images/common/placed.svg", placing("../parts/piece.svg"))

    def write(self, name, text):
        (self.sources / name).parent.mkdir(parents=True, exist_ok=True)
        (self.sources / name).write_text(text)

    def bake(self):
        environment = {name: value for name, value in os.environ.items() if name != "PEMORO_BAKE_CACHE"}
        return subprocess.run([self.sources / "bake.py"], env=environment, capture_output=True, text=True)

    def test_only_what_has_changed_is_baked_again(self):
        self.assertIn("2/2", self.bake().stdout)
        again = self.bake()
        self.assertEqual((again.returncode, again.stdout), (0, ""))

        self.write("images/parts/piece.svg", square("blue"))
        self.assertIn("1/1", self.bake().stdout)
        with Image.open(self.baked / "placed.png") as picture:
            self.assertEqual(picture.convert("RGB").getpixel((4, 4)), (0, 0, 255))

        (self.sources / "images/common/plain.svg").unlink()
        self.bake()
        self.assertEqual(os.listdir(self.baked), ["placed.png"])

    def test_a_bad_drawing_stops_the_bake_and_is_named(self):
        for text in ["<svg", placing("nowhere.svg")]:
            with self.subTest(text):
                self.write("images/common/bad.svg", text)
                result = self.bake()
                self.assertNotEqual(result.returncode, 0)
                self.assertRegex(result.stderr, r"bad\.svg|nowhere\.svg")
                self.assertNotIn("Traceback", result.stderr)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
