"""The maker's mark that opens the game: a dragon looking out of a cloud."""
from bake.grids import enlarged
from kit import gilding, landscape
from kit.nature import Outdoors, cloud_bank
from kit.painting import PIXEL, Painting, grown

MAKER = "NIMBREL"
NIGHT = ("3a3878", "302c68", "272256", "1f1a44", "181334", "120e26")


def background(width=240, height=160):
    art = Painting(width, height)
    art.ramp(art.all, art.distance(width / 2, height * 0.42) / (width * 0.55), NIGHT)
    landscape.stars(art, height, ((width // 2 - 58, 30), (width // 2 + 66, 52)))
    sea = Outdoors.within(art, seed=4)
    for level, tones in ((20, ("3a3470", "282252")), (6, ("4a4488", "322c64"))):
        cloud_bank(sea, level, tones)
    return art


def emblem(roaring):
    art = Painting(112, 64)
    medal = art.disc(55.5, 29, 27)
    art.fill(grown(medal), "k")
    art.ramp(medal, art.y / 56, "Yyo")
    art.fill(art.disc(55.5, 29, 25), "k")
    art.ramp(art.disc(55.5, 29, 24), art.y / 50, "wYyo" if roaring else "uUcC")
    art.stamp("dragonBust", 56, 53)
    landscape.clouds(art, ("w", "d0d5ea", "l"), (56, 61, 62))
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
