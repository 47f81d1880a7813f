"""Clouds, peaks and woods. Tones are given from light to dark, and the light comes from the upper left."""
import numpy as np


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
