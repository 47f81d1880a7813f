"""Putting pictures together. Sizes are in screen points; places are from the centre, y up, as the screens give them."""
from PIL import Image, ImageChops, ImageFilter, ImageOps

from bake import grids, palette

CELL = 4
FULL_SCREEN = (1496, 720)


def ink(letter, alpha=255):
    return (*palette.colours()[letter][:3], alpha)


def mix(first, second, share):
    """The colour that lies `share` of the way from one palette letter to another."""
    return tuple(round(a + (b - a) * share) for a, b in zip(ink(first), ink(second)))


def blank(width, height):
    return Image.new("RGBA", (width, height))


def compose(base, *pieces):
    """`base` with each (picture, x, y) laid over it in turn."""
    result = base.copy()
    for picture, x, y in pieces:
        layer = blank(*base.size)
        layer.paste(picture, ((base.width - picture.width) // 2 + x, (base.height - picture.height) // 2 - y))
        result.alpha_composite(layer)
    return result


def beside(*pictures, gap=2 * CELL):
    width = sum(picture.width + gap for picture in pictures) - gap
    result, x = blank(width, max(picture.height for picture in pictures)), 0
    for picture in pictures:
        result.paste(picture, (x, (result.height - picture.height) // 2))
        x += picture.width + gap
    return result


def tiled(tile, width, height):
    result = blank(width, height)
    for y in range(0, height, tile.height):
        for x in range(0, width, tile.width):
            result.paste(tile, (x, y))
    return result


def clipped(picture, shape):
    """`picture`, kept only where `shape` is not clear."""
    result = picture.copy()
    result.putalpha(ImageChops.multiply(picture.getchannel("A"), shape.getchannel("A")))
    return result


def outlined(picture, corners=False):
    """One pixel larger all round, with a dark line about what is drawn."""
    picture = ImageOps.expand(picture, 1)
    alpha = picture.getchannel("A")
    spread = alpha.filter(ImageFilter.MaxFilter(3)) if corners else alpha
    for step in ((1, 0), (-1, 0), (0, 1), (0, -1)):
        spread = ImageChops.lighter(spread, ImageChops.offset(alpha, *step))
    result = blank(*picture.size)
    result.paste(ink("k"), mask=spread)
    result.alpha_composite(picture)
    return result


def swapped(picture, old, new):
    return grids.recoloured(picture, {ink(a): ink(b) for a, b in zip(old, new)})


def greyed(picture):
    result = ImageOps.colorize(picture.convert("L"), ink("k"), ink("l"), ink("d"), 20, 255, 150).convert("RGBA")
    result.putalpha(picture.getchannel("A"))
    return result


def bare_icon(name, scale=CELL):
    return grids.enlarged(grids.sprite(f"icon{name}"), scale)


def icon(name, scale=CELL):
    """A grid of content/sprites/icons, outlined."""
    return grids.enlarged(outlined(bare_icon(name, 1)), scale)


def star(scale=CELL):
    """Outlined twice, because it is mostly shown much reduced."""
    return grids.enlarged(compose(blank(32, 32), (outlined(icon("Star", 1)), 0, 0)), scale)
