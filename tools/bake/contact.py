"""A labelled contact sheet of the baked pictures and sheet frames."""
import plistlib
import re

from PIL import Image, ImageDraw

from .grids import enlarged

WIDTH = 1600
LARGEST = 760
SMALL = 100
MARGIN = 8
LABEL_HEIGHT = 12
LETTER_WIDTH = 6
BACKDROP = (104, 136, 168, 255)


def baked_pictures(folder):
    sheet_files = set()
    for path in sorted(folder.glob("*.plist")):
        listing = plistlib.loads(path.read_bytes())
        if "frames" in listing:
            sheet_files.add(listing["metadata"]["textureFileName"])
            sheet = Image.open(folder / listing["metadata"]["textureFileName"])
            for name, entry in listing["frames"].items():
                x, y, width, height = map(int, re.findall(r"\d+", entry["frame"]))
                yield name, sheet.crop((x, y, x + width, y + height))
    for path in sorted(folder.iterdir()):
        if path.suffix.lower() in (".png", ".jpg") and path.name not in sheet_files:
            yield path.name, Image.open(path).convert("RGBA")


def fitted(image, zoom):
    image = enlarged(image, zoom) if max(image.size) <= SMALL else image.copy()
    image.thumbnail((LARGEST, LARGEST))
    return image


def draw(assets, pattern, zoom):
    cells, x, y, row_height = [], MARGIN, MARGIN, 0
    for name, image in baked_pictures(assets / "res"):
        if not re.search(pattern, name):
            continue
        label, image = name.rpartition(".")[0], fitted(image, zoom)
        width = max(image.width, len(label) * LETTER_WIDTH) + MARGIN
        if x + width > WIDTH:
            x, y, row_height = MARGIN, y + row_height, 0
        cells.append((label, image, x, y))
        x, row_height = x + width, max(row_height, image.height + LABEL_HEIGHT + MARGIN)

    sheet = Image.new("RGBA", (WIDTH, y + row_height), BACKDROP)
    for label, image, x, y in cells:
        ImageDraw.Draw(sheet).text((x, y), label, fill="white")
        sheet.alpha_composite(image, (x, y + LABEL_HEIGHT))
    return sheet
