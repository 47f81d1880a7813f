"""Behind the meadow and the crags: snow peaks, a lake among wooded hills, and firs close by."""
from kit.nature import FAR, FURTHER, NEAR, Outdoors, cloud, cloud_bank, hill, peak, streak, wood

SHEET = "mountainBackground"
HORIZON = "#d2ecf4"
CLOUD = ("#fbfdff", "#e2effb", "#c6dff6")
SNOW = ("#f4f9ff", "#c2d2ee")


def further():
    canvas = Outdoors(FURTHER, seed=11)
    canvas.gradient({70: HORIZON, 115: "#a2d6f4", 165: "#72b9ef", 256: "#4c92e0"}, steps=22)
    for x, y, width in ((20, 196, 70), (150, 232, 90), (290, 176, 60), (400, 222, 100), (500, 186, 64), (96, 142, 44)):
        streak(canvas, x, y, width, "#b4dcf8")
    cloud_bank(canvas, 100, ("#e9f5fc", "#cbe6f8"))
    for x, y, width in ((40, 128, 58), (232, 132, 48), (372, 138, 70), (528, 134, 52), (130, 182, 80), (460, 196, 60)):
        cloud(canvas, x, y, width, CLOUD)
    for x in canvas.scatter(44, 70):
        peak(canvas, x, canvas.between(104, 120), 0.75, ("#b4cdea", "#a3bde2"), ("#e6f1fc", "#c6d9f2"), 102)
    for x, top in ((74, 122), (156, 146), (196, 120), (300, 134), (440, 156), (398, 122), (492, 126), (566, 118)):
        peak(canvas, x, top, 0.92, ("#9db4dc", "#8196c8"), SNOW, 96 + (top - 100) * 0.45)
    canvas.haze(HORIZON, 112, 62, 0.85)
    return canvas.picture(1)


def far():
    canvas = Outdoors(FAR, seed=5)
    back = canvas.swell(82, 9, 210)
    wood(canvas, back, (2, 5), (6, 11), ("#98c4cc", "#8ab8c6"), cover=0.5)
    hill(canvas, back, ("#a8d2cc", "#98c4c8"))
    canvas.haze("#c4e4e6", 84, 66, 0.7, steps=3)
    canvas.fill(canvas.y < 69, "#aadcf2")
    for x in canvas.scatter(6, 18):
        canvas.fill(canvas.box(x, canvas.between(54, 67), canvas.between(4, 13), 1), "#e4f6fc")
    front = canvas.swell(68, 17, 250)
    hill(canvas, front, ("#b0dcb0", "#96cca8"))
    wood(canvas, front, (3, 6), (9, 16), ("#82bca6", "#70aca2"), cover=0.1)
    wood(canvas, front - 13, (3, 7), (10, 16), ("#82bca6", "#70aca2"), cover=0)
    canvas.haze("#b8dcd8", 66, 20, 0.8)
    for x, y, width in ((90, 226, 104), (330, 196, 86), (520, 244, 96), (660, 190, 72)):
        cloud(canvas, x, y, width, CLOUD)
    return canvas.picture(1)


def near():
    canvas = Outdoors(NEAR, seed=8)
    # High enough that the firs fill the lower part of the view rather than edging it; the haze keeps them behind.
    land = canvas.swell(78, 12, 300)
    wood(canvas, land, (6, 13), (22, 40), ("#78b89c", "#60a294"), cover=-0.1)
    hill(canvas, land, ("#a2d49c", "#82bf98"))
    for level, tones in ((56, ("#6aaa96", "#58988e")), (30, ("#58968c", "#488484")), (6, ("#46807e", "#386e76"))):
        canvas.haze("#9ccabe", level + 24, level, 0.45, steps=3)
        slope = canvas.swell(level, 7, 170)
        wood(canvas, slope, (5, 10), (22, 34), tones)
        canvas.fill(canvas.y < slope, tones[1])
    return canvas.picture(1)


def pictures():
    return [("further2.png", further()), ("far2.png", far()), ("near2.png", near())]
