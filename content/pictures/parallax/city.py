"""Behind the roofs and the waterworks: a city on a golden morning."""
from kit.nature import FAR, FURTHER, NEAR, Outdoors, cloud, cloud_bank, streak

SHEET = "cityBackground"
HORIZON = "#fbe6c8"
CLOUD = ("#fffaf0", "#f8e6dc", "#e2d4dc")
# Each is (sunlit edge, face, shaded side, window, window catching the sun).
DISTANT = ("#dcdce0", "#c4ccdc", "#b8c2d8", "#ccd4e2", "#e6e2de")
TOWERS = (
    ("#dcd8dc", "#a8b6d2", "#92a2c6", "#bccce2", "#f6ead2"),
    ("#e8dad2", "#bcb8d0", "#a2a2c4", "#a6a8c8", "#f6ead2"),
    ("#d4e2e0", "#9cbcd0", "#88a6c4", "#b8d6e2", "#eaf2ec"),
)
HOUSES = (
    ("#d8b8b0", "#b094a6", "#9682a0", "#8a7e9e", "#ecd6b0"),
    ("#bcc0cc", "#8e9ab8", "#7c86aa", "#7680a4", "#ecd6b0"),
    ("#dcc8b4", "#b4a6aa", "#9890a2", "#8a86a2", "#c8dce4"),
)


