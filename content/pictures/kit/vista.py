"""A small landscape to stand behind menus."""
import math
from typing import NamedTuple

from PIL import Image

from bake.grids import enlarged, faded, recoloured

from .canvas import CELL, bare_icon, blank, ink, mix, tiled


class Sky(NamedTuple):
    zenith: str
    horizon: str
    rock: str
    cloud_opacity: int


NOON, AFTERNOON, DUSK, NIGHT = Sky(*"cCU", 255), Sky(*"mYp", 220), Sky(*"pop", 60), Sky(*"kUu", 25)
BANDS = 7
# Along the land, in cells; everything repeats after PERIOD.
PERIOD = 330
FAR_PEAKS = ((34, 27), (72, 30), (108, 26), (176, 31), (222, 25), (268, 29), (305, 24))
PEAKS = ((14, 26), (88, 22), (52, 38), (150, 18), (122, 33), (200, 24), (246, 30), (316, 35))
PINES = (3, 11, 30, 38, 64, 71, 79, 104, 113, 137, 146, 178, 187, 215, 240, 247, 281, 304, 312, 321)
CLOUDS = ((4, 0.3), (58, 0.08), (108, 0.42), (150, 0.12), (231, 0.05), (270, 0.33), (305, 0.16))


def along(places, w):
    return [(start + x, value) for start in range(0, w, PERIOD) for x, value in places]


def crag(step):
    """A wobble of about two cells either way that does not visibly repeat."""
    return math.sin(step * 0.9) * 0.7 + math.sin(step * 0.37 + 1) * 1.3


def banded_sky(w, h, sky):
    image = Image.new("RGBA", (w, h))
    for y in range(h):
        for x in range(w):
            band = min(BANDS - 1, (y + (x + y) % 2 * 2) * BANDS // h)
            image.putpixel((x, y), mix(sky.zenith, sky.horizon, band / (BANDS - 1)))
    return image


def draw_peak(land, x, height, sky, haze):
    """Lit from the left, capped with snow, and paler by steps towards its foot."""
    for depth in range(min(height, land.height)):
        rough = min(1, depth / 12)
        left, right = x - depth * 1.15 + crag(depth + x) * rough, x + depth * 1.25 + crag(depth - x) * rough
        ridge, mist = x + depth * 0.15 + crag(depth * 0.7 + x) * rough * 2, haze + depth * 4 // height * 0.05
        for column in range(max(0, round(left)), min(land.width, round(right) + 1)):
            lit = column <= ridge
            if depth < height * 0.3 + crag(column * 1.3) * height / 20:
                colour = mix("w", sky.horizon, haze / 2) if lit else mix("l", sky.horizon, haze)
            else:
                colour = mix(sky.rock, sky.horizon, mist + 0.16 * lit)
            land.putpixel((column, land.height - min(height, land.height) + depth), colour)


def draw_hills(land, height, colour):
    """Wooded: small spires stand along the skyline."""
    for x in range(land.width):
        swell = height * (0.75 + 0.2 * math.sin(x / 17 + height) + 0.1 * math.sin(x / 7))
        spire = (0, 2, 4, 2, 0)[x % 5] * (crag(x // 5 * 3 + height) > -0.6)
        land.paste(colour, (x, land.height - round(swell) - spire, x + 1, land.height))


def earth(w, h):
    """Turf over soil that darkens with depth."""
    turf, image = bare_icon("Turf", 1), blank(w, h)
    image.paste(ink("B"), (0, 0, w, h))
    image.paste(tiled(turf, w, turf.height))
    for y in range(turf.height, h):
        for x in range(w):
            is_pebble = (x // 2 * 7 + y * y * 3) % 37 == 0
            depth = min(3, (y - turf.height + (x + y) % 2) // 4) / 3
            image.putpixel((x, y), mix("n" if is_pebble else "B", "b", depth * 0.8))
    return image


def vista(width, height, sky=NOON, ground=40, relief=1.0):
    """`ground` is the turf's height in points; `relief` scales the mountains and hills."""
    w, h = width // CELL, height // CELL
    land = banded_sky(w, h - ground // CELL, sky)
    for x, share in along(CLOUDS, w):
        land.alpha_composite(faded(bare_icon("Cloud", 1), sky.cloud_opacity), (x, int(land.height * share)))
    for peaks, haze in ((FAR_PEAKS, 0.66), (PEAKS, 0.36)):
        for x, peak in along(peaks, w):
            draw_peak(land, x, int(peak * relief), sky, haze)
    draw_hills(land, 12 * relief, mix("G", sky.horizon, 0.6))
    draw_hills(land, 7 * relief, mix("G", sky.horizon, 0.38))
    pine = recoloured(bare_icon("Pine", 1), {ink(letter): mix(letter, sky.rock, 0.3) for letter in "hGgBb"})
    for x, sunk in along([(x, x % 4) for x in PINES], w):
        land.alpha_composite(pine, (x, land.height - pine.height + sunk))
    image = blank(w, h)
    image.paste(land)
    image.paste(earth(w, h - land.height), (0, land.height))
    return enlarged(image, CELL)
