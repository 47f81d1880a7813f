"""Sky, land and water for the big illustrations. Tones are listed light to dark."""
from random import Random

import numpy as np

from kit import nature
from kit.nature import Outdoors
from kit.painting import edge, grown, mix, shifted, wobble


def sky(art, horizon, colours):
    art.ramp(art.all, art.y / horizon, colours)


def stars(art, lowest, twinkles=()):
    chance = art.chance(3) + art.y / lowest * 0.012
    art.tint(chance < 0.012, "w", 0.4)
    art.tint(chance < 0.004, "w", 0.9)
    for x, y in twinkles:
        art.stamp("sceneTwinkle", x, y)


def sun(art, x, y, radius, rays=0.1):
    spokes = np.sin(np.arctan2(art.y - y, art.x - x) * 13 + 1) > 0.2
    art.fade(spokes, 1 - art.distance(x, y) / (radius * 4.5), "ffe9b0", rays * 2, 3)
    art.glow(x, y, radius * 2.4, "ffe9a0", 0.8)
    art.fill(art.disc(x, y, radius), "fff2b8")
    art.fill(art.disc(x, y, radius - 2), "fffbe4")


def moon(art, x, y, radius):
    art.glow(x, y, radius * 2.4, "b9b4ee", 0.4)
    face = art.disc(x, y, radius)
    art.fill(face, "d8cfe4")
    art.fill(face & art.disc(x - radius / 7, y - radius / 7, radius), "fdf6dc")
    for across, down, size in ((-0.4, -0.3, 0.2), (0.3, 0.25, 0.26), (-0.25, 0.5, 0.12), (0.3, -0.5, 0.11)):
        crater = art.disc(x + across * radius, y + down * radius, size * radius)
        art.fill(crater, "e9dfd6")
        art.fill(edge(crater, -1, -1), "d8cfe4")


def clouds(art, tones, *places):
    """Each place is the middle of a cloud's base, and its width."""
    air = Outdoors.within(art, seed=7)
    for x, base, width in places:
        nature.cloud(air, x, art.height - base, width, tones)


def mountains(art, summits, foot, rock, snow, haze, slope=1.0):
    """The back ones first. They sink into the haze towards `foot`."""
    land = Outdoors.within(art, seed=3)
    for x, top in summits:
        height, summit = foot - top, art.height - top
        body = nature.peak(land, x, summit, slope, rock, snow, summit - height * 0.34)
        art.fade(body, (art.y - top) / height * 1.5 - 0.5, haze, 0.8)


def hills(art, level, swell, grass, firs, tallest, seed, cover=0.1):
    """A rolling ridge down to the bottom of the picture, with woods along its crest."""
    land = Outdoors.within(art, seed)
    crest = land.swell(art.height - level, swell, 34 * swell)
    nature.hill(land, crest, grass)
    nature.wood(land, crest, (max(2, tallest // 6), max(3, tallest // 3)), (tallest * 2 // 3, tallest), firs, cover)


def lake(art, shore, colour, glint, glint_x):
    """Mirrors what is already painted above the shore."""
    for y in range(shore, art.height):
        sway = round(np.sin(y * 1.9) * min(2, (y - shore) / 4))
        art.pixels[y] = np.roll(art.pixels[max(0, shore - 1 - (y - shore) * 2)], sway, axis=0)
    water = art.y >= shore
    art.tint(water, colour, 0.45)
    near_light = np.clip(1 - abs(art.x - glint_x) / (14 + abs(art.y - shore)), 0, 1)
    art.tint(water & (art.y % 2 == 0) & (art.chance(8, 5) < 0.05 + near_light * 0.8), glint, 0.7)
    art.tint(art.y == shore, glint, 0.5)


def rocks(art, mask, tones, seed, size=9):
    """Fills a shape with fitted boulders."""
    random = np.random.RandomState(seed)
    nearest, owner = np.full(mask.shape, np.inf), np.zeros(mask.shape, int)
    rows, columns = np.nonzero(mask)
    for y in range(rows.min(), rows.max() + size, size):
        for x in range(columns.min(), columns.max() + size, size * 3 // 2):
            distance = art.distance(*((x, y) + random.uniform(-0.5, 0.5, 2) * (size * 1.5, size)), 1.4)
            owner[distance < nearest] = random.randint(1, 1 << 20)
            nearest = np.minimum(nearest, distance)
    light, middle, shade, gap = tones
    crack = mask & ((owner != shifted(owner, -1, 0)) | (owner != shifted(owner, 0, -1)))
    art.fill(mask, middle)
    art.fill(mask & (owner % 3 == 0), mix(middle, shade, 0.45))
    art.fill(mask & (shifted(crack, -1, -1) | shifted(crack, 0, -2)), shade)
    art.fill(mask & shifted(crack, 0, 1) & (owner % 3 != 0), light)
    art.fill(crack, gap)


def turf(art, mask, level):
    """The grassy top of the ground, hanging over what is below."""
    depth = art.y - level
    fringe = 7 + wobble(art.x, 2, 5) * 2 + wobble(art.x, 9, 6) * 1.5
    art.tint(mask & (depth >= 0) & (depth < fringe + 3), "k", 0.45)
    for colour, reach in (("g", fringe + 1), ("G", fringe - 0.5), ("h", fringe * 0.6), ("H", fringe * 0.22)):
        art.fill(mask & (depth >= 0) & (depth < reach), colour)
    art.fill(mask & (depth == -1) & (art.chance(4) < 0.35), "H")


def meadow(art, level, seed=1):
    """Turf on stony earth, across the whole picture."""
    rocks(art, art.y >= level, ("a06a40", "B", "6f412e", "b"), seed)
    turf(art, art.all, level)
    random = Random(seed)
    for x in range(3, art.width, 9):
        plant = random.choice(("sceneTuft", "sceneTuft", "sceneFlower"))
        art.stamp(plant, x + random.randint(-3, 3), level + random.randint(0, 3), random.random() < 0.5)


def crag(art, corners, tones, seed):
    shape = art.polygon(*corners)
    rocks(art, shape, tones, seed, 7)
    art.fill(edge(shape, 0, -1) | edge(shape, -1, 0), tones[0])
    art.fill(grown(shape) & ~shape, tones[3])
    return shape
