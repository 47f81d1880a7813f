"""A stage's tile layers, and the tileset made of just the tiles that they use."""
from functools import cache

from PIL import Image, ImageDraw

from .halls import Halls
from .legend import CELL, MARKERS, PLANK, SIGN, WATER
from .scenery import Scenery
from .tiles import Painter, Theme, blank

TILESET_COLUMNS = 16
# The game writes this tile into the cells of a closed switch door, whose own sprites draw it.
UNSEEN_BLOCK_GID = 8


class Tileset:
    def __init__(self):
        self.tiles = [(blank(), {})] * (UNSEEN_BLOCK_GID - 1) + [(blank(), {"Type": "Block"})]
        self.gids = {}

    def gid(self, picture, **properties):
        if picture is None:
            return 0
        key = (picture.tobytes(), *properties.items())
        if key not in self.gids:
            self.tiles.append((picture, properties))
            self.gids[key] = len(self.tiles)
        return self.gids[key]

    def picture(self):
        image = Image.new("RGBA", (TILESET_COLUMNS * CELL, -(-len(self.tiles) // TILESET_COLUMNS) * CELL))
        for index, (tile, _) in enumerate(self.tiles):
            image.paste(tile, (index % TILESET_COLUMNS * CELL, index // TILESET_COLUMNS * CELL))
        return image


@cache
def badge(character):
    """How a marker looks in a map editor; the game clears it."""
    tile = blank()
    draw = ImageDraw.Draw(tile)
    draw.rectangle((2, 2, CELL - 3, CELL - 3), fill="black", outline="white")
    draw.text((5, 2), character, fill="white")
    return tile


class Layers:
    """`gids` holds each layer's cells, row by row from the top; the layers are in drawing order."""

    def __init__(self, land):
        self.land, self.tileset = land, Tileset()
        theme = Theme(land.stage.theme)
        halls = Halls(land, theme)
        self.painter, self.scenery = Painter(land, theme, halls), Scenery(land, theme, halls)
        self.sign_numbers = {cell: number for number, cell in enumerate(land.stage.find(SIGN), 1)}
        fillers = {"Wall": self.wall, "Scenery": self.piece, "Stage": self.ground, "Unit": self.unit}
        if WATER in land.typed_terrain.values():
            fillers["Fore"] = self.water
        self.gids = {name: [filler(*cell) for cell in land.cells] for name, filler in fillers.items()}

    def wall(self, x, y):
        return self.tileset.gid(self.painter.wall(x, y))

    def piece(self, x, y):
        tile = self.scenery.tiles.get((x, y))
        return self.tileset.gid(tile) if tile and tile.getbbox() else 0

    def ground(self, x, y):
        if self.land.is_solid(x, y):
            return self.tileset.gid(self.painter.solid(x, y), Type="Block")
        if self.land.typed(x, y) == PLANK and x > 0:
            return self.tileset.gid(self.painter.plank(x, y), Type="OneWay")
        return UNSEEN_BLOCK_GID if self.land.is_out_of_bounds(x, y) else 0

    def unit(self, x, y):
        """A sign's tile holds its number, which each edition turns into words."""
        character = self.land.typed(x, y)
        if character not in MARKERS:
            return 0
        marker = MARKERS[character]
        return self.tileset.gid(badge(character), **{marker.key: self.sign_numbers.get((x, y), marker.value)})

    def water(self, x, y):
        if self.land.terrain(x, y) != WATER:
            return 0
        # The game lays foam over a surface, which would hide a jetty.
        kind = "WaterSurface" if self.land.is_surface(x, y) and self.land.typed(x, y) != PLANK else "Water"
        return self.tileset.gid(self.painter.water(x, y), Type=kind)
