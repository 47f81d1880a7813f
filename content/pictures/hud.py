"""What lies over a stage: the pad, the item buttons, the bars, and the marks that every screen shares."""
from PIL import Image, ImageOps

from bake.grids import faded
from kit.canvas import beside, blank, compose, icon, ink, mix, star, swapped
from kit.painting import Painting
from kit.widgets import BLUE, PURPLE, RED, SKY, SLATE, STEEL, YELLOW, button, card, disc, rounded, well

PAD_HALF, THUMB_BUTTON = (156, 132), (140, 140)


def glass_button(size, radius, ramp, icon_name, down):
    """A bright ring round almost clear glass, so that the ground shows through. All of `size` takes touches."""
    art = Painting(size[0] // 2, size[1] // 2)
    reach = art.distance(art.width / 2 - 0.5, art.height / 2 - 0.5) - radius / 2
    for depth, colour in ((0, ink("k", 110)), (1, ink(ramp.light, 230 if down else 170)),
                          (3, ink(ramp.face, 170) if down else ink(ramp.shade, 46))):
        art.pixels[reach < -depth] = colour
    return compose(art.picture(2), (faded(icon(icon_name, 3), 255 if down else 200), 0, 0))


def pad(left_down=False, right_down=False):
    left, right = (glass_button(PAD_HALF, 56, SKY if down else STEEL, "Pointer", down)
                   for down in (left_down, right_down))
    return beside(ImageOps.mirror(left), right)


def video_heart():
    """It gives a heart over a stage and a life on the continue popup, so it names no amount."""
    return compose(disc(68, YELLOW, 2), (icon("HeartScreen", 2), 0, 5))


def bar(letters):
    image = blank(1, len(letters))
    image.putdata([ink(letter) for letter in letters])
    return image


def controls():
    yield "leftRight.png", pad()
    yield "leftPress.png", pad(left_down=True)
    yield "rightPress.png", pad(right_down=True)
    for stem, ramp, icon_name in (("aButton", RED, "Sight"), ("bButton", SKY, "Leap")):
        yield f"{stem}.png", glass_button(THUMB_BUTTON, 62, ramp, icon_name, down=False)
        yield f"{stem}Down.png", glass_button(THUMB_BUTTON, 62, ramp, icon_name, down=True)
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
    rounded(image, (2, 2, 228, 52), ink("w", 90), 2)
    rounded(image, (3, 3, 227, 51), ink("w"), 1)
    return image.resize((460, 108), Image.Resampling.NEAREST)


def pictures():
    yield from controls()
    # Dark enough that clouds behind the HUD bar leave no ghosts, light enough to dim under a popup.
    yield "blackSquare.png", Image.new("RGBA", (1, 1), (0, 0, 0, 200))
    yield "fillRect.png", Image.new("RGBA", (18, 28), "white")
    # The shop stretches it behind everything as a cover; elsewhere it is an unseen touch area.
    yield "12se.png", Image.new("RGBA", (100, 70), mix("k", "K", 0.6))
    yield "energyRed.png", bar("kDkkrrrrrkdk")
    yield "energyYellow.png", bar("kDkwYYyyokdk")
    yield "achievementBar.png", compose(card(360, 48, YELLOW, ink("K"), 2), (well(36, 32, cell=2), -147, 3))
    yield "dialogBox.png", talk_panel()
    yield "yellowStar.png", star()
    yield "grayStar.png", swapped(star(), "wYyo", "wlDd")
    yield "yellowCheck.png", swapped(icon("Check"), "HhG", "Yyo")
    yield "sandglass.png", icon("Hourglass", 6)
