"""Letter-grid sprites: the sources under content/sprites, parsed and drawn."""
from dataclasses import dataclass, field, replace
from functools import cache

from PIL import Image, ImageOps

from . import palette
from .source import CONTENT, Line, SourceError, depend_on, peek_lines, significant

FOLDER = CONTENT / "sprites"
CLEAR, ERASE = ".", "_"
TRANSFORMS = {
    "mirror": ImageOps.mirror,
    "flip": ImageOps.flip,
    "turn": lambda image: image.transpose(Image.Transpose.ROTATE_270),
}


@dataclass
class Grid:
    name: str
    line: Line
    sheet: str | None
    colours: dict
    size: tuple | None = None
    file_scale: int = 0
    layers: list = field(default_factory=list)
    rows: list = field(default_factory=list)

    @property
    def is_frame(self):
        return self.sheet is not None and "." in self.name


@dataclass
class Animation:
    name: str
    line: Line
    delay: float
    frames: list


def expand_loops(lines):
    """Repeats the lines between `each NAME in A B ...` and `end`, with {NAME} replaced."""
    lines = iter(lines)
    for line in lines:
        words = line.text.split()
        if words[0] != "each" or words[2:3] != ["in"]:
            yield line
            continue
        body = []
        while (inner := next(lines, None)) and inner.text != "end":
            body.append(inner)
        if inner is None:
            raise line.error("'each' without 'end'")
        for value in words[3:]:
            yield from (replace(inner, text=inner.text.replace(f"{{{words[1]}}}", value)) for inner in body)


class Library:
    """Every grid and animation. Names are shared by all files."""

    def __init__(self, paths):
        self.grids, self.animations, self.drawn, self.drawing = {}, {}, {}, set()
        for path in paths:
            self.parse(expand_loops(significant(peek_lines(path))))

    def parse(self, lines):
        sheet, grid, colours = None, None, {}
        for line in lines:
            match line.text.split():
                case ["sheet", name]:
                    sheet = None if name == "none" else name
                case ["colour", letter, *channels] if len(letter) == 1 and len(channels) in (3, 4):
                    colours = colours | {letter: (*map(line.number_from, channels), 255)[:4]}
                case ["animation", name, delay, *frames] if frames:
                    self.add(self.animations, Animation(name, line, line.number_from(delay, float), frames))
                case ["=", name, *options]:
                    grid = self.add(self.grids, with_options(Grid(name, line, sheet, colours), options))
                case ["use", _, *_] if grid and not grid.rows:
                    grid.layers.append(line)
                case [_] if grid:
                    grid.rows.append(line)
                case _:
                    raise line.error("not a row of pixels, nor sheet, colour, animation, use or =")

    @staticmethod
    def add(table, entry):
        if entry.name in table:
            raise entry.line.error(f"{entry.name} is already in {table[entry.name].line.path.name}")
        table[entry.name] = entry
        return entry

    def picture(self, name, asked_by=None):
        if name not in self.grids:
            raise (asked_by.error if asked_by else SourceError)(f"there is no sprite {name}")
        if name not in self.drawn:
            if name in self.drawing:
                raise asked_by.error(f"{name} uses itself")
            self.drawing.add(name)
            self.drawn[name] = self.draw(self.grids[name])
        return self.drawn[name]

    def draw(self, grid):
        depend_on(grid.line.path)
        layers = [self.layer(line, grid) for line in grid.layers]
        if not (grid.size or grid.rows or layers):
            raise grid.line.error(f"{grid.name} is empty")
        size = grid.size or ((len(grid.rows[0].text), len(grid.rows)) if grid.rows else layers[0][0].size)
        image = Image.new("RGBA", size)
        for layer, place in layers:
            placed = Image.new("RGBA", size)
            placed.paste(layer, place)
            image.alpha_composite(placed)
        paint_rows(image, grid)
        return image

    def layer(self, line, grid):
        """The picture and place of one `use` line."""
        _, name, *words = line.text.split()
        image, place = self.picture(name, line), (0, 0)
        while words:
            match words:
                case ["at", x, y, *words]:
                    place = (line.number_from(x), line.number_from(y))
                case ["swap", old, new, *words] if len(old) == len(new):
                    image = recoloured(image, {colour(a, grid, line): colour(b, grid, line) for a, b in zip(old, new)})
                case ["opacity", alpha, *words]:
                    image = faded(image, line.number_from(alpha))
                case ["times", scale, *words]:
                    image = enlarged(image, line.number_from(scale))
                case [transform, *words] if transform in TRANSFORMS:
                    image = TRANSFORMS[transform](image)
                case _:
                    raise line.error("expected at X Y, swap OLD NEW, opacity N, times N, mirror, flip or turn")
        return image, place


def with_options(grid, options):
    for option in options:
        key, _, value = option.partition("=")
        if key == "file":
            grid.file_scale = grid.line.number_from(value or "1")
        elif key == "size" and value.count("x") == 1:
            grid.size = tuple(map(grid.line.number_from, value.split("x")))
        else:
            raise grid.line.error(f"'{option}' is not size=WxH, file or file=SCALE")
    return grid


def colour(letter, grid, line):
    found = (0, 0, 0, 0) if letter in (CLEAR, ERASE) else grid.colours.get(letter) or palette.colours().get(letter)
    if found is None:
        raise line.error(f"'{letter}' is not a colour")
    return found


def paint_rows(image, grid):
    pixels = image.load()
    for y, row in enumerate(grid.rows):
        if y >= image.height or len(row.text) > image.width or (not grid.size and len(row.text) != image.width):
            raise row.error(f"this row of {len(row.text)} does not fit {grid.name}, {image.width} x {image.height}")
        for x, letter in enumerate(row.text):
            if letter != CLEAR:
                pixels[x, y] = colour(letter, grid, row)


def recoloured(image, swaps):
    result = image.copy()
    result.putdata([swaps.get(pixel, pixel) for pixel in image.getdata()])
    return result


def faded(image, opacity):
    result = image.copy()
    result.putalpha(image.getchannel("A").point(lambda alpha: alpha * opacity // 255))
    return result


def enlarged(image, scale):
    return image.resize((image.width * scale, image.height * scale), Image.Resampling.NEAREST)


def source_files():
    return sorted(FOLDER.rglob("*.txt"))


@cache
def library():
    return Library(source_files())


def sprite(name):
    """A copy of a grid's picture, for composing larger ones."""
    return library().picture(name).copy()
