"""Clouds, peaks and woods, for the stages and the screens alike. Tones run light to dark, lit from the upper left."""
import numpy as np

from kit.painting import Painting, rgb

# The pictures behind a stage. A view is at most 507 x 240 and slides over the whole of each, so the larger the
# picture, the nearer it seems. From a stage's floor one sees the lowest 160 rows, with the ground hiding about 64.
FURTHER, FAR, NEAR = (576, 256), (704, 288), (896, 320)
DITHER = (np.array([[0, 8, 2, 10], [12, 4, 14, 6], [3, 11, 1, 9], [15, 7, 13, 5]]) + 0.5) / 16


class Outdoors(Painting):
    """A painting measured from the ground, so that y points up, with a seeded hand for what grows by chance."""

    def __init__(self, size, seed):
        super().__init__(*size)
        self.x, self.y = self.x[:1], self.y[::-1, :1]
        self.dither = DITHER[self.y % 4, self.x % 4]
        # The legacy generator's sequence is the same in every NumPy.
        self.random = np.random.RandomState(seed)

    @classmethod
    def within(cls, art, seed):
        """Paints on the pixels of `art`."""
        outdoors = cls((art.width, art.height), seed)
        outdoors.pixels = art.pixels
        return outdoors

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

    def oval(self, x, y, across, up=None):
        return ((self.x - x) / across) ** 2 + ((self.y - y) / (up or across)) ** 2 < 1

    def cone(self, x, bottom, half_width, height):
        return (self.y >= bottom) & (abs(self.x - x) < half_width * (1 - (self.y - bottom) / height))

    def stepped(self, amount, steps):
        """Flat bands from 0 to 1, dithered only where they meet."""
        return np.clip(np.floor(amount * steps + 0.5 + (self.dither - 0.5) * 0.45) / steps, 0, 1)

    def gradient(self, stops, steps):
        """Covers everything; `stops` maps heights to colours."""
        heights = self.stepped(self.y / self.height, steps) * self.height
        channels = np.array([(*rgb(colour), 255) for colour in stops.values()]).T
        self.pixels[:] = np.dstack([np.interp(heights, list(stops), channel) for channel in channels])

    def wash(self, colour, amount):
        self.pixels[..., :3] += (rgb(colour) - self.pixels[..., :3]) * np.asarray(amount)[..., None]

    def haze(self, colour, clear_at, thick_at, strength=1, steps=6):
        """Sinks all that is painted so far into mist, from one height down to another."""
        self.wash(colour, self.stepped((clear_at - self.y) / (clear_at - thick_at), steps) * strength)


def cloud(canvas, x, y, width, tones):
    """A heap of puffs on a flat base, the higher ones behind."""
    light, middle, dark = tones
    above_base, whole = canvas.y >= y, False
    for lift, spread in ((0.17, 0.36), (0.08, 0.72), (0.015, 1)):
        for along in np.linspace(-0.5, 0.5, int(2 + spread * 5)):
            radius = width * (0.115 - abs(along) * spread * 0.12) * canvas.random.uniform(0.85, 1.25)
            centre = (x + along * spread * width * 0.85, y + lift * width + canvas.between(-1, 2))
            puff = canvas.oval(*centre, radius * 1.3, radius) & above_base
            canvas.fill(puff, middle)
            canvas.fill(puff & canvas.oval(centre[0] - 2, centre[1] + radius * 0.35, radius * 1.25, radius), light)
            whole = whole | puff
    canvas.fill(whole & (canvas.y < y + 2.5 + canvas.noise(canvas.x, 7) * 1.5), dark)


def streak(canvas, x, y, width, colour):
    """A thin high cloud."""
    for row, (shift, share) in enumerate(((0.25, 0.5), (0, 1), (0.1, 0.72), (0.22, 0.3))):
        canvas.fill(canvas.box(x + shift * width, y + row, share * width, 1), colour)


def cloud_bank(canvas, level, tones):
    light, body = tones
    canvas.fill(canvas.y < level, body)
    for x in canvas.scatter(9, 20):
        radius, y = canvas.between(7, 15), level + canvas.between(-6, 2)
        puff = canvas.oval(x, y, radius * 1.4, radius)
        canvas.fill(puff, body)
        canvas.fill(puff & ~canvas.oval(x + 2, y - 3, radius * 1.45, radius) & (canvas.y > y + 2), light)


def peak(canvas, x, top, slope, rock, snow=None, snow_line=0):
    """A mountain with a crooked ridge, and gullies that fan out from its summit."""
    across, down = canvas.x - x, np.maximum(top - canvas.y, 1)
    outline = top - abs(across) * slope + canvas.noise(canvas.x, 13, 3) * np.minimum(abs(across) / 4, 4)
    body = canvas.y < outline
    fan = across / down * 40 + canvas.noise(canvas.y, 7, 2) * 2.5
    gullies = canvas.noise(fan + 500, 6)
    ridge = canvas.noise(canvas.y, 9, 2) * np.minimum(down / 3, 6) + down * 0.12
    lit = np.where(across < ridge, gullies < 0.5, gullies > 0.72)
    canvas.fill(body, rock[1])
    canvas.fill(body & lit, rock[0])
    if snow:
        capped = body & (canvas.y > snow_line - gullies * 7 + canvas.noise(canvas.x, 3) * 2)
        canvas.fill(capped, snow[1])
        canvas.fill(capped & lit, snow[0])
    return body


def fir(canvas, x, foot, height, tones):
    down, tier = foot + height - canvas.y, max(3, height // 6)
    half_width = down * 0.19 + down % tier * 0.42
    body = (down >= 0) & (canvas.y >= foot) & (abs(canvas.x - x) <= half_width)
    canvas.fill(body, tones[1])
    canvas.fill(body & (canvas.x - x < 1 - down % tier * 0.6), tones[0])


def wood(canvas, outline, gaps, heights, tones, cover=1):
    """Firs along the outline of some land, with clearings where `cover` is below 1."""
    clearings = canvas.noise(canvas.x, 38)
    for x in canvas.scatter(*gaps):
        if clearings[0, x] < cover:
            fir(canvas, x, int(outline[0, x]) - canvas.between(1, 4), canvas.between(*heights), tones)


def hill(canvas, outline, tones):
    canvas.fill(canvas.y < outline, tones[0])
    canvas.fill(canvas.y < outline - 3 + canvas.noise(canvas.x, 9, 2) * 2, tones[1])
