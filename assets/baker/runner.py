"""Runs jobs on all cores and keeps each result under its key, so that nothing is baked twice."""

import filecmp
import multiprocessing
import os
import shutil
import sys
import tempfile
from concurrent.futures import FIRST_COMPLETED, ProcessPoolExecutor, wait
from pathlib import Path

from baker.jobs import BakeError

_jobs = []  # the workers inherit this list when they fork, so that a job need not be pickled


def _with_needs(jobs):
    ordered = {}
    for job in jobs:
        ordered.update(dict.fromkeys(_with_needs(job.needs) + [job]))
    return list(ordered)


def _run(index):
    job = _jobs[index]
    # The result gets its name only when it is whole, so an interrupted bake leaves nothing half done.
    scratch = Path(tempfile.mkdtemp(prefix="baking-", dir=job.folder.parent))
    try:
        job.action(scratch, *job.arguments)
        if not job.folder.exists():
            scratch.rename(job.folder)
    except Exception as error:
        detail = error if isinstance(error, BakeError) else repr(error)
        raise BakeError(f"{job.name}: {detail}") from error
    finally:
        shutil.rmtree(scratch, ignore_errors=True)


def _show_progress(done, total):
    if sys.stdout.isatty():
        print(f"\rBaking assets {done}/{total}", end="\n" if done == total else "", flush=True)
    elif done == total or done % 50 == 0:
        print(f"Baking assets {done}/{total}", flush=True)


class Oven:
    def __init__(self, cache):
        self.cache = cache
        cache.mkdir(parents=True, exist_ok=True)

    def bake(self, jobs):
        """Bakes those of `jobs`, and of the jobs they need, that are not in the cache."""
        _jobs[:] = _with_needs(jobs)
        for job in _jobs:
            job.folder = self.cache / job.key
        waiting = [index for index, job in enumerate(_jobs) if not job.folder.exists()]
        if not waiting:
            return
        pool = ProcessPoolExecutor(os.cpu_count(), multiprocessing.get_context("fork"))
        try:
            self._drain(pool, waiting)
        finally:
            pool.shutdown(cancel_futures=True)

    def install(self, jobs, out, remove_others):
        """Brings the asset folder `out` up to date with the results of `jobs`."""
        baked = {}
        for job in _with_needs(jobs):
            for file in job.folder.rglob("*"):
                name = file.relative_to(job.folder)
                if file.is_file() and not name.parts[0].startswith("_"):
                    if baked.setdefault(out / name, file) != file:
                        raise BakeError(f"{job.name}: another job bakes {name} as well")
        for target, file in baked.items():
            if not (target.exists() and filecmp.cmp(file, target)):
                target.parent.mkdir(parents=True, exist_ok=True)
                shutil.copy2(file, target)
        if remove_others:
            for file in list(out.rglob("*")):
                if file.is_file() and file not in baked:
                    file.unlink()

    def prune(self):
        """Forgets every result that the last bake did not use."""
        for folder in set(self.cache.iterdir()) - {job.folder for job in _jobs}:
            shutil.rmtree(folder)

    @staticmethod
    def _drain(pool, waiting):
        total, running = len(waiting), set()
        done = 0
        while waiting or running:
            for index in [i for i in waiting if all(need.folder.exists() for need in _jobs[i].needs)]:
                waiting.remove(index)
                running.add(pool.submit(_run, index))
            finished, running = wait(running, return_when=FIRST_COMPLETED)
            for future in finished:
                future.result()
                done += 1
                _show_progress(done, total)
