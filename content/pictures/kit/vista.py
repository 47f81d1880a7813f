"""A small landscape to stand behind menus."""
from typing import NamedTuple

from PIL import Image, ImageDraw

from bake.grids import enlarged, faded, recoloured

from .canvas import CELL, bare_icon, blank, ink, mix, tiled


class Sky(NamedTuple):
    zenith: str
    horizon: str
    rock: str
    cloud_opacity: int


NOON, AFTERNOON, DUSK, NIGHT = Sky(*"cCU", 255), Sky(*"cYP", 220), Sky(*"pop", 60), Sky(*"kUu", 25)
BANDS = 7
# Along the land, as (x, height) in cells; they repeat every PERIOD.
PEAKS = ((14, 26), (52, 38), (88, 22), (122, 33), (150, 18))
PINES = ((3, 0), (11, 3), (30, 2), (38, -1), (64, 3), (71, 0), (79, 4), (104, 1), (113, 3), (137, 0), (146, 3))
CLOUDS = ((4, 0.3), (58, 0.08), (108, 0.42))
PERIOD = 160


def banded_sky(w, h, sky):
    image = Image.new("RGBA", (w, h))
    for y in range(h):
        for x in range(w):
            band = min(BANDS - 1, (y + (x + y) % 2 * 2) * BANDS // h)
            image.putpixel((x, y), mix(sky.zenith, sky.horizon, band / (BANDS - 1)))
    return image


def repeated(places, w):
    return [(start + x, value) for start in range(0, w, PERIOD) for x, value in places]


def draw_peak(draw, x, foot, height, sky):
    top, snow = foot - height, height // 4
    ridge = [(x, top), (x + 2, top + snow), (x - 1, top + 2 * snow), (x + 5, foot)]
    draw.polygon([(x - height * 5 // 4, foot), *ridge], mix(sky.rock, sky.horizon, 0.6))
    draw.polygon([(x + height * 5 // 4, foot), *ridge], mix(sky.rock, sky.horizon, 0.4))
    for side, share in ((-1, 0.25), (1, 0.7)):
        edge = [(x + side * snow * 5 // 4, top + snow), (x + side * snow // 2, top + snow - 1)]
        draw.polygon([(x, top), *edge, (x + side * 2, top + snow + 2), (x, top + snow)], mix("w", sky.horizon, share))


def vista(width, height, sky=NOON, ground=40, relief=1.0):
    """`ground` is the turf's height in points; `relief` scales the mountains."""
    w, h = width // CELL, height // CELL
    foot, image = h - ground // CELL, blank(w, h)
    image.paste(banded_sky(w, foot, sky))
    for x, share in repeated(CLOUDS, w):
        image.alpha_composite(faded(bare_icon("Cloud", 1), sky.cloud_opacity), (x, int(foot * share)))
    for x, peak in repeated(PEAKS, w):
        draw_peak(ImageDraw.Draw(image), x, foot, int(peak * relief), sky)
    pine = recoloured(bare_icon("Pine", 1), {ink(letter): mix(letter, sky.rock, 0.35) for letter in "hGgBb"})
    for x, sunk in repeated(PINES, w):
        image.alpha_composite(pine, (x, foot - pine.height + sunk + 1))
    turf = bare_icon("Turf", 1)
    image.paste(tiled(turf.crop((0, 6, *turf.size)), w, h - foot), (0, foot + 2))
    image.paste(tiled(turf, w, turf.height), (0, foot))
    return enlarged(image, CELL)
