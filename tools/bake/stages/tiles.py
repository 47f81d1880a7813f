"""Paints the cells of ground, planks, walls and water from a theme's parts under content/sprites/tiles."""
from functools import cache
from itertools import count, takewhile

from PIL import Image, ImageOps

from .. import grids
from ..source import depend_on
from .legend import BLOCK, CELL, GROUND, PLANK, SKY, SOLIDS, WALL, WATER

THEMES = ("meadow", "crags", "roofs", "waterworks", "bridge", "towers", "castle")
FOLDERS = (grids.FOLDER / "tiles", grids.FOLDER / "tiles" / "halls")
MATERIALS = {GROUND: "Ground", BLOCK: "Block"}
SIDES = {"Left": (-1, 0), "Right": (1, 0), "Under": (0, -1), "Top": (0, 1)}
CORNERS = ((-1, 1), (1, 1), (-1, -1), (1, -1))
DEEPEST, SHADES_PER_DEPTH, SHADE_OPACITY = 2, 2, 26
DITHER = ((0.3, 0.55), (0.7, 0.45))
SURFACE_DROP = 2
WATER_ROWS_PER_DEPTH = 2
INLAY_SPACING, INLAY_PERCENT = (3, 2), 32


def blank():
    return Image.new("RGBA", (CELL, CELL))


