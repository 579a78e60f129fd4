"""A job turns some sources into some baked files. Its key changes whenever anything it depends on does."""

import functools
import hashlib
import re
import subprocess
from dataclasses import dataclass, field
from pathlib import Path
from typing import Callable

ASSETS = Path(__file__).resolve().parent.parent


class BakeError(Exception):
    """A bad source. The message names the file."""


@dataclass(eq=False)
class Job:
    """`action(out, *arguments)` writes files below the empty folder `out`, by their paths in the asset folder.

    Files whose first path element starts with "_" are notes for other jobs and are not installed. The Python file
    that defines `action` and the files of this folder that it imports count as sources without being listed.
    """

    name: str
    action: Callable
    arguments: tuple = ()  # their repr goes into the key, so they must be plain data
    sources: list = field(default_factory=list)
    needs: list = field(default_factory=list)  # jobs whose `folder` the action reads
    folder: Path = None  # where the oven keeps the result

    @functools.cached_property
    def key(self):
        files = set(self.sources) | _code_behind(Path(self.action.__code__.co_filename).resolve())
        parts = [self.name, repr(self.arguments).replace(str(ASSETS), "")]
        parts += [_digest(path) for path in sorted(files)] + [job.key for job in self.needs]
        return hashlib.sha256("\n".join(parts).encode()).hexdigest()[:32]


def output_path(out, name):
    """The path of the baked file `name`, with its folder made."""
    path = out / name
    path.parent.mkdir(parents=True, exist_ok=True)
    return path


def run_tool(*command, stdin=None):
    """Runs a program and returns what it printed, as bytes."""
    result = subprocess.run([str(word) for word in command], input=stdin, capture_output=True)
    if result.returncode != 0:
        raise BakeError(f"{command[0]}: {result.stderr.decode(errors='replace').strip()}")
    return result.stdout


@functools.cache
def _digest(path):
    try:
        return hashlib.sha256(path.read_bytes()).hexdigest()
    except OSError as error:
        raise BakeError(f"{path}: {error.strerror}") from error


@functools.cache
def _imports(path):
    """The Python files of this folder that `path` imports."""
    text = path.read_text()
    modules = [ASSETS / name.replace(".", "/") for name in re.findall(r"^\s*import ([\w.]+)", text, re.M)]
    for dots, package, names in re.findall(r"^\s*from (\.*)([\w.]*) import (\([^)]*\)|.*)", text, re.M):
        base = (path.parents[len(dots) - 1] if dots else ASSETS) / package.replace(".", "/")
        modules += [base] + [base / name for name in re.findall(r"\w+", names)]
    candidates = [file for module in modules for file in (module.with_suffix(".py"), module / "__init__.py")]
    return {file for file in candidates if file.is_file()}


@functools.cache
def _code_behind(path):
    found, pending = set(), [path]
    while pending:
        file = pending.pop()
        if file not in found:
            found.add(file)
            pending += _imports(file)
    return found