def storeys(canvas, left, width, top, tones, window):
    """A block with a shaded side; `window` is a window's width and height."""
    edge, face, side, glass, glint = tones
    front = width - width // 4
    canvas.fill(canvas.box(left, 0, width, top), side)
    canvas.fill(canvas.box(left, 0, front, top), edge)
    canvas.fill(canvas.box(left + 1, 0, front - 1, top - 1), face)
    across, up = window[0] + 2, window[1] + 2 + window[1] // 3
    column, floor = (canvas.x - left - 3) // across, (top - 5 - canvas.y) // up
    panes = ((canvas.x - left - 3) % across < window[0]) & ((top - 5 - canvas.y) % up < window[1])
    panes &= canvas.box(left + 3, 0, (front - 3) // across * across, top - 4)
    canvas.fill(panes, glass)
    canvas.fill(panes & (canvas.random.rand(64, 64)[floor % 64, column % 64] < 0.16), glint)


def skyscraper(canvas, left, width, top, tones):
    window, setbacks = ((1, 2), (2, 1), (1, 5), (3, 1))[canvas.between(0, 3)], canvas.between(0, 2)
    if setbacks:
        canvas.fill(canvas.box(left + width // 2 - 1, top, 1, canvas.between(6, 15)), tones[2])
    for step in range(setbacks + 1):
        inset = (setbacks - step) * (width // 7)
        storeys(canvas, left + inset, width - 2 * inset, top - step * 8, tones, window)


def water_tank(canvas, x, roof, tones):
    canvas.fill(canvas.box(x - 4, roof, 9, 5) & ((canvas.x - x) % 4 == 0), tones[3])
    canvas.fill(canvas.box(x - 5, roof + 5, 11, 9), tones[2])
    canvas.fill(canvas.box(x - 5, roof + 5, 5, 9) & ((canvas.y - roof) % 4 != 3), tones[1])
    canvas.fill(canvas.cone(x, roof + 14, 7, 5), tones[3])


def aerial(canvas, x, roof, tones):
    canvas.fill(canvas.box(x, roof, 1, 15) | canvas.box(x - 4, roof + 9, 9, 1), tones[3])
    canvas.fill(canvas.box(x - 2, roof + 12, 5, 1), tones[3])


def cupola(canvas, x, roof, tones):
    dome = canvas.oval(x, roof + 4, 8, 11) & (canvas.y >= roof + 4)
    canvas.fill(dome | canvas.box(x, roof, 1, 20), "#7ea4ae")
    canvas.fill(dome & canvas.oval(x - 4, roof + 6, 6, 10), "#a0c4be")
    canvas.fill(canvas.box(x - 8, roof, 17, 4), tones[1])


def chimneys(canvas, x, roof, tones):
    for left, height in ((x - 6, 9), (x, 6)):
        canvas.fill(canvas.box(left, roof, 3, height) | canvas.box(left - 1, roof + height - 2, 5, 1), tones[2])


def crane(canvas, x, top, colour):
    lattice = ((canvas.x + canvas.y) % 4 == 0) | (canvas.x == x) | (canvas.x == x + 3)
    jib = ((canvas.x + canvas.y) % 3 == 0) | (canvas.y == top) | (canvas.y == top + 3)
    canvas.fill(canvas.box(x, 0, 4, top + 9) & lattice | canvas.box(x - 14, top, 62, 4) & jib, colour)
    canvas.fill(canvas.box(x - 14, top - 4, 7, 4) | canvas.box(x + 38, top - 20, 1, 20), colour)
    canvas.fill(canvas.box(x + 32, top - 22, 13, 2), colour)


def further():
    canvas = Outdoors(FURTHER, seed=3)
    canvas.gradient({80: HORIZON, 118: "#d6e8dc", 160: "#9cd2e2", 256: "#5ca4dc"}, steps=22)
    for radius in (44, 30, 20):
        canvas.wash("#fff6d8", canvas.oval(88, 128, radius) * 0.25)
    canvas.fill(canvas.oval(88, 128, 12), "#fffdf0")
    for x, y, width in ((50, 119, 56), (210, 186, 80), (330, 226, 96), (470, 172, 66), (30, 214, 72)):
        streak(canvas, x, y, width, "#e2f2ee")
    cloud_bank(canvas, 92, ("#fff6e6", "#f4e4d6"))
    for x, y, width in ((196, 130, 62), (350, 140, 76), (510, 128, 56), (120, 178, 70), (440, 200, 64)):
        cloud(canvas, x, y, width, CLOUD)
    for left in canvas.scatter(9, 18):
        downtown = max(0, 1 - abs(left % 290 - 190) / 80)
        skyscraper(canvas, left, canvas.between(10, 18), canvas.between(78, 100) + int(downtown * 34), DISTANT)
    canvas.haze(HORIZON, 112, 60, 0.8)
    return canvas.picture(1)


def far():
    canvas = Outdoors(FAR, seed=21)
    for x, y, width in ((110, 232, 96), (400, 208, 84), (610, 246, 100)):
        cloud(canvas, x, y, width, CLOUD)
    for x, top in ((236, 124), (560, 136)):
        crane(canvas, x, top, "#c8aeb4")
    for index, (left, top) in enumerate(((8, 128), (168, 150), (330, 184), (366, 138), (486, 162), (650, 176))):
        skyscraper(canvas, left, canvas.between(24, 32), top, TOWERS[index % 3])
    for left in canvas.scatter(20, 40):
        skyscraper(canvas, left, canvas.between(18, 28), canvas.between(72, 104), TOWERS[canvas.between(0, 2)])
    canvas.haze("#ecdcd2", 112, 44, 0.8)
    return canvas.picture(1)


def near():
    canvas = Outdoors(NEAR, seed=14)
    # Two rows of roofs tall enough to read as a street behind the stage, not a fringe along its floor.
    for lowest, highest in ((84, 124), (34, 66)):
        for left in canvas.scatter(34, 58, start=-30):
            width, roof, tones = canvas.between(34, 46), canvas.between(lowest, highest), HOUSES[canvas.between(0, 2)]
            fitting = (water_tank, aerial, chimneys, cupola, chimneys)[canvas.between(0, 4)]
            fitting(canvas, left + canvas.between(10, width - 12), roof, tones)
            storeys(canvas, left, width, roof, tones, (3, 4))
        if lowest > 50:
            canvas.wash("#dcd0d4", 0.22)
            canvas.haze("#c8bcd0", 100, 34, 0.7)
    canvas.haze("#646490", 56, -6, 0.75)
    return canvas.picture(1)


def pictures():
    return [("cityFurther.png", further()), ("cityFar.png", far()), ("cityNear.png", near())]
