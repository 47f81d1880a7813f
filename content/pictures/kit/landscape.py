"""Sky, land and water for the big illustrations. Tones are listed light to dark."""
from random import Random

import numpy as np

from kit.painting import edge, grown, mix, shifted, wobble

# Across, up and radius of a cloud's puffs as shares of its size, the back ones first.
PUFFS = (
    (-0.06, 0.55, 0.46), (0.14, 0.42, 0.38), (-0.24, 0.26, 0.36), (0.3, 0.16, 0.3),
    (-0.4, 0.05, 0.24), (0.44, 0.02, 0.19), (0.08, 0.08, 0.34), (-0.12, 0.02, 0.28),
)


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


def cloud(art, x, base, width, tones, seed=0, height=None):
    """A heap of puffs on a flat base."""
    random, height = Random(seed), height or width / 3.6
    light, middle, shade = tones
    lean = random.choice((-1, 1))
    for across, lift, bulk in PUFFS:
        radius = height * bulk * random.uniform(0.88, 1.12)
        at = np.array((x + lean * across * width, base - height * lift))
        squash = max(1.1, width / height / 3.2)
        puff = art.disc(*at, radius * squash, squash) & (art.y < base)
        art.fill(puff, middle)
        art.fill(puff & art.disc(*at - radius * np.array((0.2, 0.36)), radius * squash * 0.92, squash), light)
        art.fill(puff & (art.y >= base - height * 0.14 + np.sin(art.x / 3) * 0.9), shade)
    art.fill(art.box(x - width * 0.58, base - 1, width * 1.16, 1), shade)


def mountain(art, x, top, foot, tones, haze, slope=1.15, snow=None):
    depth, across = art.y - top, art.x - x
    rough = wobble(art.x, 7, x) * 2.6 + wobble(art.x, 2.5, x + 1) * 0.8
    body = (depth >= abs(across) / slope + rough * np.clip(abs(across) / 9, 0, 1)) & (art.y < foot)
    spine = wobble(art.y, 5, x + 2) * np.clip(depth / 4, 0, 5) + depth * 0.12
    ribs = wobble((across + wobble(art.y, 3, x + 3) * 1.6) / (abs(depth) + 9) * 60 + 200, 4.5, x + 4)
    shaded = np.where(across > spine, ribs < 0.62, ribs > 0.42)
    art.fill(body, tones[0])
    art.fill(body & shaded, tones[1])
    if snow:
        cap = body & (depth < (foot - top) * 0.3 + ribs * 5 + wobble(art.x, 2, x + 5) * 2)
        art.fill(cap, snow[0])
        art.fill(cap & shaded, snow[1])
    art.fade(body, depth / (foot - top) * 1.5 - 0.5, haze, 0.8)


def hills(art, level, swell, tones, seed, trees=0.0):
    """A rolling ridge down to the bottom of the picture, wooded along its crest."""
    crest = level + swell * (np.sin(art.x / 31 + seed) * 0.6 + np.sin(art.x / 13.7 + seed * 2) * 0.25)
    land, random = art.y >= crest, Random(seed)
    for x in range(0, art.width, 3):
        if wobble(x, 17, seed) / 2 + 0.5 < trees:
            depth = art.y - crest[0, x] + random.uniform(4, 10)
            land |= (depth >= 0) & (abs(art.x - x) <= depth * 0.3 + (art.y % 3 == 0) * (depth > 2) * 0.8) & (depth < 13)
    art.fill(land, tones[1])
    art.fill(edge(land, -1, 0) & (art.x > 0) | edge(land, 0, -1), tones[0])
    return land


def pasture(art, level, tones, seed, haze):
    """A grassy hill with copses on it."""
    land = hills(art, level, 7, tones, seed)
    art.fill(land & ~shifted(land, 9, 3) & shifted(land, 0, 1) & (art.x > 9), mix(tones[0], tones[1], 0.5))
    art.fill(land & shifted(land, -14, 7) & (art.chance(seed, 4) < 0.22), tones[2])
    crest, random = land.argmax(axis=0), Random(seed)
    for x in range(0, art.width, 4):
        if wobble(x, 14, seed) > 0.15:
            art.stamp("sceneSapling", x, crest[x] + random.randint(1, 7), haze=("86c2b4", haze))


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
