"""Runs the real program, whose path is the test script's argument, and watches it from outside."""

import contextlib
import itertools
import os
import re
import shutil
import sqlite3
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path

from PIL import ImageGrab

PROGRAM = Path(sys.argv[1]).resolve()
ASSETS = PROGRAM.with_name("assets").resolve()
PATIENCE = 120  # seconds; only a failing test waits that long
WINDOW = (640, 360)  # small, since it is drawn in software beside all the other tests
# Where Find a Letter's balloons can stand in a window of that shape, in fractions of it from its top left.
BALLOON_PLACES = [(0.2, 0.27), (0.25, 0.27), (0.33, 0.27), (0.4, 0.27), (0.5, 0.27), (0.6, 0.27), (0.67, 0.27),
                  (0.75, 0.27), (0.8, 0.27), (0.24, 0.18), (0.42, 0.18), (0.5, 0.18), (0.58, 0.18), (0.76, 0.18),
                  (0.19, 0.45), (0.81, 0.45)]
ENVIRONMENT = {name: value for name, value in os.environ.items()
               if not name.startswith("SDL_") and name not in ("DISPLAY", "WAYLAND_DISPLAY", "ENGINE_DEBUG_LOG")}


def main():
    unittest.main(argv=sys.argv[:1] + sys.argv[2:])


def read_store(folder):
    """Reads a copy, so that whatever a kill has left is still there for the program to recover from."""
    with tempfile.TemporaryDirectory() as copy:
        for file in folder.glob("store.sqlite*"):
            shutil.copy(file, copy)
        with contextlib.closing(sqlite3.connect(Path(copy, "store.sqlite"))) as store:
            has_table = store.execute("SELECT count(*) FROM sqlite_master").fetchone()[0]
            return dict(store.execute("SELECT key, value FROM entries")) if has_table else {}


def write_store(folder, values):
    types = {bool: "bool", int: "int", str: "string"}
    with contextlib.closing(sqlite3.connect(folder / "store.sqlite")) as store, store:
        store.executemany("INSERT OR REPLACE INTO entries VALUES (?, ?, ?)",
                          [(key, types[type(value)], value) for key, value in values.items()])


class Display:
    """An X server of the test's own. It has no window manager, so the game's window lies in its middle."""

    def __enter__(self):
        self.server = subprocess.Popen(["Xvfb", "-displayfd", "1", "-screen", "0", "800x600x24", "-noreset"],
                                       stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self.name = ":" + self.server.stdout.readline().strip()
        return self

    def __exit__(self, *_):
        self.server.terminate()
        self.server.communicate()

    def on_window(self, *command):
        """Runs an xdotool command, in which %1 is the game's window, and returns what it prints."""
        return subprocess.run(["xdotool", "search", "--class", PROGRAM.name, *map(str, command)], check=True,
                              env=ENVIRONMENT | {"DISPLAY": self.name}, capture_output=True, text=True).stdout

    def geometry(self):
        fields = dict(line.split("=") for line in self.on_window("getwindowgeometry", "--shell", "%1").split())
        return [int(fields[name]) for name in ("X", "Y", "WIDTH", "HEIGHT")]

    def click(self, x, y):
        """The place is in fractions of the window, from its top left."""
        _, _, width, height = self.geometry()
        self.on_window("mousemove", "--window", "%1", round(x * width), round(y * height), "click", 1)

    def picture(self):
        x, y, width, height = self.geometry()
        return ImageGrab.grab((x, y, x + width, y + height), xdisplay=self.name)


class Game:
    """A running program. Without a display it draws offscreen."""

    def __init__(self, data, display=None, program=PROGRAM, options=(), **environment):
        self.display = display
        self.output = tempfile.NamedTemporaryFile("w")
        video = {"SDL_VIDEODRIVER": "x11", "DISPLAY": display.name} if display else {"SDL_VIDEODRIVER": "offscreen"}
        self.process = subprocess.Popen(
            [program, "--screen", "%dx%d@5.5" % WINDOW, "--data", data, *options], cwd="/", stderr=self.output,
            env=ENVIRONMENT | video | {"ENGINE_DEBUG_LOG": "1", "SDL_AUDIODRIVER": "dummy"} | environment)

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.process.kill()
        self.process.wait()
        self.output.close()

    def log(self):
        return Path(self.output.name).read_text(errors="replace")

    def complaints(self):
        """What a user would have seen from the game itself."""
        tags = ("pemoro:", "assert:", "assets:", "audio:", "store:")
        return [line for line in self.log().splitlines() if line.startswith(tags)]

    def wait_until(self, condition, what, meanwhile=lambda: time.sleep(0.01), patience=PATIENCE):
        deadline = time.monotonic() + patience
        while not condition():
            if self.process.poll() is not None or time.monotonic() > deadline:
                raise AssertionError(f"waited in vain for {what}; the log:\n{self.log()}")
            meanwhile()

    def wait_for_log(self, text, **options):
        self.wait_until(lambda: text in self.log(), f'"{text}"', **options)

    def click_into_find_a_letter(self):
        def click_the_first_game():  # again and again, since the title ignores a click while it still scrolls
            self.display.click(0.5, 0.55)
            time.sleep(0.3)

        self.wait_for_log("entering TitleScene")
        self.wait_for_log("entering GameLoadingScene", meanwhile=click_the_first_game)
        self.wait_for_log("entering AiueoGameScene")

    def wait_for_the_mascot_to_speak(self):
        self.wait_until(lambda: "playing " in self.log().partition("entering AiueoGameScene")[2], "a voice")

    def play_find_a_letter_to_its_first_stamp(self, before_the_card=lambda: None):
        """Taps each place where a balloon may stand, one after another, until the game is over, and returns the
        number of stamps that it has earned as soon as the first of them is pressed onto the card. `before_the_card`
        runs once the game has judged the last answer, a moment before it saves the stamps."""
        places = itertools.cycle(BALLOON_PLACES)

        def tap_the_next_place():
            self.display.click(*next(places))
            time.sleep(0.17)  # the game ignores a tap that follows another within 0.15 s

        self.click_into_find_a_letter()
        self.wait_for_log("num_wrong_answers:", meanwhile=tap_the_next_place, patience=5 * PATIENCE)  # two minutes
        before_the_card()
        self.wait_for_log("ogg/stamp.ogg", meanwhile=lambda: time.sleep(0.001))
        wrong = int(re.search(r"num_wrong_answers:(\d+)", self.log())[1])
        return 3 if wrong == 0 else 2 if wrong <= 3 else 1  # as Find a Letter rates a game

    def quit(self):
        """Asks it to end, as the system does at shutdown, and checks that it ends well."""
        self.process.terminate()
        if self.process.wait(PATIENCE) != 0:
            raise AssertionError(f"it ended with {self.process.returncode}; the log:\n{self.log()}")


class ProgramTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.data = self.folder / "data"

    def launch_once(self):
        with Game(self.data) as game:
            game.wait_for_log("first frame shown")
            game.quit()
            self.assertEqual(game.complaints(), [])
