"""Scenery: the pieces typed into a map, and those that grow wherever there is room."""
from .halls import covered
from .legend import CELL, GROUND, SCENERY, SEEN_THROUGH, SKY, WALL, WATER
from .tiles import blank

# Each family of pieces has a chance, in percent, at every cell that suits it.
STANDING_PIECES = (("Tall", 14, SKY), ("Prop", 16, SKY), ("Furniture", 22, WALL))
FLOOR_PIECES = {SKY: ("Sprig", 60), WALL: ("Rubble", 25), WATER: ("Weed", 45)}
HANGING_PERCENT, ORNAMENT_PERCENT = 30, 20
ORNAMENT_SPACING = (5, 3)


class Scenery:
    def __init__(self, land, theme, halls):
        self.land, self.theme = land, theme
        self.tiles, self.taken = {}, set(halls.filled)
        for x, y in land.stage.find(SCENERY):
            family = SCENERY[land.typed(x, y)]
            piece = self.choose(family, (x, y))
            is_under_ceiling = family == "Ornament" and piece.height > CELL and land.is_solid(x, y + 1)
            self.place(piece, (x, y - 1 if is_under_ceiling else y))
        floors = [(x, y) for x, y in land.cells if not land.is_solid(x, y) and land.is_solid(x, y - 1)]
        for cell in floors:
            self.furnish(cell)
        for cell in floors:
            self.strew(cell)
        for x, y in land.cells:
            if land.terrain(x, y + 1) == GROUND and land.typed(x, y) in (SKY, WALL):
                self.hang((x, y))
            elif land.typed(x, y) == WALL and x % ORNAMENT_SPACING[0] == y % ORNAMENT_SPACING[1] == 0:
                self.adorn((x, y))

    def choose(self, family, cell, percent=100):
        pieces = self.theme.family(family)
        if pieces and self.land.roll(family, *cell, 100) < percent:
            return pieces[self.land.roll("piece", *cell, len(pieces))]
        return None

    def furnish(self, cell):
        for family, percent, backdrop in STANDING_PIECES:
            piece = self.choose(family, cell, percent)
            if piece and self.fits(piece, cell, backdrop) and self.stands(piece, cell):
                self.place(piece, cell)

    def adorn(self, cell):
        x, y = cell
        piece = self.choose("Ornament", cell, ORNAMENT_PERCENT)
        if piece and self.land.terrain(x, y - 1) == WALL and self.fits(piece, cell, WALL):
            self.place(piece, cell)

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
            for near, _ in under(piece, cell)
        )

    def stands(self, piece, cell):
        return all(self.land.terrain(x, cell[1] - 1) == GROUND for (x, _), _ in under(piece, cell))

    def place(self, piece, cell):
        self.paint(piece, cell)
        self.taken.update((x + dx, y) for (x, y), _ in under(piece, cell) for dx in (-1, 0, 1))

    def paint(self, piece, cell):
        for near, box in under(piece, cell):
            self.tiles.setdefault(near, blank()).alpha_composite(piece.crop(box))


def under(piece, cell):
    """The cells and boxes of a piece that stands on the middle of a cell's floor."""
    return covered(piece, cell[0], cell[1] * CELL)
