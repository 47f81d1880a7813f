"""Pictures composed by the scripts under content/pictures.

A script's `pictures()` yields (file name, picture). If it sets SHEET, they become the frames of that sheet.
The scripts in a folder called `kit` are shared pieces and make nothing themselves.
"""
import importlib
import sys

from . import sheets
from .jobs import Job
from .source import CONTENT

FOLDER = CONTENT / "pictures"


def make(module_name):
    sys.path.insert(0, str(FOLDER))
    script = importlib.import_module(module_name)
    if hasattr(script, "SHEET"):
        yield from sheets.pack(script.SHEET, dict(script.pictures()))
    else:
        yield from ((f"res/{name}", image) for name, image in script.pictures())


def jobs():
    scripts = (path.relative_to(FOLDER).with_suffix("") for path in sorted(FOLDER.rglob("*.py")))
    return [Job(f"pictures/{path}", make, (".".join(path.parts),)) for path in scripts if "kit" not in path.parts]
