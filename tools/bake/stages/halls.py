"""The architecture on background walls: rows of pillars with their lamps, and a window or the like in each bay."""
from collections import defaultdict
from itertools import groupby

from .legend import CELL, PLANK, SCENERY, SEEN_THROUGH, WALL, WATER

BAY_COLUMNS = 6
SCONCE_ROWS, LOWEST_SCONCE_ROW = 7, 2
LEAST_PILLAR_ROWS = 3
ROWS_BETWEEN_PIECES = 3


class Halls:
    """`pieces` holds, for each cell, the parts that show there from back to front, as (name, box of the part)."""

    def __init__(self, land, theme):
        self.land, self.theme = land, theme
        self.pieces, self.filled = defaultdict(tuple), set()
        for x in range(0, land.width, BAY_COLUMNS):
            for rows in self.storeys(x):
                self.raise_pillar(x, rows)
            middle = x + BAY_COLUMNS // 2
            for rows in self.storeys(middle):
                self.plant_reef(middle, rows[0])
                self.fill_bay(middle, rows)

    def is_wall(self, x, y):
        return self.land.terrain(x, y) in (WALL, WATER)

    def storeys(self, x):
        """Each unbroken run of wall in a column, as its rows from the bottom up."""
        runs = groupby(range(self.land.height), lambda y: self.is_wall(x, y))
        return [list(rows) for is_wall, rows in runs if is_wall]

    def raise_pillar(self, x, rows):
        if len(rows) < LEAST_PILLAR_ROWS or any(self.is_furnished(x, y) for y in rows):
            return
        shaft_rows = self.theme.repeat("Pillar")[1]
        for y in rows:
            top = -(y + 1) % shaft_rows * CELL
            self.pieces[x, y] += (("Pillar", (0, top, CELL, top + CELL)),)
        self.filled.update((x, y) for y in rows)
        if self.land.is_solid(x, rows[0] - 1):
            self.add("PillarFoot", x, rows[0] * CELL)
        if self.land.is_solid(x, rows[-1] + 1):
            self.add("PillarHead", x, (rows[-1] + 1) * CELL - self.theme.part("PillarHead").height)
        for y in rows[LOWEST_SCONCE_ROW:-1:SCONCE_ROWS]:
            if self.land.typed(x, y) == WALL:
                self.add("Sconce", x, (y - 1) * CELL)

    def piece_for(self, family, x, turn):
        """Neighbouring bays take a family's pieces in turn, so that no two alike stand side by side."""
        index = (x // BAY_COLUMNS + self.land.stage.number + turn) % len(self.theme.family(family))
        return f"{family}{index + 1}"

    def plant_reef(self, x, y):
        name = self.piece_for("Reef", x, y)
        cells = [cell for cell, _ in covered(self.theme.part(name), x, y * CELL)]
        is_sunken = all(self.land.terrain(*cell) == WATER or self.land.is_solid(*cell) for cell in cells)
        if is_sunken and all(self.land.is_solid(column, y - 1) for column, _ in cells):
            self.add(name, x, y * CELL)

    def fill_bay(self, x, rows):
        y, turn = rows[0] + (len(rows) > LEAST_PILLAR_ROWS), rows[0]
        while y <= rows[-1]:
            name = self.piece_for("Bay", x, turn)
            cells = [cell for cell, _ in covered(self.theme.part(name), x, y * CELL)]
            if all(self.is_bare(*cell) for cell in cells):
                self.add(name, x, y * CELL)
                self.filled.update(cells)
                y, turn = max(row for _, row in cells) + ROWS_BETWEEN_PIECES, turn + 1
            y += 1

    def is_bare(self, x, y):
        """Only coins and planks may lie before a window: whatever else is there has to stand out."""
        is_free = self.land.terrain(x, y) == WALL and self.land.typed(x, y) in SEEN_THROUGH + PLANK
        return is_free and not self.is_furnished(x, y - 1)

    def is_furnished(self, x, y):
        return self.land.typed(x, y) in SCENERY

    def add(self, name, x, bottom):
        for cell, box in covered(self.theme.part(name), x, bottom):
            self.pieces[cell] += ((name, box),)


def covered(piece, column, bottom):
    """Each cell under a piece centred on a column, `bottom` points up the map, with the box of the piece it shows."""
    overhang = (piece.width - CELL) // 2
    reach, top = -(-overhang // CELL), bottom + piece.height
    for y in range(bottom // CELL, -(-top // CELL)):
        for dx in range(-reach, reach + 1):
            left, lower = overhang + dx * CELL, top - y * CELL
            yield (column + dx, y), (left, lower - CELL, left + CELL, lower)
