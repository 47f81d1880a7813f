"""Runs the jobs that are out of date, each in a process of its own, and removes what is no longer made."""
import json
import multiprocessing
import sys
import traceback
from dataclasses import dataclass
from pathlib import Path
from typing import Callable

from . import source

JPEG_QUALITY = 95


@dataclass(frozen=True)
class Job:
    """`make(*arguments)` yields (path under the assets folder, bytes or text or picture)."""

    name: str
    make: Callable
    arguments: tuple = ()


def stamp(path):
    path = Path(path)
    if path.is_dir():
        return sorted(str(child) for child in path.rglob("*") if child.is_file())
    return [path.stat().st_mtime_ns, path.stat().st_size] if path.exists() else None


def is_current(record, out):
    return (
        record is not None
        and all(stamp(path) == seen for path, seen in record["inputs"].items())
        and all((out / name).exists() for name in record["outputs"])
    )


def write(path, data):
    path.parent.mkdir(parents=True, exist_ok=True)
    if isinstance(data, bytes):
        path.write_bytes(data)
    elif isinstance(data, str):
        path.write_text(data, encoding="utf-8")
    elif path.suffix == ".jpg":
        data.convert("RGB").save(path, quality=JPEG_QUALITY, subsampling=0)
    else:
        data.save(path, format="PNG")


def loaded_scripts():
    files = (getattr(module, "__file__", None) for module in list(sys.modules.values()))
    return {Path(file) for file in files if file and Path(file).is_relative_to(source.ROOT)}


def run(job, out):
    """The job's record of inputs and outputs, or the text of its error."""
    outputs = []
    try:
        for name, data in job.make(*job.arguments):
            write(out / name, data)
            outputs.append(name)
    except source.SourceError as error:
        return str(error)
    except Exception:
        return f"{job.name}: {traceback.format_exc()}"
    inputs = source.dependencies | loaded_scripts()
    return {"inputs": {str(path): stamp(path) for path in inputs}, "outputs": outputs}


def clashes(records):
    makers = {}
    for job, record in records.items():
        for name in record["outputs"]:
            if name in makers:
                yield f"{name} is made twice, by {makers[name]} and by {job}"
            makers[name] = job


def outputs_of(records):
    return {name for record in records.values() for name in record["outputs"]}


def bake(jobs, out):
    """Brings `out` up to date and returns the errors."""
    ledger = out.parent / f"{out.name}.ledger.json"
    before = json.loads(ledger.read_text()) if ledger.exists() else {}
    records = {job.name: before[job.name] for job in jobs if is_current(before.get(job.name), out)}
    due = [job for job in jobs if job.name not in records]

    with multiprocessing.Pool(maxtasksperchild=1) as pool:
        results = pool.starmap(run, [(job, out) for job in due], chunksize=1)
    records.update((job.name, result) for job, result in zip(due, results) if isinstance(result, dict))

    for name in outputs_of(before) - outputs_of(records):
        (out / name).unlink(missing_ok=True)
    write(ledger, json.dumps(records))
    return sorted({result for result in results if isinstance(result, str)}) + list(clashes(records))
