"""Buttons, plates, ribbons and framed panels."""
import math
from typing import NamedTuple

from PIL import Image, ImageDraw, ImageOps

from bake.grids import enlarged

from .canvas import CELL, bare_icon, beside, blank, clipped, compose, icon, ink, mix, outlined, tiled
from .captions import GOLD, caption


class Ramp(NamedTuple):
    light: str
    face: str
    shade: str


ORANGE, RED, YELLOW, GREEN = Ramp(*"yoR"), Ramp(*"oRr"), Ramp(*"Yyo"), Ramp(*"HhG")
BLUE, SKY, PURPLE, WOOD = Ramp(*"cUu"), Ramp(*"CcU"), Ramp(*"mPp"), Ramp(*"NnB")
SLATE, STEEL = Ramp(*"DdK"), Ramp(*"lDd")
FRAME = 5 * CELL
LIFT = CELL
MENU_BUTTON = (264, 84)
# How far each row of a rounded corner is set in.
CORNERS = {0: (), 1: (1,), 2: (2, 1), 3: (3, 1, 1)}


def rounded(image, box, colour, corner):
    left, top, right, bottom = box
    for y in range(top, bottom):
        depth = min(y - top, bottom - 1 - y)
        inset = CORNERS[corner][depth] if depth < len(CORNERS[corner]) else 0
        image.paste(colour, (left + inset, y, right - inset, y + 1))


