"""Sprite sheets, sprites that are files of their own, and the animation list."""
import plistlib

from PIL import Image

from . import grids
from .jobs import Job
from .source import depend_on

SHEET_WIDTH = 1024
GUTTER = 1


def shelf_places(frames, width):
    """Top-left corners, in rows from the tallest frame down, and the height they take."""
    places, x, y, row_height = {}, 0, 0, 0
    for name in sorted(frames, key=lambda name: (-frames[name].height, name)):
        cell_width, cell_height = (side + 2 * GUTTER for side in frames[name].size)
        if x + cell_width > width:
            x, y, row_height = 0, y + row_height, 0
        places[name] = (x + GUTTER, y + GUTTER)
        x, row_height = x + cell_width, max(row_height, cell_height)
    return places, y + row_height


def paste_with_bleed(sheet, image, x, y):
    """Repeats the edge pixels into the gutter, so that no neighbour shows at a fractional scale."""
    for dx, dy in ((-1, -1), (1, -1), (-1, 1), (1, 1), (-1, 0), (1, 0), (0, -1), (0, 1), (0, 0)):
        sheet.paste(image, (x + dx, y + dy))


def pack(name, frames):
    """The two files of a sheet."""
    width = max(SHEET_WIDTH, *(image.width + 2 * GUTTER for image in frames.values()))
    places, height = shelf_places(frames, width)
    sheet, entries = Image.new("RGBA", (width, height)), {}
    for frame, (x, y) in places.items():
        paste_with_bleed(sheet, frames[frame], x, y)
        entries[frame] = {"frame": "{{%d,%d},{%d,%d}}" % (x, y, *frames[frame].size)}
    yield f"res/{name}.png", sheet
    yield f"res/{name}.plist", plistlib.dumps({"frames": entries, "metadata": {"textureFileName": f"{name}.png"}})


def animation_entry(library, animation):
    if len({library.picture(frame, animation.line).size for frame in animation.frames}) > 1:
        raise animation.line.error(f"the frames of {animation.name} differ in size")
    if not all(library.grids[frame].is_frame for frame in animation.frames):
        raise animation.line.error(f"a frame of {animation.name} is in no sheet")
    return {"delay": animation.delay, "frames": animation.frames}


def make():
    for path in [grids.FOLDER, *grids.source_files()]:
        depend_on(path)
    library, sheets = grids.library(), {}
    for name, grid in library.grids.items():
        picture = library.picture(name)
        if grid.is_frame:
            sheets.setdefault(grid.sheet, {})[name] = picture
        if grid.file_scale:
            yield f"res/{name}", grids.enlarged(picture, grid.file_scale)
    for name, frames in sheets.items():
        yield from pack(name, frames)
    animations = {name: animation_entry(library, animation) for name, animation in library.animations.items()}
    yield "res/animations.plist", plistlib.dumps({"animations": animations})


def jobs():
    return [Job("sprites", make)]
