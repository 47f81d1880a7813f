"""The wall behind the weapon and costume shop: stone above, boards below, and a shelf for the weapons between."""
from kit.canvas import FULL_SCREEN, icon
from kit.masonry import bricks
from kit.painting import PIXEL, Painting, edge, mix

WIDTH, HEIGHT = 1536 // PIXEL, FULL_SCREEN[1] // PIXEL
SHELF_TOP, SHELF_DEPTH = 114, 3
# From the middle; only the wider windows show them.
TORCH_OFFSET, BANNER_OFFSET = 131, 163


def boards(art):
    wainscot = art.y >= SHELF_TOP
    art.fill(wainscot, mix("B", "k", 0.35))
    art.tint(wainscot & (art.chance(3, 9, HEIGHT) < 0.4), "k", 0.15)
    art.tint(wainscot & (art.chance(4, 1, 7) < 0.08), "n", 0.25)
    art.tint(wainscot & (art.x % 9 == 0), "k", 0.6)
    art.fade(wainscot, 1 - (art.y - SHELF_TOP) / 16, "k", 0.5, 3)


def shelf(art):
    plank = art.box(0, SHELF_TOP, WIDTH, SHELF_DEPTH)
    art.fill(plank, "n")
    art.fill(edge(plank, 0, -1), "N")
    art.fill(edge(plank, 0, 1), "B")


def torch(art, x, y):
    art.glow(x, y - 4, 34, "o", 0.3)
    art.fill(art.box(x - 1, y, 3, 12) | art.box(x - 3, y, 7, 3), "k")
    art.fill(art.box(x, y + 3, 1, 8), "n")
    art.fill(art.box(x - 2, y, 5, 2), "D")
    for size, letter in ((3, "R"), (2, "o"), (1, "Y")):
        tip = (x + size % 2, y - 3 - 3 * size)
        art.fill(art.polygon((x - size, y - 3), tip, (x + size, y - 3), (x, y - 1)), letter)


def banner(art, x, top):
    cloth = art.polygon((x - 11, top), (x + 11, top), (x + 11, top + 46), (x, top + 56), (x - 11, top + 46))
    art.fill(cloth, "r")
    art.fill(cloth & (abs(art.x - x) < 9), mix("R", "r", 0.4))
    art.fill(edge(cloth, 0, 1), "y")
    art.fill(art.box(x - 14, top - 1, 29, 2), "n")
    art.stamp(icon("Shield", 1), x + 1, top + 34)


def pictures():
    art = Painting(WIDTH, HEIGHT)
    bricks(art, art.all, (mix("D", "u", 0.5), mix("d", "u", 0.5), mix("K", "u", 0.2)), 16, 8)
    art.fade(art.all, 1 - art.y / 60, "k", 0.45, 4)
    boards(art)
    shelf(art)
    for side in (-1, 1):
        banner(art, WIDTH // 2 + side * BANNER_OFFSET, 40)
        torch(art, WIDTH // 2 + side * TORCH_OFFSET, 70)
    yield "shopBackground.png", art.picture()
