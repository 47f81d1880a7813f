"""The castle's roof, the night that the view climbs into, and the morning of the credits."""
from kit import landscape, masonry, worlds
from kit.painting import Painting, edge, grown

# Both backdrops are stretched to the window's width and stand on its bottom edge.
WIDTH = 240
MIDDLE = WIDTH // 2
NIGHT = ("100c26", "171233", "1c1640", "21184a", "2f1f5c", "45266a", "642c72", "8c3670", "c4506c", "f08070")
DAWN = ("1c2460", "232f74", "2a3f86", "3a4c98", "505ca8", "7470b8", "a080bc", "c898be", "f2ae9e", "ffc49a", "ffdca4")


def battlements(art, floor):
    wall = masonry.battlement(art, -4, floor - 18, WIDTH + 8, 18, 8)
    art.fill(grown(wall), "K")
    masonry.bricks(art, wall, worlds.DARK_STONE, 8, 4)
    art.fill(edge(wall, 0, -1) | edge(wall, -1, 0), worlds.DARK_STONE[0])
    masonry.flagstones(art, floor, ("b3b8d1", "6e6a94", "5c5684"), 30)
    art.fade(art.y >= floor, art.distance(MIDDLE, floor + 14, 2.4) / 130 - 0.25, "1c1430", 0.7)
    for x in (48, WIDTH - 48):
        art.glow(x, floor - 25, 24, "ffb060", 0.4)
        art.stamp("sceneTorch", x, floor - 15)


def roof():
    art = Painting(WIDTH, 340)
    floor = art.height - 40
    art.ramp(art.all, (art.y / (floor - 14)) ** 2, NIGHT)
    art.fade(art.all, 1 - abs(art.y - 170 + art.x * 0.55) / 44 - art.chance(6) * 0.25, "8c78d0", 0.3, 3)
    landscape.stars(art, floor + 80, ((36, 30), (204, 22), (186, 96), (60, 128), (150, 168), (24, 206), (214, 200)))
    landscape.moon(art, MIDDLE, 54, 30)
    landscape.clouds(art, worlds.NIGHT_CLOUD, (70, 92, 76), (176, 80, 60), (204, 150, 64), (30, 176, 70))
    summits = (78, floor - 48), (170, floor - 52), (124, floor - 38)
    landscape.mountains(art, summits, floor, ("6c4088", "4d3274"), ("e8b4cc", "9c78b4"), "a8487c", 0.9)
    landscape.hills(art, floor - 20, 2, ("4d3274", "45266a"), ("4d3274", "3a2460"), 8, 6, cover=1)
    for x, radius, height in ((34, 6, 48), (12, 10, 72), (WIDTH - 34, 6, 54), (WIDTH - 12, 10, 80)):
        tip = masonry.tower(art, x, floor, radius, height, worlds.DARK_STONE, worlds.DARK_ROOF)
        art.stamp("sceneFlag", x + 4, tip + 3)
    battlements(art, floor)
    return art


def morning():
    """All that is bright keeps to the left and the bottom, because the white credits rise on the right."""
    art = Painting(WIDTH, 184)
    shore = art.height - 16
    art.ramp(art.all, 1 - art.distance(66, shore, 1.25) / 215, DAWN)
    landscape.stars(art, 90)
    landscape.sun(art, 66, shore - 12, 12)
    landscape.clouds(art, worlds.EVENING_CLOUD, (22, 62, 56), (112, 52, 40))
    summits = (104, shore - 15), (226, shore - 30), (150, shore - 20), (188, shore - 26)
    landscape.mountains(art, summits, shore, ("8478b8", "625c9c"), ("e0c0d8", "a094c4"), "b890bc", 0.7)
    stone, roofs = ("b094c0", "7c68a4", "5c4c8c"), ("c06890", "84447c")
    masonry.bridge(art, 0, 96, shore - 6, shore, 12, stone)
    masonry.tower(art, 97, shore, 3, 11, stone, roofs)
    masonry.castle(art, 24, shore, stone, roofs, 0.5)
    landscape.lake(art, shore, "5a74b8", "fff2b8", 66)
    shade = ("3a4c7c", "273460")
    landscape.hills(art, art.height - 1, 2, shade, shade, 12, 2)
    return art


def flight():
    """Pimo rides home on the dragon's back. The right side stays empty, for the credits rise there."""
    art = Painting(192, 128)
    art.stamp("dragonFlying", 60, 80)
    for x, y in ((10, 46), (92, 22)):
        art.stamp("sceneTwinkle", x, y)
    return art


def pictures():
    yield "endingBackground.png", roof().picture()
    yield "creditBackground.png", morning().picture()
    yield "creditImage.png", flight().picture()
