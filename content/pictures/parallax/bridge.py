"""Behind the bridge, the towers and the castle: a strait at sunset, with the dragon's keep across the water."""
import numpy as np

from kit.nature import FAR, FURTHER, NEAR, Outdoors, cloud, cloud_bank, peak, streak

SHEET = "bridgeBackground"
SEA_LEVEL, SUN_X = 82, 150
CLOUD = ("#ffd8bc", "#f0aeb2", "#cc92b4")
HIGH_CLOUD = ("#e8b4c8", "#c498c4", "#a484bc")
# Each is (sunlit edge, wall, shade, roof, window).
KEEP = ("#e0a4b0", "#b488b0", "#a67eac", "#9c74a8", "#ffe2b0")
SPIRE = ("#e2aeb0", "#a486b2", "#8e76a8", "#7c6aa4", "#ffdca0")


def turret(canvas, x, top, half_width, tones):
    edge, wall, shade, roof, window = tones
    width = 2 * half_width + 1
    shaft = canvas.box(x - half_width, 0, width, top) | canvas.box(x - half_width - 1, top - width, width + 2, width)
    canvas.fill(shaft, wall)
    canvas.fill(shaft & ((canvas.x > x + half_width // 3) | (canvas.y == top - width)), shade)
    canvas.fill(shaft & ~np.roll(shaft, 1, axis=1), edge)
    cap = canvas.cone(x, top, half_width + 3, width * 1.7)
    canvas.fill(cap | canvas.box(x, top, 1, width * 1.7 + 4) | canvas.box(x, top + width * 1.7 + 2, 4, 2), roof)
    canvas.fill(cap & ~np.roll(cap, 1, axis=1), edge)
    slits = (top - 3 - canvas.y) % (width * 2 + 3) < 1 + half_width // 2
    canvas.fill(canvas.box(x - 1, top - 90, 1 + half_width // 5, 88) & slits, window)


def sea(canvas):
    canvas.fill(canvas.y < SEA_LEVEL, "#eab0b0")
    canvas.wash("#8a84bc", canvas.stepped((SEA_LEVEL - canvas.y) / 60, 7))
    for y in range(SEA_LEVEL - 1, 0, -2):
        depth = SEA_LEVEL - y
        for x in canvas.scatter(30, 90):
            canvas.wash("#ffd8c4", canvas.box(x, y, canvas.between(4, 9 + depth // 3), 1) * 0.4)
        width = canvas.between(8, 30) * (1 - depth / SEA_LEVEL)
        canvas.fill(canvas.box(SUN_X - width / 2 + canvas.between(-5, 5), y, width, 1), "#ffecc0")


def further():
    canvas = Outdoors(FURTHER, seed=2)
    canvas.gradient({SEA_LEVEL: "#ffdca4", 108: "#fab8a0", 140: "#d89cb8", 185: "#9a84c4", 256: "#5c5ca8"}, steps=26)
    for x in canvas.scatter(3, 11):
        y = canvas.between(176, 255)
        canvas.fill(canvas.box(x, y, 1, 1), "#f4ecff" if y > 210 and x % 3 == 0 else "#b4a8dc")
    canvas.fill(canvas.oval(400, 214, 11) & ~canvas.oval(405, 217, 10), "#fff4dc")
    for radius in (58, 42, 30):
        canvas.wash("#ffecb8", canvas.oval(SUN_X, 98, radius * 1.2, radius) * 0.2)
    canvas.fill(canvas.oval(SUN_X, 98, 20), "#fff6d4")
    for x, y, width in ((104, 101, 58), (152, 91, 64), (10, 112, 66), (250, 116, 80), (470, 104, 84), (190, 166, 70)):
        streak(canvas, x, y, width, "#f8bcac")
    for x, y, width in ((56, 132, 72), (250, 136, 60), (510, 138, 78)):
        cloud(canvas, x, y, width, CLOUD)
    for x, top in ((14, 100), (58, 92), (262, 94), (300, 102), (470, 98), (540, 106)):
        peak(canvas, x, top, 0.5, ("#e4a8b0", "#d09ab2"))
    for x, top, half_width in ((362, 124, 2), (404, 128, 2), (384, 146, 4), (373, 132, 3), (395, 120, 4)):
        turret(canvas, x, top, half_width, KEEP)
    for x, top in ((364, 110), (402, 108), (383, 113)):
        peak(canvas, x, top, 0.9, ("#c494b2", "#ac84b0"))
    canvas.haze("#fcccac", 104, SEA_LEVEL - 4, 0.55, steps=4)
    sea(canvas)
    return canvas.picture(1)


def far():
    canvas = Outdoors(FAR, seed=6)
    for x, y, width in ((120, 206, 100), (340, 178, 78), (600, 226, 108)):
        cloud(canvas, x, y, width, HIGH_CLOUD)
    span, deck, top, first = 236, 78, 134, 44
    along = (canvas.x - first) % span
    cable = deck + 7 + (top - deck - 9) * (2 * along / span - 1) ** 2
    canvas.fill((along % 7 == 0) & (canvas.y > deck) & (canvas.y < cable), "#d8a0ac")
    canvas.fill(abs(canvas.y - cable) < 0.8, "#b87c9c")
    truss = ((canvas.x + canvas.y) % 6 == 0) | ((canvas.x - canvas.y) % 6 == 0) | (canvas.y == deck - 5)
    canvas.fill(canvas.box(0, deck - 5, canvas.width, 5) & truss | canvas.box(0, deck, canvas.width, 2), "#b07ca0")
    for x in range(first, canvas.width, span):
        openings = canvas.box(x - 2, 0, 5, top - 5) & ((top - canvas.y) % 15 > 4)
        pylon = canvas.box(x - 5, 0, 11, top) & ~openings | canvas.box(x - 6, top - 2, 13, 2)
        canvas.fill(pylon | canvas.box(x - 8, 0, 17, 58), "#ac789e")
        canvas.fill(pylon & (canvas.x <= x - 5), "#f0b0a8")
    canvas.haze("#c4a0c0", 84, 40, 0.8)
    cloud_bank(canvas, 40, ("#f4c4bc", "#cca4c0"))
    return canvas.picture(1)


def near():
    canvas = Outdoors(NEAR, seed=9)
    # The ridge rides high, so that the spires stand on a shore of some breadth rather than on a sliver.
    for x, top in ((330, 140), (600, 212), (846, 180)):
        turret(canvas, x + 14, top - 44, 4, SPIRE)
        turret(canvas, x, top, 7, SPIRE)
        turret(canvas, x - 13, top - 66, 5, SPIRE)
    for x, top in ((20, 108), (226, 98), (326, 104), (470, 94), (598, 116), (730, 100), (846, 110)):
        peak(canvas, x, top, 1.3, ("#a88ab4", "#8a76aa"))
    canvas.haze("#b89cc4", 112, 40, 0.7)
    cloud_bank(canvas, 40, ("#dcb0c4", "#b094c0"))
    cloud_bank(canvas, 14, ("#b498c4", "#8c7cb4"))
    return canvas.picture(1)


def pictures():
    return [("bridgeFurther.png", further()), ("bridgeFar.png", far()), ("bridgeNear.png", near())]
