"""A stage at a glance, for its designer: real tiles and sprites under a ruler, cut into strips."""
from collections import Counter

from PIL import Image, ImageDraw

from .. import grids
from .layers import badge
from .legend import CELL, MARKERS, SWITCH_DOORS

STRIP_COLUMNS, ZOOM = 56, 2
RULER, RULER_STEP = 20, 5
SKY_COLOUR, PAPER, GRID_COLOUR = (150, 196, 226, 255), (26, 20, 36), (255, 255, 255, 40)
COIN_WORTH = {"o": 1, "$": 5}


def paint_layer(image, layers, name):
    for (x, y), gid in zip(layers.land.cells, layers.gids.get(name, ())):
        if gid:
            image.alpha_composite(layers.tileset.tiles[gid - 1][0], (x * CELL, image.height - (y + 1) * CELL))


def paint_markers(image, stage):
    for x, y in stage.find({*MARKERS, *SWITCH_DOORS}):
        character = stage.cells[x, y]
        frame = MARKERS[character].frame if character in MARKERS else None
        sprite = grids.sprite(frame) if frame in grids.library().grids else badge(character)
        image.alpha_composite(sprite, (x * CELL + (CELL - sprite.width) // 2, image.height - y * CELL - sprite.height))


def whole(layers):
    """The map at its own size, clear where the sky shows."""
    image = Image.new("RGBA", (layers.land.width * CELL, layers.land.height * CELL))
    for name in ("Wall", "Scenery", "Stage"):
        paint_layer(image, layers, name)
    paint_markers(image, layers.land.stage)
    paint_layer(image, layers, "Fore")
    return image


def strip(image, first_column, rows):
    box = (first_column * CELL, image.height - rows * CELL, (first_column + STRIP_COLUMNS) * CELL, image.height)
    view = grids.enlarged(image.crop(box), ZOOM)
    page, step = Image.new("RGB", (view.width + RULER, view.height + RULER), PAPER), CELL * ZOOM
    page.paste(view, (RULER, 0), view)
    draw = ImageDraw.Draw(page, "RGBA")
    for index in range(STRIP_COLUMNS):
        left = RULER + index * step
        draw.text((left + step // 4, view.height + 2), str(first_column + index))
        if (first_column + index) % RULER_STEP == 0:
            draw.line((left, 0, left, view.height), GRID_COLOUR)
    for row in range(rows):
        bottom = view.height - row * step
        draw.text((3, bottom - step * 2 // 3), str(row))
        if row % RULER_STEP == 0:
            draw.line((RULER, bottom, page.width, bottom), GRID_COLOUR)
    return page


def draw(layers):
    stage, image = layers.land.stage, whole(layers)
    image = Image.alpha_composite(Image.new("RGBA", image.size, SKY_COLOUR), image)
    strips = [strip(image, column, stage.height + 1) for column in range(0, stage.width, STRIP_COLUMNS)]
    page = Image.new("RGB", (strips[0].width, strips[0].height * len(strips)))
    for index, part in enumerate(strips):
        page.paste(part, (0, index * part.height))
    return page


def summary(stage):
    counts = Counter(character for character in stage.cells.values() if character in MARKERS)
    coins = sum(worth * counts[character] for character, worth in COIN_WORTH.items())
    cast = ", ".join(f"{count} {MARKERS[c].value}" for c, count in counts.most_common() if MARKERS[c].value)
    return f"{stage.width} x {stage.height} cells; coins worth {coins}; {cast}"
