"""The three worlds as views, laid out from the middle and the ground so that they suit any size of picture."""
from kit import landscape, masonry
from kit.painting import edge, grown

NOON = ("3f8fdc", "4fa2e6", "64b4ee", "7cc6f2", "9bd8f5", "bfe9f7")
EVENING = ("1f2c66", "2a3f86", "3a58a2", "5a74b8", "8c88c4", "c898be", "f2ae9e", "ffd09a")
NIGHT = ("171233", "21184a", "2f1f5c", "45266a", "642c72", "8c3670", "b8486a")
WHITE_CLOUD, EVENING_CLOUD = ("ffffff", "dcecfa", "bcd8f2"), ("f4c4c0", "b898c4", "8c84c0")
NIGHT_CLOUD = ("7a5aa4", "573c88", "412c70")
DARK_STONE, DARK_ROOF = ("8c86b4", "5c5488", "3a3260"), ("d6485a", "8c1f3d")
PAVING = ("9a96bc", "6e6a94", "3f3860")


def mountains(art, ground):
    middle, size = art.width // 2, ground / 88
    landscape.sky(art, ground - 16 * size, NOON)
    for seed, (across, up, width) in enumerate(((-44, 56, 40), (48, 62, 34), (-92, 70, 36), (96, 46, 44))):
        landscape.cloud(art, middle + across * size, ground - up * size, width * size, WHITE_CLOUD, seed)
    for across, up in ((-100, 48), (100, 42), (-54, 54), (58, 56), (4, 70)):
        peak = int(middle + across * size), ground - up * size
        landscape.mountain(art, *peak, ground - 8, ("93a9d2", "6f84b8"), "bfe0f0", 0.95, ("ffffff", "bccbea"))
    landscape.hills(art, ground - 20 * size, 5, ("a4d8c0", "86c2b4"), 3, 0.7)
    landscape.pasture(art, ground - 15 * size, ("c0e8ac", "9ad49c", "86c498"), 8, 0.55)
    landscape.pasture(art, ground - 7 * size, ("c4ec94", "8cd07c", "70bc74"), 11, 0.3)
    for across, sunk, haze in ((52, 4, 0.35), (-54, 0, 0), (62, 0, 0), (-72, 5, 0.35), (-88, 0, 0), (84, 3, 0.2),
                               (-98, 4, 0.3), (99, 0, 0)):
        art.stamp("scenePine", middle + across * size, ground + sunk, haze=("86c2b4", haze))
    for across in (-78, 72):
        art.stamp("sceneBush", middle + across * size, ground + 1)
    landscape.meadow(art, ground)


def city(art, ground):
    middle, size = art.width // 2, ground / 88
    landscape.sky(art, ground - 22 * size, EVENING)
    landscape.stars(art, ground / 2)
    landscape.moon(art, middle + 46 * size, ground - 60 * size, 7 * size)
    for seed, (across, up, width) in enumerate(((-48, 54, 40), (84, 50, 44), (-96, 66, 30))):
        landscape.cloud(art, middle + across * size, ground - up * size, width * size, EVENING_CLOUD, seed)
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
    for seed, (across, up, width) in enumerate(((-56, 42, 44), (50, 56, 40), (98, 40, 36), (-100, 62, 30))):
        landscape.cloud(art, middle + across * size, ground - up * size, width * size, NIGHT_CLOUD, seed)
    landscape.hills(art, shore - 9 * size, 7, ("8c4484", "5c2c6c"), 5)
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
