"""The title's buttons and prompt, and the frames and locks of the theme and stage lists."""
from PIL import ImageOps

from kit.canvas import beside, blank, compose, icon, ink, mix, star, swapped, tiled
from kit.captions import both, caption
from kit.widgets import (BLUE, GREEN, LIFT, ORANGE, PURPLE, RED, SKY, SLATE, STEEL, YELLOW, button, card, disc,
                         rays, slab, well)

TILE = 128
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
    ("moreApps", SLATE, "Tiles", "MORE"),
)


def tile(ramp, icon_name, words):
    lettering = caption(words, 2 if words.isascii() else 3)
    return compose(slab(TILE, TILE, ramp), (icon(icon_name), 0, 16), (lettering, 0, -36))


def shop_tile(words):
    """The title stands it a quarter of a tile higher than the others, so it is taller by half."""
    return compose(blank(TILE, TILE * 3 // 2), (tile(ORANGE, "Stall", words), 0, -TILE // 4), (icon("Crown", 3), 0, 47))


def prompt(words):
    arrow = swapped(icon("Play", 3), "wl", "Yy")
    return beside(arrow, caption(words, 5), ImageOps.mirror(arrow), gap=20)


def chained_board():
    link = icon("Link").crop((4, 0, 52, 24))
    chain = tiled(link, 488, link.height)
    return compose(blank(488, 208), (chain, 0, 28), (chain, 0, -28), (card(176, 184, STEEL, ink("K")), 0, 0))


def star_board():
    """The counts are written 23 below its middle."""
    return compose(blank(304, 128), (card(296, 72, YELLOW, ink("K", 235)), 4, -24), (star(2), -100, -20))


def stage_button(ramp, *pieces):
    return compose(blank(*STAGE_BUTTON), (slab(*STAGE_PLATE, ramp), 0, 0), *pieces)


def title_pictures():
    for stem, ramp, icon_name, *words in BILINGUAL_TILES:
        yield from both(stem, lambda text: tile(ramp, icon_name, text), *words)
    for stem, *look in ENGLISH_TILES:
        yield f"{stem}.png", tile(*look)
    yield from both("mainShopButton", shop_tile, "상점", "SHOP")
    yield "freeFlag.png", compose(tile(RED, "Screen", "FREE GEM"), (icon("Gem", 3), 34, -4))
    yield "mainFacebookButton.png", compose(disc(96, SKY), (icon("Globe"), 0, LIFT))
    yield from both("touchHere", prompt, "화면을 터치하세요", "TOUCH TO START")
    yield "backLight.png", rays(248, strength=255, count=8)


def pictures():
    yield from title_pictures()
    back = ImageOps.mirror(icon("Arrow", 3))
    yield from both("backButton", lambda words: button((168, 72), BLUE, back, caption(words, 3)), "뒤로", "BACK")
    yield "scrollButton.png", button((48, 52), ORANGE, icon("Up", 3))
    yield "lock.png", icon("Lock", 8)
    yield "themeButtonLock.png", chained_board()
    yield "themeStarBoard.png", star_board()
    yield "clearedStageBackground.png", stage_button(ORANGE, (well(112, 60, mix("r", "k", 0.35), "y"), 0, -22))
    yield "lockedStageBackground.png", stage_button(SLATE, (swapped(icon("Lock", 3), "YyoB", "lDdK"), 0, -2))
