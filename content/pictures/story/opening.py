"""The throne room where the king gives Pimo his mission."""
from kit import masonry, worlds
from kit.painting import Painting, edge, grown, shifted

WIDTH, HEIGHT = 376, 180
MIDDLE = WIDTH // 2
FLOOR = 122
WALL, MARBLE = ("8a7aa4", "6a5c8c", "4c4270"), ("e8dcd8", "c0b0bc", "8e80a0", "62567e")
SCALE = 2  # the scene doubles it again


def view():
    outside = Painting(WIDTH, HEIGHT)
    worlds.mountains(outside, FLOOR - 6)
    return outside.pixels


def window(art, x, radius, outside):
    top, sill = 34, 100
    opening = art.arch(x, top, radius, sill)
    surround = grown(opening, 4)
    art.fill(grown(surround), WALL[2])
    masonry.bricks(art, surround, MARBLE[:3], 40, 6)
    art.fill(grown(opening), MARBLE[3])
    art.pixels[opening] = outside[opening]
    art.tint(opening & (((art.x + art.y) % 10 == 0) | ((art.x - art.y) % 10 == 0)), "w", 0.22)
    art.fill(opening & ((art.x == x) | (art.y == top + radius + 8)), MARBLE[3])
    moulding(art, x, sill, radius + 6, 3)


def moulding(art, x, top, radius, height):
    block = art.box(x - radius, top, radius * 2 + 1, height)
    art.fill(grown(block), "K")
    art.fill(block, MARBLE[1])
    art.fill(edge(block, 0, 1) | edge(block, 1, 0), MARBLE[2])
    art.fill(edge(block, 0, -1), MARBLE[0])


def pillar(art, x):
    art.tint(art.box(x + 6, 0, 5, FLOOR), "k", 0.25)
    shaft = art.box(x - 6, 0, 13, FLOOR)
    art.fill(grown(shaft), "K")
    art.ramp(shaft, (art.x - x + 6) / 13, (MARBLE[1], MARBLE[0], MARBLE[1], MARBLE[1], MARBLE[2], MARBLE[2]))
    art.tint(shaft & ((art.x - x) % 3 == 1), MARBLE[3], 0.25)
    for top, radius, height in ((24, 9, 4), (29, 7, 2), (FLOOR - 8, 7, 3), (FLOOR - 4, 9, 7)):
        moulding(art, x, top, radius, height)
    art.glow(x, 78, 20, "ffd890", 0.4)
    art.stamp("sceneTorch", x, 88)


def daylight(art, x):
    """What falls through a window, on the floor where a speaker stands."""
    depth = art.y - FLOOR
    across = art.x - x - (x - MIDDLE) * (depth - 16) / 120
    art.tint((depth > 5) & (depth < 26) & (abs(across) < 16 + depth / 3), "ffe9c8", 0.25)


def drapes(art):
    swag = art.y < 20 + 9 * (1 - ((art.x - MIDDLE + 22) % 44 / 22 - 1) ** 2)
    art.tint(grown(swag, 3), "k", 0.3)
    art.fill(swag, "R")
    for lift, colour in ((5, "r"), (6, "o"), (11, "r"), (17, "r")):
        art.tint(edge(shifted(swag, 0, -lift), 0, 1), colour, 0.6)
    art.fill(grown(swag) & ~swag, "y")


def carpet(art):
    for step in range(3):
        moulding(art, MIDDLE, FLOOR - 6 + step * 4, 24 + step * 5, 3)
    reach = 11 + (art.y - FLOOR + 6) * 0.42 - abs(art.x - MIDDLE)
    runner = (reach > 0) & (art.y >= FLOOR - 6)
    art.fill(runner, "b82e44")
    art.fill(runner & (reach > 5) & (art.y % 6 == 0) & ((art.x + art.y // 6 * 4) % 8 == 0), "o")
    art.fill(runner & (abs(reach - 2.5) < 0.8), "y")
    art.tint(runner & (art.y < FLOOR + 7) & ((art.y - FLOOR) % 4 < 2), "k", 0.3)


def pictures():
    art, outside = Painting(WIDTH, HEIGHT), view()
    masonry.bricks(art, art.all, WALL, 14, 7)
    masonry.flagstones(art, FLOOR, ("b8a8c8", "7c6c9c", "584c7c"), 40)
    art.fill(art.arch(MIDDLE, 34, 24, FLOOR), "y")
    art.ramp(art.arch(MIDDLE, 36, 22, FLOOR), art.x % 6 / 6, ("u", "27448c", "u", "1a2858"))
    for side in (-1, 1):
        for across in (80, 168):
            window(art, MIDDLE + side * across, 15, outside)
        for across in (44, 124):
            pillar(art, MIDDLE + side * across)
            art.stamp("sceneBanner", MIDDLE + side * across, 64)
        art.tint(art.disc(MIDDLE + side * 80, 139, 19, 5), "k", 0.35)
    # The talk box is see-through, so what lies behind it is kept in shadow.
    art.fade(art.all, (92 - art.y) / 26, "1c1430", 0.5, 3)
    drapes(art)
    carpet(art)
    for side in (-1, 1):
        daylight(art, MIDDLE + side * 80)
    art.stamp("sceneThrone", MIDDLE, FLOOR - 4)
    art.fade(art.all, art.distance(MIDDLE, 100, 1.7) / 150 - 0.55, "241a38", 0.6)
    yield "openingBackground.png", art.picture(SCALE)
