"""The title picture: Pimo and the dragon face each other across the way to her castle."""
import numpy as np

from bake.grids import sprite
from kit import gilding, landscape, masonry
from kit.painting import Painting, edge, grown

WIDTH, HEIGHT = 376, 160
MIDDLE = WIDTH // 2
SHORE, GROUND = 93, 104
SKY = ("232a66", "33317d", "4f3a8f", "77449b", "a8509c", "d9629a", "f48288", "fca57c", "ffc97e")
HIGH_CLOUD, LOW_CLOUD = ("a85aa6", "80489c", "603e94"), ("ffd6a4", "f7928e", "d46c9a")
FAR_STONE, FAR_ROOF = ("a8629e", "6c4088", "4d3274"), ("8c3c78", "4a2660")
CRAG = ("a98bb0", "66568a", "483c6a", "2c2244")


def distance(art):
    landscape.sky(art, SHORE - 4, SKY)
    landscape.stars(art, 44, ((88, 22), (292, 16), (24, 30), (360, 40)))
    landscape.sun(art, MIDDLE, 80, 25, rays=0.07)
    landscape.clouds(art, HIGH_CLOUD, (52, 42, 84), (326, 34, 64))
    landscape.clouds(art, LOW_CLOUD, (118, 72, 70), (8, 66, 60), (262, 70, 76), (356, 62, 64))
    summits = (140, 73), (238, 75), (72, 52), (318, 46), (22, 60), (366, 58)
    landscape.mountains(art, summits, SHORE, ("a864a8", "774c9c"), ("ffe0d4", "c896c8"), "f09a98", 0.75)
    masonry.bridge(art, MIDDLE - 84, MIDDLE + 84, SHORE - 8, SHORE, 12, FAR_STONE)
    art.fill(art.disc(MIDDLE, SHORE, 30, 4.2), FAR_STONE[2])
    masonry.castle(art, MIDDLE, SHORE - 5, FAR_STONE, FAR_ROOF, 0.62)
    landscape.lake(art, SHORE, "6a5ab8", "fff2b8", MIDDLE)
    for x, y in ((146, 68), (156, 64), (222, 67)):
        art.stamp("sceneBird", x, y, haze=("77449b", 0.7))


def woods(art):
    for side in (-1, 1):
        for across in range(84, MIDDLE + 8, 5):
            bottom = GROUND + 3 - (across - 84) // 9 + across * 7 % 5
            art.fill(art.box(MIDDLE + side * across - 3, bottom - 2, 7, 20), "3c3a72")
            art.stamp("sceneSapling", MIDDLE + side * across, bottom, haze=("483f80", 0.8))
        for across, sunk, haze in ((136, 5, 0.55), (158, 2, 0.55), (181, 3, 0.55), (147, 1, 0.2), (171, 0, 0.2)):
            art.stamp("scenePine", MIDDLE + side * across, GROUND + sunk, haze=("33317d", haze))
        art.stamp("sceneBush", MIDDLE + side * 122, GROUND + 1, haze=("33317d", 0.15))


def rivals(art):
    landscape.crag(art, ((242, 106), (248, 100), (252, 96), (282, 95), (294, 99), (300, 106)), CRAG, 3)
    art.stamp("dragonRearing", 272, 98, mirror=True)
    landscape.crag(art, ((80, 106), (85, 99), (88, 97), (113, 97), (119, 101), (123, 106)), CRAG, 5)
    art.stamp("pimoAiming", 107, 99)


def foreground(art):
    landscape.meadow(art, GROUND)
    art.fade(art.y > GROUND + 6, (art.y - GROUND + 4) / 52, "241a38", 0.8, 6)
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


def titled(name, top, underlined):
    """`top` keeps the name clear of the balance bar."""
    art = Painting(WIDTH, HEIGHT)
    distance(art)
    woods(art)
    rivals(art)
    foreground(art)
    logotype = gilding.gilded(gilding.shape_of(sprite(name)), depth=2, rim="ffe9c8")
    left = MIDDLE - logotype.width // 2 + gilding.MARGIN
    if underlined:
        tail(art, left + 20, 218, top + 42)
    art.stamp(logotype, MIDDLE, logotype.height + top)
    art.stamp("sceneTwinkle", left + 4, top + 17)
    return art.picture()


def pictures():
    yield "mainBackgroundEn.png", titled("logotypeEn", 9, underlined=True)
    yield "mainBackgroundKr.png", titled("logotypeKr", 11, underlined=False)
