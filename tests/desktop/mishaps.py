#!/usr/bin/python3
"""Whatever is broken around it, the program says so once and a child still gets into a game."""

import os
import shutil
import sqlite3

from harness import ASSETS, PROGRAM, Display, Game, ProgramTest, main, read_store, write_store


class MishapsTest(ProgramTest):
    def assert_plays_on(self, *messages, **surroundings):
        with Display() as display, Game(self.data, display, **surroundings) as game:
            game.click_into_find_a_letter()
            game.wait_for_the_mascot_to_speak()
            game.quit()
            complaints = game.complaints()
        self.assertEqual(len(complaints), len(messages), complaints)
        for message in messages:
            self.assertRegex("\n".join(complaints), message)

    def test_a_truncated_store_and_no_sound_device(self):
        self.launch_once()
        os.truncate(self.data / "store.sqlite", 5000)
        self.assert_plays_on("is damaged.*keeping it as", "no sound device", SDL_AUDIODRIVER="none")
        self.assertEqual((self.data / "store.sqlite.damaged-1").stat().st_size, 5000)
        self.assertTrue(read_store(self.data)["SETTING_KEY_BGM"])

    def test_a_garbage_store_and_deleted_assets(self):
        self.data.mkdir()
        (self.data / "store.sqlite").write_text("garbage " * 1000)
        deleted = ["title_logo.png", "title_bgm.ogg", "aiueo_game_background.png", "CompanyLogo.json"]
        shutil.copytree(ASSETS, self.folder / "assets", copy_function=os.symlink,
                        ignore=shutil.ignore_patterns(*deleted))
        self.assert_plays_on("is damaged", *[name + ": no such file" for name in deleted],
                             program=shutil.copy(PROGRAM, self.folder))

    def test_absurd_values(self):
        self.launch_once()
        letters = {key: False for key in read_store(self.data) if key.endswith("_ENABLED")}
        write_store(self.data, letters | {"SETTING_KEY_NUM_TIMES_PLAYED": 2**31 - 1,
                                          "SETTING_KEY_NUM_STAMPS_AIUEO_GAME": -2**31,
                                          "SETTING_KEY_NUM_STAMPS_FLY_GAME": 2**31 - 1,
                                          "SETTING_KEY_NUM_STAMPS_WORD_GAME": "many",
                                          "SETTING_KEY_LANGUAGE": 7,
                                          "SETTING_KEY_LOWERCASE_MODE": 2**40,
                                          "SCORE_RESULT_A": "?" * 100000})
        self.assert_plays_on()

    def test_a_data_folder_that_cannot_be_written(self):
        self.data.write_text("")  # below a plain file not even root can write
        self.data /= "below"
        self.assert_plays_on("cannot save in .*below")

    def test_a_store_that_another_program_holds_saves_the_stamps_once_it_is_let_go(self):
        stamps = "SETTING_KEY_NUM_STAMPS_AIUEO_GAME"
        self.launch_once()
        write_store(self.data, {stamps: 5})  # earlier games', which the defaults of the launch must not replace
        holder = sqlite3.connect(self.data / "store.sqlite", isolation_level=None)
        self.addCleanup(holder.close)
        holder.executescript("PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE")  # keeps out readers too
        writer = sqlite3.connect(self.data / "store.sqlite", isolation_level=None)
        self.addCleanup(writer.close)
        with Display() as display, Game(self.data, display) as game:
            game.wait_for_log("cannot save in")
            holder.close()
            game.wait_for_log("is open at last")
            # Then another program holds it for writing over the saving of the stamps, and lets go before the end.
            earned = game.play_find_a_letter_to_its_first_stamp(lambda: writer.execute("BEGIN EXCLUSIVE"))
            self.assertEqual(read_store(self.data)[stamps], 5)
            writer.execute("COMMIT")
            game.quit()
            complaints = game.complaints()
        self.assertEqual(len(complaints), 1, complaints)
        self.assertEqual(read_store(self.data)[stamps], 5 + earned)


if __name__ == "__main__":
    main()
