"""The three worlds as views, laid out from the middle and the ground so that they suit any size of picture."""
from typing import NamedTuple

from kit import landscape, masonry
from kit.painting import PIXEL, Painting, edge, grown, mix

EVENING = ("1f2c66", "2a3f86", "3a58a2", "5a74b8", "8c88c4", "c898be", "f2ae9e", "ffd09a")
NIGHT = ("171233", "21184a", "2f1f5c", "45266a", "642c72", "8c3670", "b8486a")
WHITE_CLOUD, EVENING_CLOUD = ("ffffff", "dcecfa", "bcd8f2"), ("f4c4c0", "b898c4", "8c84c0")
NIGHT_CLOUD = ("7a5aa4", "573c88", "412c70")
DARK_STONE, DARK_ROOF = ("8c86b4", "5c5488", "3a3260"), ("d6485a", "8c1f3d")
PAVING = ("9a96bc", "6e6a94", "3f3860")
# Across from the middle, and up from the ground, in a view whose ground lies 88 down. Wider views repeat them.
SUMMITS = ((-108, 46), (104, 42), (-62, 52), (60, 56), (-14, 66))
CLOUDS = ((-56, 58, 40), (44, 64, 34), (-104, 70, 36), (96, 52, 40))
REPEAT = 250


class Hour(NamedTuple):
    sky: tuple
    cloud: tuple
    # What the light of this hour turns the land towards, and how far.
    light: str
    strength: float

    def lit(self, *tones):
        return [mix(tone, self.light, self.strength) for tone in tones]


NOON = Hour(("3f8fdc", "4fa2e6", "64b4ee", "7cc6f2", "9bd8f5", "bfe9f7"), WHITE_CLOUD, "w", 0)
AFTERNOON = Hour(EVENING[3:], ("fff0dc", "f8ccbc", "e0a8b4"), "f2ae9e", 0.25)
DUSK = Hour(("45266a", "7a3678", "b8486a", "e8705c", "f8a060"), ("f09a80", "c45c74", "94447c"), "4a2258", 0.62)
MIDNIGHT = Hour(("171233", "1c1c4c", "202c68", "284488"), NIGHT_CLOUD, "171a48", 0.66)


def spread(art, size, places):
    """`places` at that size, as far as the picture reaches: x from its left, and the other measures."""
    repeats = int(art.width / size / REPEAT / 2 + 1)
    spots = ((art.width // 2 + (across + turn * REPEAT) * size, *(measure * size for measure in measures))
             for across, *measures in places for turn in range(-repeats, repeats + 1))
    return [spot for spot in spots if -50 * size < spot[0] < art.width + 50 * size]


def clouds(art, ground, tones, places):
    landscape.clouds(art, tones, *((x, ground - up, width) for x, up, width in spread(art, ground / 88, places)))


def mountains(art, ground, hour=NOON, relief=1.0):
    size, haze = ground / 88 * relief, hour.sky[-1]
    landscape.sky(art, ground - 16 * size, hour.sky)
    if hour is MIDNIGHT:
        landscape.stars(art, ground * 2)
    else:
        clouds(art, ground, hour.cloud, CLOUDS)
    summits = [(x, ground - up) for x, up in spread(art, size, SUMMITS)]
    landscape.mountains(art, summits, ground - 8 * size, hour.lit("9db4dc", "7488bc"), hour.lit("w", "bccbea"), haze)
    ridges = ((21, 8, ("b4dcd0", "9cccc4"), ("94c4c4", "80b4bc")), (14, 12, ("b8e4ac", "98d0a0"), ("78b8a0", "5ca094")),
              (5, 17, ("bce890", "88cc7c"), ("58a878", "3c8868")))
    for seed, (up, tallest, grass, firs) in enumerate(ridges):
        landscape.hills(art, ground - up * size, 4 * size, hour.lit(*grass), hour.lit(*firs),
                        max(5, int(tallest * size**0.6)), seed + 11, 0.2 - seed * 0.25)
    if size > 0.7:
        for x, sunk in spread(art, size, ((-56, 0), (62, 0), (-88, 1), (84, 3), (99, 0))):
            art.stamp("scenePine", x, ground + sunk, haze=(hour.light, hour.strength))
        for (x,) in spread(art, size, ((-76,), (72,))):
            art.stamp("sceneBush", x, ground + 1, haze=(hour.light, hour.strength))
    landscape.meadow(art, ground)
    art.tint(art.y >= ground - 1, hour.light, hour.strength * 0.7)


def meadow_view(width, height, ground, hour=NOON, relief=1.0):
    """To stand behind a menu. The first three measures are in points, `ground` from the bottom."""
    art = Painting(width // PIXEL, height // PIXEL)
    mountains(art, (height - ground) // PIXEL, hour, relief)
    art.fade(art.all, (art.y - (height - ground) // PIXEL - 4) / 36, "1c1430", 0.85, 6)
    return art


def city(art, ground):
    middle, size = art.width // 2, ground / 88
    landscape.sky(art, ground - 22 * size, EVENING)
    landscape.stars(art, ground / 2)
    landscape.moon(art, middle + 46 * size, ground - 60 * size, 7 * size)
    clouds(art, ground, EVENING_CLOUD, ((-48, 54, 40), (84, 50, 44), (-96, 66, 30)))
    rows = (((32, 56), ("b49cc8", "9488bc", "8880b6"), 0.0), ((22, 44), ("8480bc", "5e62a2", "4e5494"), 0.16),
            ((8, 26), ("5a64a4", "39437e", "2b3368"), 0.34))
    for seed, (heights, tones, lit) in enumerate(rows):
        masonry.skyline(art, ground, [int(height * size) for height in heights], tones, lit, seed + 4)
    for across in (-54, 92):
        art.stamp("sceneWaterTank", middle + across * size, ground + 1)
    masonry.bricks(art, art.y >= ground, ("c8705c", "a04a4a", "5c2a3c"), 8, 4)
    coping(art, ground)


def castle(art, ground):
    middle, size = art.width // 2, ground / 88
    shore = int(ground - 9 * size)
    landscape.sky(art, shore, NIGHT)
    landscape.stars(art, ground * 0.8)
    landscape.moon(art, middle - 44 * size, ground - 58 * size, 11 * size)
    clouds(art, ground, NIGHT_CLOUD, ((-56, 42, 44), (50, 56, 40), (98, 40, 36), (-100, 62, 30)))
    landscape.hills(art, shore - 9 * size, 4, ("8c4484", "5c2c6c"), ("6c3474", "542864"), 9, 5)
    masonry.bridge(art, -6, art.width + 20, int(shore - 12 * size), shore, int(15 * size), DARK_STONE)
    masonry.castle(art, middle + int(14 * size), shore - 2, DARK_STONE, DARK_ROOF, size * 1.15)
    art.fill(art.disc(middle + 14 * size, shore + 1, 44 * size, 11 * size), DARK_STONE[2])
    landscape.lake(art, shore, "2f1f5c", "d8cfe4", middle - 44 * size)
    masonry.bricks(art, art.y >= ground, PAVING)
    coping(art, ground)


def coping(art, level):
    slab = art.box(0, level, art.width, 4)
    art.tint(art.box(0, level, art.width, 7), "k", 0.4)
    art.fill(grown(slab), "k")
    art.fill(slab, "l")
    art.fill(edge(slab, 0, 1) | slab & (art.x % 16 == 0), "D")
    art.fill(edge(slab, 0, -1), "w")
