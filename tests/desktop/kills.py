#!/usr/bin/python3
"""Kills the program at 100 random moments, and on the stamp card, and finds nothing lost and nothing half written."""

import concurrent.futures
import random
import signal
import time

from harness import PATIENCE, Display, Game, ProgramTest, main, read_store, write_store

LAUNCHES = "SETTING_KEY_NUM_TIMES_PLAYED"
STAMPS = "SETTING_KEY_NUM_STAMPS_AIUEO_GAME"


class KillsTest(ProgramTest):
    def setUp(self):
        super().setUp()
        seed = random.randrange(10**6)
        print(f"seed {seed}")
        self.random = random.Random(seed)
        started = time.monotonic()
        self.launch_once()
        self.launch_seconds = time.monotonic() - started
        self.defaults = read_store(self.data)
        self.assertTrue(self.defaults["SETTING_KEY_Z_ENABLED"])

    def kill_a_launch(self, data):
        """Most kills aim at the few milliseconds after the screen is measured, in which the launch writes."""
        with Game(data) as game:
            if self.random.random() < 0.3:
                time.sleep(self.random.uniform(0, 1.5 * self.launch_seconds))
            else:
                is_first = not data.exists()
                game.wait_until(data.exists if is_first else lambda: "screen size" in game.log(), "the store to open",
                                meanwhile=lambda: time.sleep(0.0005))
                time.sleep(self.random.expovariate(1 / 0.01))
            self.assertIsNone(game.process.poll(), game.log())
            self.assertEqual(game.complaints(), [])
        return read_store(data)

    def test_first_launches_leave_all_the_defaults_or_none(self):
        for number in range(40):
            self.data = self.folder / f"first-{number}"
            left = self.kill_a_launch(self.data)
            self.assertIn(left, [{}, self.defaults])
            self.launch_once()
            self.assertEqual(read_store(self.data), self.defaults | {LAUNCHES: 2 if left else 1})

    def test_later_launches_keep_every_stamp(self):
        for number in range(60):
            if number % 10 == 0:
                write_store(self.data, {STAMPS: number // 10 + 1})
            before = read_store(self.data)
            self.assertIn(self.kill_a_launch(self.data), [before, before | {LAUNCHES: before[LAUNCHES] + 1}])
        self.launch_once()
        self.assertEqual(read_store(self.data)[STAMPS], 6)

    def test_an_end_on_the_stamp_card_keeps_the_stamps_that_it_shows(self):
        def play_and_end(way):
            data = self.folder / way.name
            with Display() as display, Game(data, display) as game:
                earned = game.play_find_a_letter_to_its_first_stamp()
                game.process.send_signal(way)
                return data, earned, game.process.wait(PATIENCE), game.log()

        ways = [signal.SIGKILL, signal.SIGTERM]  # at once, since each game takes two minutes
        with concurrent.futures.ThreadPoolExecutor(len(ways)) as games:
            for way, (data, earned, code, log) in zip(ways, games.map(play_and_end, ways)):
                with self.subTest(way.name):
                    self.assertEqual(code, -signal.SIGKILL if way == signal.SIGKILL else 0, log)
                    self.assertEqual(read_store(data)[STAMPS], earned, log)
                    self.data = data
                    self.launch_once()
                    self.assertEqual(read_store(data)[STAMPS], earned)


if __name__ == "__main__":
    main()
