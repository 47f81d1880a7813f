"""Coins and gems in five amounts, from a handful to a crowned chest."""
from .canvas import blank, compose, icon, swapped
from .widgets import sparkles

SIZE = (40, 34)


def heap(piece, *places):
    return [(piece, x, y) for x, y in places]


def chest(piece, old="", new=""):
    lid, front = (swapped(icon(name, 1), old, new) for name in ("Chest", "ChestFront"))
    return [(lid, 0, 4), *heap(piece, (0, 5), (-6, 2), (6, 2), (0, 0)), (front, 0, -7)]


def hoard(large, single, small, sack, rank):
    """Drawn at one point a pixel. The currency comes in three sizes; heaps are made of `small`."""
    royal = [*chest(small, "NnB", "oRr"), (icon("Crown", 1), 0, 9), *heap(small, (-13, -10), (13, -10))]
    pieces = (
        [(large, 0, 0), *sparkles((10, 8, 1))],
        [*heap(small, (-10, 4), (10, 4), (0, 9), (-11, -4), (11, -4)), (large, 0, -3)],
        [*heap(small, (0, 9), (-6, 5), (6, 5), (0, 3)), (sack, 0, -6), (single, 10, -9), *sparkles((14, 10, 1))],
        [*chest(small), (single, 10, -8)],
        [*royal, *sparkles((-14, 8, 1), (15, 5, 1))],
    )
    return compose(blank(*SIZE), *pieces[rank])


def coins(rank):
    return hoard(icon("BigCoin", 1), icon("Coin", 1), icon("CoinStack", 1), icon("Sack", 1), rank)


def gems(rank):
    pouch = swapped(icon("Sack", 1), "sNnBb", "HhGgK")
    return hoard(icon("BigGem", 1), icon("Gem", 1), icon("GemShard", 1), pouch, rank)
