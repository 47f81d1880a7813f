"""The title picture: from a cliff by the lake, Pimo takes aim as the dragon swoops out over her castle.

The sky between the two is left calm for the prompt, and the meadow below them for the wolf and the rabbit.
"""
from copy import deepcopy

import numpy as np

from bake.grids import sprite
from kit import gilding, landscape, masonry
from kit.painting import Painting, edge, grown

# Finer than the other paintings, to leave air between the name and the two rivals.
SCALE, SIZE = 3, (1512, 640)
WIDTH, HEIGHT = 504, 214
MIDDLE = WIDTH // 2
SHORE, GROUND = 119, 139
SKY = ("232a66", "33317d", "4f3a8f", "77449b", "a8509c", "d9629a", "f48288", "fca57c", "ffc97e")
HIGH_CLOUD, LOW_CLOUD = ("a85aa6", "80489c", "603e94"), ("ffd6a4", "f7928e", "d46c9a")
FAR_STONE, FAR_ROOF = ("a8629e", "6c4088", "4d3274"), ("8c3c78", "4a2660")
CRAG = ("a98bb0", "66568a", "483c6a", "2c2244")


def distance(art):
    landscape.sky(art, SHORE - 4, SKY)
    landscape.stars(art, 60, ((128, 34), (398, 38), (36, 30), (478, 44)))
    landscape.sun(art, MIDDLE, 95, 35, rays=0.07)
    landscape.clouds(art, HIGH_CLOUD, (84, 58, 84), (450, 54, 70))
    landscape.clouds(art, LOW_CLOUD, (194, 96, 46), (20, 88, 64), (312, 106, 44), (440, 92, 70))
    summits = (186, 98), (326, 100), (96, 74), (404, 84), (30, 82), (474, 70)
    landscape.mountains(art, summits, SHORE, ("a864a8", "774c9c"), ("ffe0d4", "c896c8"), "f09a98", 0.75)
    masonry.bridge(art, MIDDLE - 108, MIDDLE + 204, SHORE - 8, SHORE, 12, FAR_STONE)
    isle = ((-30, SHORE), (-24, 108), (-21, 91), (21, 91), (25, 110), (31, SHORE))
    landscape.crag(art, [(MIDDLE + across, y) for across, y in isle], (*FAR_STONE, FAR_ROOF[1]), 2)
    masonry.castle(art, MIDDLE, 91, FAR_STONE, FAR_ROOF, 0.5)
    landscape.lake(art, SHORE, "6a5ab8", "fff2b8", MIDDLE)
    for x, y in ((204, 76), (213, 72)):
        art.stamp("sceneBird", x, y, haze=("77449b", 0.7))


def woods(art):
    for side in (-1, 1):
        for across in range(128, MIDDLE + 8, 5):
            bottom = GROUND + 3 - (across - 128) // 8 + across * 7 % 5
            art.fill(art.box(MIDDLE + side * across - 3, bottom - 2, 7, 24), "3c3a72")
            art.stamp("sceneSapling", MIDDLE + side * across, bottom, haze=("483f80", 0.8))
        for across, sunk, haze in ((176, 5, 0.55), (204, 2, 0.55), (238, 3, 0.55), (190, 1, 0.2), (222, 0, 0.2),
                                   (156, 1, 0.3)):
            art.stamp("scenePine", MIDDLE + side * across, GROUND + sunk, haze=("33317d", haze))
        art.stamp("sceneBush", MIDDLE + side * 168, GROUND + 1, haze=("33317d", 0.15))


def rivals(art):
    ledge = 109
    outline = (104, GROUND), (113, 126), (117, ledge), (172, ledge), (169, 117), (158, 125), (161, 132), (170, GROUND)
    cliff = landscape.crag(art, outline, CRAG, 5)
    landscape.turf(art, grown(cliff) & (art.y < ledge + 9), ledge)
    art.stamp("pimoAiming", 151, ledge + 2)
    art.stamp("dragonSwooping", 343, 105, mirror=True)


def foreground(art):
    landscape.meadow(art, GROUND)
    art.fade(art.y > GROUND + 6, (art.y - GROUND + 4) / 64, "1c1430", 0.9, 7)
    art.tint(art.y >= GROUND - 1, "4f3a8f", 0.12)


def tail(art, left, right, level):
    """The dragon's tail that underlines the name."""
    along = (art.x - left) / (right - left)
    line = level + np.sin(along * 2 * np.pi) * 1.6
    body = (along >= 0) & (along <= 1) & (abs(art.y - line) < 3 - along * 1.5)
    spines = (along > 0.05) & (along < 0.95) & (art.y > line) & (art.y - line < 6.5 - along * 2 - art.x % 7 * 0.9)
    art.fill(grown(body | spines), "k")
    art.fill(spines, "P")
    art.fill(body, "R")
    art.fill(edge(body, 0, 1), "r")
    art.fill(edge(body, 0, -1), "o")
    art.stamp("logotypeTailTip", right + 7, level + 6)


def titled(scene, name, top, underlined):
    """`top` keeps the name clear of the balance bar."""
    art = deepcopy(scene)
    logotype = gilding.gilded(gilding.shape_of(sprite(name)), depth=2, rim="ffe9c8")
    left = MIDDLE - logotype.width // 2 + gilding.MARGIN
    if underlined:
        tail(art, left + 20, 282, top + 42)
    art.stamp(logotype, MIDDLE, logotype.height + top)
    art.stamp("sceneTwinkle", left + 4, top + 17)
    return art.picture(SCALE).crop((0, 0, *SIZE))


def pictures():
    scene = Painting(WIDTH, HEIGHT)
    for paint in (distance, woods, rivals, foreground):
        paint(scene)
    yield "mainBackgroundEn.png", titled(scene, "logotypeEn", 12, underlined=True)
    yield "mainBackgroundKr.png", titled(scene, "logotypeKr", 16, underlined=False)
