"""A stage's whole map: what was typed, with its margins, and what lies behind each marker."""
import zlib

from .legend import BACKDROPS, SKY, SOLIDS, WALL, WATER

# The camera does not stop at the right or the top, so the map goes on for half a view: (columns, rows).
MARGINS, BOSS_MARGINS = (12, 6), (16, 8)
HEADROOM_ROWS = 4
# On a smaller map the nearest parallax picture would slide by almost as fast as the ground.
LEAST_SIZE = (72, 30)


class Land:
    def __init__(self, stage):
        self.stage = stage
        columns, rows = BOSS_MARGINS if stage.has_boss else MARGINS
        self.width = max(stage.width + columns, LEAST_SIZE[0])
        self.height = max(stage.height + HEADROOM_ROWS + rows, LEAST_SIZE[1])
        self.cells = [(x, y) for y in reversed(range(self.height)) for x in range(self.width)]
        self.typed_terrain = {cell: terrain_of(stage, cell) for cell in stage.cells}

    def terrain(self, x, y):
        """Sky, wall, water or a solid. Beyond the typed map, its edge goes on."""
        found = self.typed_terrain.get((x, y))
        return found or self.typed_terrain[clamp(x, self.stage.width), clamp(y, self.stage.height)]

    def typed(self, x, y):
        return self.stage.cells.get((x, y)) or self.terrain(x, y)

    def is_solid(self, x, y):
        return self.terrain(x, y) in SOLIDS

    def is_out_of_bounds(self, x, y):
        return not (0 < x < self.stage.width and y < self.stage.height + HEADROOM_ROWS)

    def is_surface(self, x, y):
        return self.terrain(x, y) == WATER and self.terrain(x, y + 1) in (SKY, WALL)

    def roll(self, purpose, x, y, sides):
        """A die that falls the same at every bake, whatever is edited elsewhere in the map."""
        return zlib.crc32(f"{x**3}{purpose}{y}:{self.stage.theme}-{self.stage.number}".encode()) % sides

    def water_levels(self):
        """For each cell of water, the top row of the pool that it is part of."""
        levels, wet = {}, {cell for cell in self.cells if self.terrain(*cell) == WATER}
        for first in self.cells:
            pending = [first]
            while pending:
                x, y = cell = pending.pop()
                if cell in wet and cell not in levels:
                    levels[cell] = first[1]
                    pending += [(x - 1, y), (x + 1, y), (x, y - 1), (x, y + 1)]
        return levels


def clamp(index, count):
    return min(max(index, 0), count - 1)


def terrain_of(stage, cell):
    """A plank or a marker takes the backdrop beside it, failing that a wall below, or what is above or below."""
    if stage.cells[cell] in BACKDROPS + SOLIDS:
        return stage.cells[cell]
    left, right, above, below = (backdrop_towards(stage, cell, *way) for way in ((-1, 0), (1, 0), (0, 1), (0, -1)))
    if WATER in (left, right, above):
        return WATER
    if left and right and left != right:
        return above or left
    return left or right or (WALL if below == WALL else above or below or WALL)


def backdrop_towards(stage, cell, dx, dy):
    x, y = cell
    while (x, y) in stage.cells and stage.cells[x, y] not in SOLIDS:
        if stage.cells[x, y] in BACKDROPS:
            return stage.cells[x, y]
        x, y = x + dx, y + dy
    return None