class Theme:
    """A theme's parts. Where it has none of its own, the `plain` one serves."""

    def __init__(self, number):
        self.name = THEMES[number - 1]
        files = (folder / f"{name}.txt" for folder in FOLDERS for name in ("plain", self.name))
        self.library = grids.Library([depend_on(path) for path in files])

    def part(self, *names):
        """The first of these parts that there is, or None."""
        candidates = (prefix + name for prefix in (self.name, "plain") for name in names)
        return next((self.library.picture(name) for name in candidates if name in self.library.grids), None)

    @cache
    def family(self, name):
        """The parts NAME1, NAME2 and so on."""
        return list(takewhile(bool, (self.part(f"{name}{index}") for index in count(1))))

    @cache
    def repeat(self, name):
        """How many columns and rows a pattern covers."""
        return tuple(side // CELL for side in self.part(name).size)

    def phase(self, name, x, y):
        columns, rows = self.repeat(name)
        return x % columns, -(y + 1) % rows

    def swatch(self, name, phase):
        left, top = (index * CELL for index in phase)
        return self.part(name).crop((left, top, left + CELL, top + CELL))


def add_edge(tile, part, side, column=0):
    """Lays a part along one side of a tile. A part wider than a cell is spread over several columns."""
    left = column * CELL % part.width if part.width > CELL else 0
    place = (CELL - part.width if side == "Right" else 0, CELL - part.height if side == "Under" else 0)
    tile.alpha_composite(part, place, (left, 0))


def rub_out(tile, part, side):
    mask = blank()
    add_edge(mask, part, side)
    tile.paste(blank(), mask=mask)


def corner_pixel(corner, across, down):
    return across if corner[0] < 0 else CELL - 1 - across, down if corner[1] > 0 else CELL - 1 - down


@cache
def shade_mask(depths):
    """Darkens in dithered steps between the depths at a cell's corners, given in the order of CORNERS."""
    mask = Image.new("L", (CELL, CELL))
    for y in range(CELL):
        for x in range(CELL):
            across, down = (x + 0.5) / CELL, (y + 0.5) / CELL
            upper, lower = (left + (right - left) * across for left, right in (depths[:2], depths[2:]))
            depth = upper + (lower - upper) * down
            mask.putpixel((x, y), int(depth * SHADES_PER_DEPTH + DITHER[y % 2][x % 2] - 0.25) * SHADE_OPACITY)
    return mask


class Painter:
    """Each public method gives the tile of one cell, or None. Like cells share one picture."""

    def __init__(self, land, theme, halls):
        self.land, self.theme, self.halls = land, theme, halls
        self.outline = theme.part("Outline").getpixel((0, 0))
        self.water_levels = land.water_levels()

    def solid(self, x, y):
        land, character = self.land, self.land.terrain(x, y)
        material = MATERIALS[character]
        joins = SOLIDS if character == GROUND else BLOCK
        edges = tuple(
            (side, self._edge_name(side, land.terrain(x + dx, y + dy)))
            for side, (dx, dy) in SIDES.items()
            if land.terrain(x + dx, y + dy) not in joins
        )
        bare = tuple((dx, dy) for dx, dy in CORNERS if not (land.is_solid(x + dx, y) or land.is_solid(x, y + dy)))
        depths = tuple(self._depth(x + (dx > 0), y + (dy > 0)) for dx, dy in CORNERS)
        return self._solid(material, self.theme.phase(material, x, y), edges, bare, depths, self._inlay(x, y))

    def _inlay(self, x, y):
        """The name of a window, fossil or the like, here and there deep in the ground."""
        land = self.land
        if x % INLAY_SPACING[0] or y % INLAY_SPACING[1] or land.roll("inlay", x, y, 100) >= INLAY_PERCENT:
            return None
        if any(land.terrain(x + dx, y + dy) != GROUND for dx in (-1, 0, 1) for dy in (-1, 0, 1)):
            return None
        return f"Inlay{land.roll('piece', x, y, len(self.theme.family('Inlay'))) + 1}"

    @staticmethod
    def _edge_name(side, neighbour):
        """Only a top under the open sky grows grass or wears a roof."""
        return side if side != "Top" or neighbour == SKY else "Floor"

    @cache
    def _depth(self, x, y):
        """How many cells of solid lie all round the bottom-left corner of a cell."""
        for reach in range(1, DEEPEST + 1):
            span = range(-reach, reach)
            if not all(self.land.is_solid(x + dx, y + dy) for dx in span for dy in span):
                return reach - 1
        return DEEPEST

    @cache
    def _solid(self, material, phase, edges, bare_corners, depths, inlay):
        tile = self.theme.swatch(material, phase)
        if inlay:
            tile.alpha_composite(self.theme.part(inlay))
        tile.paste(self.theme.part("Shade").getpixel((0, 0)), mask=shade_mask(depths))
        for side, name in edges:
            add_edge(tile, self.theme.part(material + name, name), side, phase[0])
        for side, name in edges:
            if side in ("Left", "Right"):
                add_edge(tile, self.theme.part("Outline"), side)
        for corner in bare_corners:
            self._round_off(tile, corner)
        return tile

    def _round_off(self, tile, corner):
        for across, down in ((0, 0), (1, 0), (0, 1)):
            tile.putpixel(corner_pixel(corner, across, down), (0, 0, 0, 0))
        tile.putpixel(corner_pixel(corner, 1, 1), self.outline)

    def plank(self, x, y):
        return self._plank(self.land.typed(x - 1, y) != PLANK, self.land.typed(x + 1, y) != PLANK)

    @cache
    def _plank(self, is_first, is_last):
        tile, end = blank(), self.theme.part("PlankEnd")
        tile.alpha_composite(self.theme.part("Plank"))
        if is_first:
            add_edge(tile, end, "Left")
        if is_last:
            add_edge(tile, ImageOps.mirror(end), "Right")
        return tile

    def wall(self, x, y):
        """Water has a wall behind it too, and so have the rounded corners of the ground beside either."""
        land, terrain = self.land, self.land.terrain(x, y)
        if terrain == SKY:
            return None
        around = {side: land.terrain(x + dx, y + dy) for side, (dx, dy) in SIDES.items()}
        phase = self.theme.phase("Wall", x, y)
        if terrain in SOLIDS:
            is_indoors = SKY not in around.values() and not {WALL, WATER}.isdisjoint(around.values())
            return self._wall(phase, (), ()) if is_indoors else None
        pieces = self.halls.pieces[x, y]
        shadows = [(side, "Shadow") for side, near in around.items() if near in SOLIDS]
        if terrain == WATER:
            rows_down = min(self.water_levels[x, y] - y, DEEPEST * WATER_ROWS_PER_DEPTH)
            return self._sunken_wall(phase, pieces, tuple(shadows), around["Top"], rows_down)
        rims = [(side, "Rim") for side, near in around.items() if near == SKY]
        return self._wall(phase, pieces, (*shadows, *rims))

    @cache
    def _wall(self, phase, pieces, edges):
        tile = self.theme.swatch("Wall", phase)
        for name, box in pieces:
            tile.alpha_composite(self.theme.part(name).crop(box))
        for side, kind in edges:
            if part := self.theme.part(kind + side):
                add_edge(tile, part, side)
        for side, kind in edges:
            if kind == "Rim" and (part := self.theme.part("Fray" + side)):
                rub_out(tile, part, side)
        return tile

    @cache
    def _sunken_wall(self, phase, pieces, edges, above, rows_down):
        """Most of the water's colour lies here, behind the hero, so that the water before him can be clear."""
        wall = self._wall(phase, pieces, edges)
        tile = Image.alpha_composite(wall, self.theme.part("Depths").resize(wall.size))
        upper, lower = (min(rows / WATER_ROWS_PER_DEPTH, DEEPEST) for rows in (rows_down, rows_down + 1))
        tile.paste(self.theme.part("Murk").getpixel((0, 0)), mask=shade_mask((upper, upper, lower, lower)))
        if above in (SKY, WALL):
            tile.paste((wall if above == WALL else blank()).crop((0, 0, CELL, SURFACE_DROP)))
        return tile

    def water(self, x, y):
        name = "Surface" if self.land.is_surface(x, y) else "Water"
        return self._swatch(name, self.theme.phase(name, x, y))

    @cache
    def _swatch(self, name, phase):
        return self.theme.swatch(name, phase)
