"""The maker's mark that opens the game: a dragon looking out of a cloud."""
from bake.grids import enlarged
from kit import gilding, landscape
from kit.painting import PIXEL, Painting, grown

MAKER = "NIMBREL"
NIGHT = ("33294a", "2b2340", "241d35", "1e182b", "1b1a19")


def background(width=240, height=160):
    art = Painting(width, height)
    art.ramp(art.all, art.distance(width / 2, height * 0.42) / (width * 0.55), NIGHT)
    return art


def emblem(roaring):
    art = Painting(112, 64)
    medal = art.disc(55.5, 29, 27)
    art.fill(grown(medal), "k")
    art.ramp(medal, art.y / 56, "Yyo")
    art.fill(art.disc(55.5, 29, 25), "k")
    art.ramp(art.disc(55.5, 29, 24), art.y / 50, "wYyo" if roaring else "uUcC")
    art.stamp("dragonBust", 56, 53)
    landscape.clouds(art, ("w", "d0d5ea", "l"), (40, 60, 36), (74, 60, 34), (56, 62, 46))
    if roaring:
        art.stamp("dragonFlame", 83, 34)
    return art.picture(1)


def name():
    return gilding.gilded(gilding.headline(MAKER), gilding.ICE, 2)


def pictures():
    yield "logoBackground.png", background().picture()
    yield "logo.png", enlarged(name(), PIXEL)
    yield "logoDragon1.png", enlarged(emblem(roaring=False), PIXEL)
    yield "logoDragon2.png", enlarged(emblem(roaring=True), PIXEL)
    splash = background(376, 160)
    splash.stamp(emblem(roaring=True), 188, 85)
    splash.stamp(name(), 188, 114)
    yield "kakaoSplash.png", splash.picture()
