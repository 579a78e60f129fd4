#!/usr/bin/python3
"""Bakes the sources in this folder into the pictures, fonts, particles, skeletons and sounds that the game loads."""

import argparse
import importlib
import os
import sys
from pathlib import Path

sys.dont_write_bytecode = True

from baker.jobs import BakeError
from baker.runner import Oven

# Each of these packages offers jobs(), the list of what it bakes.
FAMILIES = ["sounds", "rigs", "images", "words", "fonts", "particles"]


def parse_arguments():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", type=Path, default=Path(__file__).resolve().parent.parent / "build" / "assets")
    parser.add_argument("--only", metavar="TEXT", help="bake only the jobs whose name contains TEXT")
    return parser.parse_args()


def main():
    arguments = parse_arguments()
    out = arguments.out.resolve()
    # Several checkouts may share one cache. Only a private cache is pruned.
    shared_cache = os.environ.get("PEMORO_BAKE_CACHE")
    oven = Oven(Path(shared_cache) if shared_cache else out.with_name(out.name + "-cache"))
    try:
        jobs = [job for family in FAMILIES for job in importlib.import_module(family).jobs()]
        if arguments.only:
            jobs = [job for job in jobs if arguments.only in job.name]
        oven.bake(jobs)
        oven.install(jobs, out, remove_others=not arguments.only)
    except BakeError as error:
        sys.exit(f"bake: {error}")
    if not shared_cache and not arguments.only:
        oven.prune()


if __name__ == "__main__":
    main()
