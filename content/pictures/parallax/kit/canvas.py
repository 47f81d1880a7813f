"""Painting by masks on the pixel grid of a stage. y points up, as it does in the game.

A view is at most 507 x 240 and slides over the whole of each picture; the larger the picture, the nearer it seems.
From a stage's floor one sees the lowest 160 rows, with the ground hiding about 64 of them.
"""
import numpy as np
from PIL import Image, ImageColor

FURTHER, FAR, NEAR = (576, 256), (704, 288), (896, 320)
DITHER = (np.array([[0, 8, 2, 10], [12, 4, 14, 6], [3, 11, 1, 9], [15, 7, 13, 5]]) + 0.5) / 16


def rgb(colour):
    return np.array(ImageColor.getrgb(colour), float)


class Canvas:
    def __init__(self, size, seed):
        self.width, self.height = size
        self.pixels = np.zeros((self.height, self.width, 4))
        self.x, self.y = np.arange(self.width)[None, :], np.arange(self.height)[:, None]
        self.dither = DITHER[self.y % 4, self.x % 4]
        # The legacy generator's sequence is the same in every NumPy.
        self.random = np.random.RandomState(seed)

    def between(self, low, high):
        return int(self.random.randint(low, high + 1))

    def scatter(self, least_gap, most_gap, start=0, end=None):
        """Places from left to right."""
        x = start + self.between(0, least_gap)
        while x < (end or self.width):
            yield x
            x += self.between(least_gap, most_gap)

    def noise(self, along, wavelength, octaves=1):
        """A jagged wave between about -1 and 1 over the values of `along`."""
        knots = self.random.uniform(-1, 1, 256)
        wave = np.interp(along / wavelength % 255, np.arange(256), knots)
        return wave if octaves == 1 else wave + self.noise(along, wavelength / 2.3, octaves - 1) / 2

    def swell(self, level, height, wavelength):
        """The outline of rolling land: a height for each column."""
        first, second = self.random.uniform(0, 2 * np.pi, 2)
        angle = self.x / wavelength * 2 * np.pi
        return level + height * (0.65 * np.sin(angle + first) + 0.35 * np.sin(angle * 2.3 + second))

    def box(self, left, bottom, width, height):
        return (self.x >= left) & (self.x < left + width) & (self.y >= bottom) & (self.y < bottom + height)

    def oval(self, x, y, across, up=None):
        return ((self.x - x) / across) ** 2 + ((self.y - y) / (up or across)) ** 2 < 1

    def cone(self, x, bottom, half_width, height):
        return (self.y >= bottom) & (abs(self.x - x) < half_width * (1 - (self.y - bottom) / height))

    def fill(self, mask, colour):
        self.pixels[np.broadcast_to(mask, self.dither.shape)] = (*rgb(colour), 255)

    def stepped(self, amount, steps):
        """Flat bands from 0 to 1, dithered only where they meet."""
        return np.clip(np.floor(amount * steps + 0.5 + (self.dither - 0.5) * 0.45) / steps, 0, 1)

    def gradient(self, stops, steps):
        """Covers the canvas; `stops` maps heights to colours."""
        heights = self.stepped(self.y / self.height, steps) * self.height
        channels = np.array([(*rgb(colour), 255) for colour in stops.values()]).T
        self.pixels = np.dstack([np.interp(heights, list(stops), channel) for channel in channels])

    def tint(self, colour, amount):
        self.pixels[..., :3] += (rgb(colour) - self.pixels[..., :3]) * np.asarray(amount)[..., None]

    def haze(self, colour, clear_at, thick_at, strength=1, steps=6):
        """Sinks all that is painted so far into mist, from one height down to another."""
        self.tint(colour, self.stepped((clear_at - self.y) / (clear_at - thick_at), steps) * strength)

    def picture(self):
        self.pixels[self.pixels[..., 3] == 0] = 0
        return Image.fromarray(self.pixels[::-1].round().astype(np.uint8), "RGBA")
