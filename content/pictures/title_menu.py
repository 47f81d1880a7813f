"""The title's buttons and prompt, and the frames and locks of the theme and stage lists."""
import math

from PIL import Image, ImageOps

from kit.canvas import bare_icon, blank, compose, icon, ink, mix, star, swapped, tiled
from kit.captions import both, caption
from kit.masonry import bricks
from kit.painting import Painting
from kit.widgets import (BLUE, GREEN, ORANGE, PURPLE, RED, SKY, SLATE, WOOD, YELLOW, button, card, disc,
                         showcase, slab, sparkles, well)

TILE = (124, 112)
PROMPT_LIFT = 46
STAGE_BUTTON, STAGE_PLATE = (182, 160), (128, 136)
BILINGUAL_TILES = (
    ("mainSettingButton", BLUE, "Gear", "설정", "OPTIONS"),
    ("mainAchievementButton", PURPLE, "Trophy", "업적", "AWARDS"),
    ("mainReviewButton", GREEN, "Thumb", "리뷰", "REVIEW"),
    ("mainRankButton", RED, "Podium", "랭킹", "RANKING"),
)
ENGLISH_TILES = (
    ("mainInviteButton", GREEN, "Friend", "INVITE"),
    ("messageBoxButton", SKY, "Letter", "MAIL"),
    ("moreApps", SLATE, "Joystick", "MORE"),
)


def tile(ramp, icon_name, words):
    return compose(slab(*TILE, WOOD), (showcase(TILE[0] - 16, 72, ramp), 0, 12), (icon(icon_name, 3), 0, 14),
                   (caption(words, 2), 0, -32))


def shop_tile(words):
    """The title stands it a quarter of its width higher than the others, so it is drawn that much lower."""
    width, height = TILE
    return compose(blank(width, height + width // 2), (tile(ORANGE, "Stall", words), 0, -width // 4),
                   (icon("Crown", 2), 0, 33))


def signpost():
    """The social button stands above the row, where the meadow is."""
    board = compose(slab(64, 64, WOOD, 2), (showcase(48, 44, BLUE), 0, 4), (icon("Globe", 2), 0, 4),
                    *sparkles((15, 17, 2)))
    return compose(blank(72, 136), (slab(16, 40, WOOD, 2), 0, -48), (board, 0, -8))


def halo(radius=84, count=6):
    """Two of these circle a button in opposite ways."""
    angles = (2 * math.pi * index / count for index in range(count))
    places = ((round(radius * math.cos(angle)), round(radius * math.sin(angle)), 3 - index % 2)
              for index, angle in enumerate(angles))
    return swapped(compose(blank(2 * radius + 24, 2 * radius + 24), *sparkles(*places)), "wY", "Yy")


def prompt(words):
    """Its plate is drawn high, so that the wolf and the rabbit pass under it."""
    line = caption(words, 3)
    plate = card(line.width // 6 * 6 + 42, 48, YELLOW, ink("K", 230), 3)
    return compose(blank(plate.width, plate.height + 2 * PROMPT_LIFT), (compose(plate, (line, 0, 1)), 0, PROMPT_LIFT))


def chain(width, scale):
    link = icon("Link", scale)
    return tiled(link.crop((scale, 0, link.width - scale, link.height)), width, link.height)


def chained_board():
    """Veils the theme's view, which lies 44 below the middle of its button, and chains it shut."""
    link = icon("Ring")
    crossed = ((link, 24 * step, 44 + 16 * step * slope) for slope in (-1, 1) for step in range(-11, 12))
    veil = compose(Image.new("RGBA", (488, 304), ink("k", 140)), *crossed)
    # The padlock hangs on a riveted iron boss with a gilt rim, where the chains cross.
    angles = (turn * math.pi / 4 for turn in range(8))
    rivets = ((bare_icon("Rivet", 4), round(62 * math.cos(angle)), round(62 * math.sin(angle)) - 4) for angle in angles)
    return compose(blank(488, 392), (veil, 0, -44), (disc(176, YELLOW), 0, -4), (disc(156, SLATE), 0, -4), *rivets)


def star_board():
    """The counts are written 23 below its middle."""
    return compose(blank(304, 128), (card(296, 72, YELLOW, ink("K", 235)), 4, -24), (star(2), -100, -20))


def open_stage():
    """A tuft of turf grows over its top, and the stars lie in the sunken field."""
    plate = compose(slab(*STAGE_PLATE, WOOD), (well(112, 60, ink("b"), "N"), 0, -24))
    return compose(blank(*STAGE_BUTTON), (plate, 0, 0), (icon("Tuft"), 0, 64))


def locked_stage():
    """Walled up. The lock is small enough, and hangs low enough, to lie between a hard stage's name (30 above the
    middle) and its star count (35 below), with room on either side."""
    wall = Painting(28, 28)
    bricks(wall, wall.all, ("D", "d", mix("K", "d", 0.3)), 10, 5)
    plate = compose(slab(*STAGE_PLATE, SLATE), (wall.picture(), 0, 4))
    return compose(blank(*STAGE_BUTTON), (plate, 0, 0), (chain(120, 2), 0, -4), (icon("Lock", 2), 0, -4))


def title_pictures():
    for stem, ramp, icon_name, *words in BILINGUAL_TILES:
        yield from both(stem, lambda text: tile(ramp, icon_name, text), *words)
    for stem, *look in ENGLISH_TILES:
        yield f"{stem}.png", tile(*look)
    yield from both("mainShopButton", shop_tile, "상점", "SHOP")
    yield "freeFlag.png", compose(tile(RED, "Screen", "FREE GEM"), (icon("Gem", 2), 30, -2))
    yield "mainFacebookButton.png", signpost()
    yield from both("touchHere", prompt, "화면을 터치하세요", "TOUCH TO START")
    yield "backLight.png", halo()


def pictures():
    yield from title_pictures()
    back = ImageOps.mirror(icon("Arrow", 3))
    yield from both("backButton", lambda words: button((168, 72), BLUE, back, caption(words, 3)), "뒤로", "BACK")
    yield "scrollButton.png", button((48, 52), ORANGE, icon("Up", 3))
    yield "lock.png", icon("Lock", 8)
    yield "themeButtonLock.png", chained_board()
    yield "themeStarBoard.png", star_board()
    yield "clearedStageBackground.png", open_stage()
    yield "lockedStageBackground.png", locked_stage()
