"""The pixel alphabet of content/fonts/alphabet.txt."""
from functools import cache

from PIL import Image

from .source import CONTENT, read_lines, significant

CAP_HEIGHT = 7
HEIGHT = 9
SPACE_WIDTH = 2
GAP = 1
INK = "x"


@cache
def glyphs():
    """Character to its mask, HEIGHT high."""
    table, names, y = {" ": Image.new("L", (SPACE_WIDTH, HEIGHT))}, [], 0
    for line in significant(read_lines(CONTENT / "fonts/alphabet.txt")):
        words = line.text.split()
        if words[0] == "=":
            names, y = words[1:], 0
            continue
        if len(words) != len(names) or y >= HEIGHT:
            raise line.error(f"expected a row of {len(names)} glyphs, and at most {HEIGHT} rows")
        for name, row in zip(names, words):
            mask = table.setdefault(name, Image.new("L", (len(row), HEIGHT)))
            if len(row) != mask.width:
                raise line.error(f"this row of '{name}' is not {mask.width} wide")
            for x, letter in enumerate(row):
                mask.putpixel((x, y), 255 * (letter == INK))
        y += 1
    return table


def lettering(text):
    """The mask of one line of text."""
    masks = [glyphs()[character] for character in text]
    line, x = Image.new("L", (sum(mask.width + GAP for mask in masks) - GAP, HEIGHT)), 0
    for mask in masks:
        line.paste(mask, (x, 0))
        x += mask.width + GAP
    return line