def slab(width, height, ramp, cell=CELL):
    """A raised, glossy button. Its face is centred LIFT above the picture's middle."""
    w, h = width // cell, height // cell
    image = blank(w, h)
    rounded(image, (0, 0, w, h), ink("k"), 3)
    rounded(image, (1, 1, w - 1, h - 1), ink(ramp.shade), 2)
    rounded(image, (1, 1, w - 1, h - 3), ink(ramp.light), 2)
    rounded(image, (1, 2, w - 1, h - 3), ink(ramp.face), 2)
    rounded(image, (2, 2, w - 2, (h - 2) // 2), mix(ramp.face, ramp.light, 0.3), 1)
    image.paste(ink("w"), (3, 1, min(7, w // 3), 2))
    image.putpixel((2, 2), ink("w"))
    return enlarged(image, cell)


def disc(diameter, ramp, cell=CELL):
    side = diameter // cell
    image = blank(side, side)
    draw, last = ImageDraw.Draw(image), side - 1
    draw.ellipse((0, 0, last, last), ink("k"))
    draw.ellipse((1, 1, last - 1, last - 1), ink(ramp.shade))
    draw.ellipse((1, 1, last - 1, last - 3), ink(ramp.light))
    draw.ellipse((2, 2, last - 1, last - 3), ink(ramp.face))
    draw.arc((2, 2, last - 2, last - 3), 205, 245, ink("w"))
    return enlarged(image, cell)


def well(width, height, colour=None, rim="d", cell=CELL):
    """A sunken field."""
    w, h = width // cell, height // cell
    image = blank(w, h)
    rounded(image, (0, 1, w, h), ink(rim), 2)
    rounded(image, (0, 0, w, h - 1), ink("k"), 2)
    rounded(image, (1, 1, w - 1, h - 1), colour or mix("k", "K", 0.4), 1)
    return enlarged(image, cell)


def card(width, height, ramp, colour, cell=CELL):
    """A flat field with a thin coloured edge."""
    w, h = width // cell, height // cell
    image = blank(w, h)
    rounded(image, (0, 0, w, h), ink("k"), 3)
    rounded(image, (1, 1, w - 1, h - 1), ink(ramp.shade), 2)
    rounded(image, (1, 1, w - 1, h - 2), ink(ramp.face), 2)
    image.paste(ink(ramp.light), (3, 1, w - 3, 2))
    rounded(image, (2, 2, w - 2, h - 3), colour, 1)
    return enlarged(image, cell)


def riveted(picture, inset):
    x, y = picture.width // 2 - inset, picture.height // 2 - inset
    return compose(picture, *((bare_icon("Rivet", 2), dx, dy + LIFT) for dx in (-x, x) for dy in (-y + LIFT, y - LIFT)))


def button(size, ramp, *contents):
    return compose(slab(*size, ramp), (beside(*contents), 0, LIFT))


def menu_button(ramp, icon_name, words):
    return compose(slab(*MENU_BUTTON, ramp), (icon(icon_name, 3), -92, LIFT), (caption(words), 26, LIFT - 1))


def cloth(width, height, dark="K", light="d"):
    """The quilted lining of a panel."""
    tile = Image.new("RGBA", (12, 12), ink(dark))
    for step in range(12):
        for x in (step, (12 - step) % 12):
            tile.putpixel((x, step), mix(dark, light, 0.22))
    for place in ((0, 0), (6, 6)):
        tile.putpixel(place, mix(dark, light, 0.6))
    return tiled(enlarged(tile, CELL), width, height)


def timber_frame(width, height):
    w, h = width // CELL, height // CELL
    image = blank(w, h)
    rounded(image, (0, 0, w, h), ink("k"), 2)
    draw = ImageDraw.Draw(image)
    for inset, (lit, shaded) in enumerate(("NB", "nn", "Bn", "kk"), 1):
        draw.rectangle((inset, inset, w - 1 - inset, h - 1 - inset), outline=ink(shaded))
        draw.line((inset, h - 2 - inset, inset, inset, w - 2 - inset, inset), ink(lit))
    for x in range(12, w - 14, 13):
        draw.line((x, 2, x + 1 + x % 4, 2), ink("B"))
        draw.line((w - x, h - 3, w - x - 1 - x % 3, h - 3), ink("B"))
    for y in range(12, h - 14, 13):
        draw.line((2, y, 2, y + 1 + y % 4), ink("B"))
        draw.line((w - 3, h - y, w - 3, h - y - 1 - y % 3), ink("B"))
    image.paste((0, 0, 0, 0), (5, 5, w - 5, h - 5))
    image.paste(ink("k", 90), (5, 5, w - 5, 7))
    corner = icon("Corner", 1)
    for _ in range(2):
        for _ in range(2):
            image.alpha_composite(corner)
            image = ImageOps.mirror(image)
        image = ImageOps.flip(image)
    return enlarged(image, CELL)


def panel(width, height, lining=None):
    """A timber frame with brass corners; `lining` is FRAME smaller on every side."""
    lining = lining or cloth(width - 2 * FRAME, height - 2 * FRAME)
    return compose(blank(width, height), (lining, 0, 0), (timber_frame(width, height), 0, 0))


def ribbon(width, ramp=RED, height=76):
    """A banner with folded, notched tails. Its band is centred on the picture."""
    w, band, sag, tail = width // CELL - 2, height // CELL - 2, 3, 8
    half = blank(w // 2, band + 2 * sag)
    draw, bottom = ImageDraw.Draw(half), half.height - 1
    notch = (4, (2 * sag + bottom) // 2)
    draw.polygon([(0, 2 * sag), (tail + 4, 2 * sag), (tail + 4, bottom), (0, bottom), notch], ink(ramp.shade))
    draw.polygon([(tail, sag + band), (tail + 4, sag + band), (tail + 4, bottom)], mix(ramp.shade, "k", 0.6))
    draw.rectangle((tail - 1, sag, half.width, sag + band), ink("k"))
    draw.rectangle((tail, sag, half.width, sag + band - 1), ink(ramp.face))
    for y, letter in ((sag, ramp.light), (sag + band - 1, ramp.shade)):
        draw.line((tail, y, half.width, y), ink(letter))
    draw.point([(x, sag + band - 3) for x in range(tail + 2, half.width, 2)], mix(ramp.face, ramp.shade, 0.6))
    return enlarged(outlined(beside(half, ImageOps.mirror(half), gap=0)), CELL)


def banner(width, words, ramp=RED, size=5):
    return compose(ribbon(width, ramp), (caption(words, size, GOLD), 0, 0))


def rays(diameter, letter="Y", strength=150, count=12):
    """Beams of light that fade outwards in steps."""
    side = diameter // CELL
    image = blank(side, side)
    for y in range(side):
        for x in range(side):
            dx, dy = x + 0.5 - side / 2, y + 0.5 - side / 2
            left = math.ceil(max(0, 1 - math.hypot(dx, dy) / (side / 2)) * 5) / 5
            in_beam = math.cos(math.atan2(dy, dx) * count) > 0
            image.putpixel((x, y), ink(letter, min(255, round(strength * (left if in_beam else left**3)))))
    return enlarged(image, CELL)


def showcase(width, height, ramp):
    """A sunken field lit from its middle, to show one thing off."""
    field = well(width, height, ink(ramp.shade))
    glow = compose(blank(width - 2 * CELL, height - 2 * CELL), (rays(max(width, height) * 5 // 4, ramp.light), 0, 0))
    return compose(field, (clipped(compose(blank(width, height), (glow, 0, 0)), field), 0, 0))


def sparkles(*places):
    return [(bare_icon("Sparkle", scale), x, y) for x, y, scale in places]
