"""The skeletons. Each module listed here offers job(), and is written with rigs.kit."""

import importlib

RIGS = [
    "pemoro.walking",
    "pemoro.flying",
    "answer_actor",
    "mole",
    "stamp",
    "company_logo",
]


def jobs():
    return [importlib.import_module(f"rigs.{name}").job() for name in RIGS]
