"""Scenery: the pieces typed into a map, and those that grow wherever there is room."""
import zlib

from .legend import BACKDROPS, CELL, GROUND, SCENERY, SKY, WALL, WATER
from .tiles import blank

# (family, the backdrop that it needs, its chance in percent at each cell that suits it)
LARGE_PIECES = (("Tall", SKY, 14), ("Prop", SKY, 16))
FLOOR_PIECES = {SKY: ("Sprig", 60), WALL: ("Rubble", 25), WATER: ("Weed", 45)}
HANGING_PERCENT, ORNAMENT_PERCENT = 30, 18
ORNAMENT_ROWS_UP = 2
SEEN_THROUGH = BACKDROPS + "o$"


class Scenery:
    def __init__(self, land, theme):
        self.land, self.theme = land, theme
        self.tiles, self.taken = {}, set()
        for cell in land.stage.find(SCENERY):
            self.place(self.choose(SCENERY[land.typed(*cell)], cell), cell)
        floors = [(x, y) for x, y in land.cells if not land.is_solid(x, y) and land.is_solid(x, y - 1)]
        for cell in floors:
            self.furnish(cell)
        for cell in floors:
            self.strew(cell)
        for x, y in land.cells:
            if land.terrain(x, y + 1) == GROUND and land.typed(x, y) in (SKY, WALL):
                self.hang((x, y))

    def roll(self, purpose, cell, sides):
        """A die that falls the same at every bake, whatever is edited elsewhere in the map."""
        stage = self.land.stage
        return zlib.crc32(f"{cell[0] ** 3}{purpose}{cell[1]}:{stage.theme}-{stage.number}".encode()) % sides

    def choose(self, family, cell, percent=100):
        pieces = self.theme.family(family)
        if pieces and self.roll(family, cell, 100) < percent:
            return pieces[self.roll("piece", cell, len(pieces))]
        return None

    def furnish(self, cell):
        x, y = cell
        for family, backdrop, percent in LARGE_PIECES:
            piece = self.choose(family, cell, percent)
            if piece and self.fits(piece, cell, backdrop) and self.stands(piece, cell):
                self.place(piece, cell)
        raised = (x, y + ORNAMENT_ROWS_UP)
        piece = self.choose("Ornament", raised, ORNAMENT_PERCENT)
        if piece and self.land.terrain(x, y) == WALL and self.fits(piece, raised, WALL):
            self.place(piece, raised)

    def strew(self, cell):
        family, percent = FLOOR_PIECES[self.land.terrain(*cell)]
        piece = self.choose(family, cell, percent)
        is_bare_block = family == "Sprig" and self.land.terrain(cell[0], cell[1] - 1) != GROUND
        if piece and self.land.typed(*cell) in SEEN_THROUGH and not is_bare_block:
            self.paint(piece, cell)

    def hang(self, cell):
        if piece := self.choose("Hanging", cell, HANGING_PERCENT):
            self.tiles.setdefault(cell, blank()).alpha_composite(piece)

    def fits(self, piece, cell, backdrop):
        return all(
            near not in self.taken and self.land.terrain(*near) == backdrop and self.land.typed(*near) in SEEN_THROUGH
            for near, _ in covered(piece, cell)
        )

    def stands(self, piece, cell):
        return all(self.land.terrain(x, cell[1] - 1) == GROUND for (x, _), _ in covered(piece, cell))

    def place(self, piece, cell):
        self.paint(piece, cell)
        self.taken.update((x + dx, y) for (x, y), _ in covered(piece, cell) for dx in (-1, 0, 1))

    def paint(self, piece, cell):
        for near, box in covered(piece, cell):
            self.tiles.setdefault(near, blank()).alpha_composite(piece.crop(box))


def covered(piece, cell):
    """Each cell under a piece that stands on the middle of a cell's floor, with the box of the piece it shows."""
    overhang = (piece.width - CELL) // 2
    reach = -(-overhang // CELL)
    for dy in range(-(-piece.height // CELL)):
        for dx in range(-reach, reach + 1):
            left, bottom = overhang + dx * CELL, piece.height - dy * CELL
            yield (cell[0] + dx, cell[1] + dy), (left, bottom - CELL, left + CELL, bottom)
