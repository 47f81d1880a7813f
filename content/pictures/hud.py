"""What lies over a stage: the pad, the item buttons, the bars, and the marks that every screen shares."""
from PIL import Image, ImageOps

from bake.grids import faded
from kit.canvas import beside, blank, compose, icon, ink, mix, star, swapped
from kit.captions import caption
from kit.widgets import BLUE, LIFT, PURPLE, RED, SKY, SLATE, STEEL, YELLOW, button, card, disc, rounded, slab, well

RESTING, PRESSED = 110, 190


def pad_half(ramp, opacity):
    return compose(faded(slab(156, 132, ramp), opacity), (faded(icon("Pointer"), 220), 8, LIFT))


def pad(left_down=False, right_down=False):
    left, right = (pad_half(SKY, PRESSED) if down else pad_half(STEEL, RESTING) for down in (left_down, right_down))
    return beside(ImageOps.mirror(left), right)


def thumb_button(ramp, icon_name, opacity):
    return compose(faded(disc(140, ramp), opacity), (faded(icon(icon_name), 220), 0, LIFT))


def video_heart():
    """Shown half as large again, beside the screen's edge and under the pause button."""
    reward = beside(icon("Heart", 1), caption("+1", 2), gap=0)
    return compose(disc(68, YELLOW, 2), (icon("Screen", 2), 0, 11), (reward, 0, -14))


def bar(letters):
    image = blank(1, len(letters))
    image.putdata([ink(letter) for letter in letters])
    return image


def controls():
    yield "leftRight.png", pad()
    yield "leftPress.png", pad(left_down=True)
    yield "rightPress.png", pad(right_down=True)
    for stem, ramp, icon_name in (("aButton", RED, "Sight"), ("bButton", SKY, "Leap")):
        yield f"{stem}.png", thumb_button(ramp, icon_name, RESTING + 30)
        yield f"{stem}Down.png", thumb_button(ramp, icon_name, PRESSED + 30)
    yield "pauseButton.png", button((64, 64), BLUE, icon("Pause", 3))
    yield "coloring.png", button((56, 56), SLATE, icon("Pause", 3))
    for stem, ramp, icon_name in (("invisibleButton", PURPLE, "Ghost"), ("immortalButton", YELLOW, "Shield")):
        yield f"{stem}.png", compose(disc(30, ramp, 1), (icon(icon_name, 1), 0, 1))
        yield f"{stem}Down.png", compose(disc(30, SLATE, 1), (icon(icon_name, 1), 0, 0))
    yield "heartVideo.png", video_heart()


def talk_panel():
    """The talk box tints it, so only its shape counts."""
    image = blank(230, 54)
    rounded(image, (0, 0, *image.size), ink("w"), 3)
    return image.resize((460, 108), Image.Resampling.NEAREST)


def pictures():
    yield from controls()
    yield "blackSquare.png", Image.new("RGBA", (1, 1), (0, 0, 0, 170))
    yield "fillRect.png", Image.new("RGBA", (18, 28), "white")
    # The shop stretches it behind everything as a cover; elsewhere it is an unseen touch area.
    yield "12se.png", Image.new("RGBA", (100, 50), mix("k", "K", 0.6))
    yield "energyRed.png", bar("kkrrrrRRkk")
    yield "energyYellow.png", bar("kwYYyyyook")
    yield "achievementBar.png", compose(card(360, 48, YELLOW, ink("K"), 2), (well(36, 32, cell=2), -147, 3))
    yield "dialogBox.png", talk_panel()
    yield "yellowStar.png", star()
    yield "grayStar.png", swapped(star(), "wYyo", "wlDd")
    yield "yellowCheck.png", swapped(icon("Check"), "HhG", "Yyo")
    yield "sandglass.png", icon("Hourglass", 6)
