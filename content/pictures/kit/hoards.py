"""Coins and gems in five amounts, from a handful to a crowned chest."""
from .canvas import blank, compose, icon, swapped
from .widgets import sparkles

SIZE = (40, 34)


def heap(piece, *places):
    return [(piece, x, y) for x, y in places]


def chest(piece, old="", new=""):
    lid, front = (swapped(icon(name, 1), old, new) for name in ("Chest", "ChestFront"))
    return [(lid, 0, 4), *heap(piece, (0, 5), (-6, 2), (6, 2), (0, 0)), (front, 0, -7)]


def hoard(single, small, sack, rank):
    """Drawn at one point a pixel. `single` is the currency's icon and `small` what heaps are made of."""
    royal = [*chest(small, "NnB", "oRr"), (icon("Crown", 1), 0, 9), *heap(small, (-13, -10), (13, -10))]
    pieces = (
        heap(single, (-4, 2), (4, -3)),
        [*heap(small, (0, 6), (0, 0), (-9, -3), (9, -3)), (single, 0, -6)],
        [(sack, -2, 0), (small, -11, -6), (single, 8, -5)],
        [*chest(small), (single, 10, -8)],
        [*royal, *sparkles((-14, 8, 1), (15, 5, 1))],
    )
    return compose(blank(*SIZE), *pieces[rank])


def coins(rank):
    return hoard(icon("Coin", 1), icon("CoinStack", 1), icon("Sack", 1), rank)


def gems(rank):
    return hoard(icon("Gem", 1), icon("GemShard", 1), swapped(icon("Sack", 1), "sNnBb", "CcUuK"), rank)
