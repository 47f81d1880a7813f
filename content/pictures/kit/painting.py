"""A coarse-pixel painting for the big illustrations. Shapes are boolean masks; y points down."""
import numpy as np
from PIL import Image, ImageColor, ImageDraw

from bake import palette
from bake.grids import enlarged, sprite

PIXEL = 4
SEAM = 0.36  # the share of each band of a ramp that is dithered into the next


def rgb(colour):
    """A palette letter, six hex digits with or without a "#", or channels."""
    if not isinstance(colour, str):
        return np.array(colour[:3], float)
    return rgb(palette.colours()[colour] if len(colour) == 1 else ImageColor.getrgb("#" + colour.lstrip("#")))


def mix(first, second, share):
    return rgb(first) * (1 - share) + rgb(second) * share


def shifted(mask, right, down):
    margin = max(abs(right), abs(down))
    height, width = mask.shape
    return np.pad(mask, margin)[margin - down :, margin - right :][:height, :width]


def edge(mask, right, down):
    """The part of a shape that lies along its side facing that way."""
    return mask & ~shifted(mask, -right, -down)


def grown(mask, steps=1):
    for step in range(steps):
        wide = mask | shifted(mask, 1, 0) | shifted(mask, -1, 0)
        tall = mask if step % 2 else wide
        mask = wide | shifted(tall, 0, 1) | shifted(tall, 0, -1)
    return mask


def wobble(at, wavelength, seed):
    """Smooth noise from -1 to 1."""
    knots = np.random.RandomState(abs(seed)).uniform(-1, 1, 512)
    return np.interp(at / wavelength % 511, np.arange(512), knots)


class Painting:
    def __init__(self, width, height):
        self.width, self.height = width, height
        self.pixels = np.zeros((height, width, 4))
        self.y, self.x = np.indices((height, width))
        self.all = np.ones((height, width), bool)
        self.checks = (self.x + self.y) % 2 == 0

    def box(self, left, top, width, height):
        return (self.x >= left) & (self.x < left + width) & (self.y >= top) & (self.y < top + height)

    def distance(self, x, y, squash=1):
        return np.hypot(self.x - x, (self.y - y) * squash)

    def disc(self, x, y, radius, squash=1):
        return self.distance(x, y, squash) < radius

    def arch(self, x, top, radius, bottom):
        jambs = (abs(self.x - x) < radius) & (self.y >= top + radius)
        return (self.disc(x, top + radius, radius) | jambs) & (self.y < bottom)

    def polygon(self, *corners):
        mask = Image.new("1", (self.width, self.height))
        ImageDraw.Draw(mask).polygon(corners, fill=1)
        return np.array(mask)

    def chance(self, seed, cell_width=1, cell_height=1):
        """A number from 0 to 1 for each cell."""
        return np.random.RandomState(seed).rand(self.height, self.width)[self.y // cell_height, self.x // cell_width]

    def fill(self, mask, colour):
        self.pixels[mask & self.all] = (*rgb(colour), 255)

    def tint(self, mask, colour, share):
        self.pixels[mask, :3] += (rgb(colour) - self.pixels[mask, :3]) * share

    def steps(self, amount, count):
        """`amount`, from 0 to 1, as whole steps below `count` with chequered seams."""
        return np.clip(amount * count + (self.checks - 0.5) * SEAM, 0, count - 1).astype(int)

    def ramp(self, mask, amount, colours):
        step = self.steps(amount, len(colours))
        for index, colour in enumerate(colours):
            self.fill(mask & (step == index), colour)

    def fade(self, mask, amount, colour, most=1.0, count=5):
        step = self.steps(amount, count + 1)
        for index in range(1, count + 1):
            self.tint(mask & (step == index), colour, most * index / count)

    def glow(self, x, y, radius, colour, most):
        self.fade(self.all, 1 - self.distance(x, y) / radius, colour, most, 4)

    def stamp(self, picture, x, bottom, mirror=False, haze=("k", 0)):
        """Stands a sprite or picture with the middle of its foot at (x, bottom), and returns its shape."""
        picture = sprite(picture) if isinstance(picture, str) else picture
        if mirror:
            picture = picture.transpose(Image.Transpose.FLIP_LEFT_RIGHT)
        layer = Image.new("RGBA", (self.width, self.height))
        layer.paste(picture, (int(x) - picture.width // 2, int(bottom) - picture.height))
        pixels = np.array(layer)
        shape = pixels[..., 3] > 127
        self.pixels[shape] = pixels[shape]
        self.tint(shape, *haze)
        return shape

    def picture(self, scale=PIXEL):
        self.pixels[self.pixels[..., 3] == 0] = 0
        return enlarged(Image.fromarray(self.pixels.round().astype(np.uint8)), scale)
