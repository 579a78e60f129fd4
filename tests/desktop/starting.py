#!/usr/bin/python3
"""The command line, and starts that must fail with one clear line."""

import shutil
import subprocess

from harness import ENVIRONMENT, PATIENCE, PROGRAM, Game, ProgramTest, main, read_store


class StartingTest(ProgramTest):
    def environment(self):
        # No runtime folder of the user's, in which a Wayland display would be found.
        return ENVIRONMENT | {"XDG_DATA_HOME": str(self.data), "XDG_RUNTIME_DIR": str(self.folder)}

    def start(self, *command):
        return subprocess.run(command, env=self.environment(), capture_output=True, text=True, timeout=PATIENCE)

    def test_help_names_every_option(self):
        result = self.start(PROGRAM, "--help")
        self.assertEqual(result.returncode, 0)
        for option in ("--screen WIDTHxHEIGHT@INCHES", "--data DIR", "--word-coaster"):
            self.assertIn(option, result.stdout)

    def test_a_start_that_cannot_work_says_why_in_one_line_and_writes_nothing(self):
        cases = [([PROGRAM, "--fast"], "--fast"),
                 ([PROGRAM, "--data"], "--data"),
                 ([PROGRAM, "--screen", "1920x1080"], "1920x1080@5.5"),
                 ([PROGRAM], "no display"),
                 ([shutil.copy(PROGRAM, self.folder)], "no asset folder.*build it with ./run")]
        for command, reason in cases:
            with self.subTest(reason):
                result = self.start(*command)
                self.assertEqual(result.returncode, 1)
                self.assertRegex(result.stderr, rf"\Apemoro: .*{reason}.*\n\Z")
                self.assertFalse(self.data.exists())

    def test_the_store_is_in_the_users_data_folder(self):
        unseen = {"SDL_VIDEODRIVER": "offscreen", "SDL_AUDIODRIVER": "dummy", "ENGINE_DEBUG_LOG": "1"}
        with subprocess.Popen([PROGRAM], env=self.environment() | unseen, stderr=subprocess.PIPE, text=True) as game:
            any("first frame shown" in line for line in game.stderr)
            game.terminate()
        self.assertEqual(read_store(self.data / "pemoro")["SETTING_KEY_NUM_TIMES_PLAYED"], 1)

    def test_the_word_coaster_opens_by_its_option(self):
        with Game(self.data, options=["--word-coaster"]) as game:
            game.wait_for_log("entering CoasterGameScene")
            game.quit()
            self.assertEqual(game.complaints(), [])


if __name__ == "__main__":
    main()
