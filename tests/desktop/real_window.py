#!/usr/bin/python3
"""The program in a real window, played with a real mouse pointer, seen on the screen and heard at the sound device."""

import numpy
from PIL import Image, ImageOps

from harness import ASSETS, WINDOW, Display, Game, ProgramTest, main

AUDIBLE = 1500  # of 32767


def shows(picture, background):
    """Whether that background is to be seen in a good part of the picture."""
    with Image.open(ASSETS / "images/common" / background) as original:
        expected = ImageOps.fit(original.convert("RGB"), picture.size)
    difference = numpy.abs(numpy.asarray(picture, int) - numpy.asarray(expected, int)).max(axis=2)
    return (difference < 12).mean() > 0.4


class RealWindowTest(ProgramTest):
    def setUp(self):
        super().setUp()
        self.display = self.enterContext(Display())
        self.recording = self.folder / "sound.raw"
        self.game = self.enterContext(
            Game(self.data, self.display, SDL_AUDIODRIVER="disk", SDL_DISKAUDIOFILE=str(self.recording)))

    def loudness(self):
        return numpy.abs(numpy.fromfile(self.recording, "<i2").astype(int))

    def wait_for_sound(self, what):
        start = len(self.loudness())
        self.game.wait_until(lambda: self.loudness()[start:].max(initial=0) > AUDIBLE, what)

    def wait_for_picture(self, background):
        self.game.wait_until(lambda: shows(self.display.picture(), background), background)

    def test_clicks_lead_from_the_title_into_find_a_letter_with_picture_and_sound(self):
        self.game.wait_for_log("entering TitleScene")
        self.wait_for_picture("title_background.png")
        self.assertFalse(shows(self.display.picture(), "aiueo_game_background.png"))
        self.wait_for_sound("the title's music")

        self.game.click_into_find_a_letter()
        self.wait_for_picture("aiueo_game_background.png")
        self.game.wait_for_the_mascot_to_speak()
        self.wait_for_sound("the game's sound")
        self.game.quit()
        self.assertEqual(self.game.complaints(), [])

    def test_out_of_sight_it_falls_silent_and_it_comes_back(self):
        self.game.wait_for_log("entering TitleScene")
        self.wait_for_sound("the title's music")
        self.display.on_window("windowunmap", "%1")
        self.game.wait_for_log("in the background")
        self.game.wait_until(lambda: self.loudness()[-88200:].max() == 0, "a second of silence")
        self.display.on_window("windowmap", "%1")
        self.wait_for_sound("the music to go on")
        self.wait_for_picture("title_background.png")

        self.display.on_window("windowunmap", "%1")
        self.game.wait_until(lambda: self.game.log().count("in the background") == 2, "the background")
        self.game.quit()

    def test_a_taller_window_gets_bars_and_no_stretched_picture(self):
        width, height = WINDOW
        bar = 50

        def has_bars():
            picture = self.display.picture()
            return (picture.getbbox() == (0, bar, width, bar + height)
                    and shows(picture.crop(picture.getbbox()), "title_background.png"))

        self.game.wait_for_log("first frame shown")
        self.display.on_window("windowsize", "%1", width, height + 2 * bar)
        self.game.wait_until(has_bars, "the title between two bars")


if __name__ == "__main__":
    main()
