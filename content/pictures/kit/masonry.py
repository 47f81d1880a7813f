"""Walls, towers, bridges and streets for the big illustrations. Tones are listed light to dark."""
from random import Random

import numpy as np

from kit.painting import edge, mix, shifted

# Across from the gate, half width and height of each tower, the back ones first.
CASTLE_TOWERS = ((-9, 3, 30), (10, 3, 34), (0, 5, 40), (-17, 4, 20), (18, 4, 23), (-27, 3, 13), (28, 3, 14))


def bricks(art, mask, tones, width=10, height=5):
    light, middle, shade = tones
    course = art.y // height
    along = art.x + course % 2 * (width // 2)
    variety = np.random.RandomState(2).rand(art.height, art.width + width)[course, along // width]
    art.fill(mask, middle)
    art.fill(mask & (variety < 0.22), mix(middle, shade, 0.4))
    art.fill(mask & (variety > 0.85), mix(middle, light, 0.4))
    art.fill(mask & (art.y % height == 0) & (variety > 0.45), mix(middle, light, 0.7))
    art.fill(mask & ((art.y % height == height - 1) | (along % width == 0)), shade)


def battlement(art, left, top, width, height, merlon=2):
    return art.box(left, top, width, height) & ((art.y >= top + merlon) | ((art.x - left) // merlon % 2 == 0))


def tower(art, x, foot, radius, height, stone, roof):
    top, across = foot - height, art.x - x
    shaft = (abs(across) <= radius) & (art.y >= top) & (art.y < foot)
    gallery = (abs(across) <= radius + 1) & (art.y >= top) & (art.y < top + 3)
    art.ramp(shaft | gallery, across / (2 * radius + 1) + 0.5, (stone[0], stone[1], stone[1], stone[2]))
    art.tint(shaft & (art.y % 3 == 0) & (art.chance(1, 2) < 0.4), stone[2], 0.5)
    art.fill(shaft & (art.y == top + 3) | gallery & (art.y == top + 2) & art.checks, stone[2])
    spire = radius * 2 + 5
    rise = np.clip((art.y - top + spire) / spire, 0, None)
    cone = (rise > 0) & (art.y < top) & (abs(across) <= rise**1.35 * (radius + 2.6))
    art.fill(cone, roof[1])
    art.fill(cone & (across < -rise * radius * 0.3), roof[0])
    for y in range(top + 6, foot - 5, 9):
        art.fill(art.arch(x, y - 1, 0.6 + radius / 7, y + 2 + radius // 4), "Y")
    return top - spire


def castle(art, x, foot, stone, roof, scale=1.0):
    for index, (across, radius, height) in enumerate(CASTLE_TOWERS):
        if index == 3:
            wall = battlement(art, x - 27 * scale, foot - 13 * scale, 55 * scale, 13 * scale)
            bricks(art, wall, (stone[0], stone[1], mix(stone[1], stone[2], 0.6)), 4, 3)
            art.fill(edge(wall, 0, -1), stone[0])
        at = x + round(across * scale)
        tip = tower(art, at, foot, round(radius * scale), round(height * scale), stone, roof)
        if index < 3:
            art.fill(art.box(at, tip - 3, 1, 4), roof[1])
            art.fill(art.box(at + 1, tip - 3, 3, 1) | art.box(at + 1, tip - 2, 2, 1), "R")
    art.fill(art.arch(x, foot - 10 * scale, 4.4 * scale, foot), stone[2])
    gate = art.arch(x, foot - 10 * scale + 1, 4.4 * scale - 1, foot)
    art.ramp(gate, (foot - art.y) / (9 * scale), "Yyo")
    art.fill(gate & ((art.x - x) % 2 == 1) & (art.y < foot - 4 * scale), stone[2])


def bridge(art, left, right, deck, foot, span, stone):
    body = art.box(left, deck, right - left, foot - deck)
    piers = range(left, right + 1, span)
    for x in piers:
        body &= ~art.arch(x + span // 2, deck + 2 + span // 8, span * 0.38, foot)
    bricks(art, body, (stone[0], stone[1], mix(stone[1], stone[2], 0.6)), 4, 3)
    art.fill(edge(body, 1, 0) | edge(body, 0, 1), stone[2])
    art.fill(edge(body, -1, 0) | edge(body, 0, -1), stone[0])
    for x in piers:
        art.fill(art.box(x, deck - span // 6, 1, span // 6), stone[1])
        art.fill(art.box(x, deck - span // 6 - 1, 1, 1), "Y")


def skyline(art, foot, heights, tones, lit, seed):
    """A row of city blocks; `lit` is the share of windows with the light on."""
    random, left = Random(seed), -4
    light, middle, shade = tones
    while left < art.width:
        width, top = random.randrange(14, 29, 4), foot - random.randint(*heights)
        main = art.box(left, top, width, foot - top)
        block = main | rooftop(art, left, top, width, random)
        art.fill(block, middle)
        art.fill(block & ~shifted(block, -3, 0), shade)
        art.fill(edge(block, 0, -1) | edge(block, -1, 0), light)
        pane_width, floor = random.choice(((2, 5), (2, 4), (3, 4)))
        across, down = art.x - left - 2, art.y - top - 3
        panes = art.box(left + 2, top + 3, width - 6, foot - top - 3) & (across % 4 < pane_width) & (down % floor < 2)
        lamps = np.random.RandomState(left + 9).rand(64, 64)[down // floor % 64, across // 4 % 64]
        art.fill(panes, shade)
        art.fill(panes & (lamps < lit), mix(middle, "y", 0.45 + lit))
        art.fill(panes & (lamps < lit / 2), mix(middle, "Y", 0.55 + lit))
        left += width + random.randint(-2, 4)


def rooftop(art, left, top, width, random):
    middle = left + width // 2
    return random.choice((
        art.box(left + 3, top - 4, width - 6, 4) | art.box(middle - 2, top - 8, 5, 4) | art.box(middle, top - 16, 1, 8),
        art.box(left + 2, top - 3, 5, 3) | art.box(left + width - 4, top - 7, 1, 7),
        art.polygon((left, top), (middle, top - width // 2), (left + width - 1, top)),
        art.disc(middle - 0.5, top, width / 2 - 2) | art.box(middle, top - width // 2 - 3, 1, 6),
        art.box(left - 1, top - 1, width + 2, 2),
    ))


def flagstones(art, top, tones, vanishing):
    """A chequered floor from `top` down, drawn towards a point that many rows above it."""
    floor, depth = art.y >= top, np.maximum(art.y - top + vanishing, 1)
    rank = (vanishing * 14 / depth).astype(int)
    file = np.floor((art.x - art.width / 2 + 0.5) / depth * vanishing / 15).astype(int)
    art.fill(floor, tones[1])
    art.fill(floor & ((rank + file) % 2 == 0), tones[2])
    art.tint(floor & (rank != shifted(rank, 0, 1)), tones[0], 0.45)
    art.fade(floor, 1 - (art.y - top) / 10, "k", 0.35, 3)
