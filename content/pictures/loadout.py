"""The item screen before a stage, its pack popup, and the small invisibility offer."""
from PIL import ImageOps

from bake.grids import faded, sprite
from kit.canvas import FULL_SCREEN, beside, blank, compose, icon, ink, swapped
from kit.captions import GOLD, ICE, both, caption, footnote
from kit.widgets import (BLUE, GREEN, ORANGE, PURPLE, RED, SKY, SLATE, WOOD, YELLOW, Ramp, button, card, disc,
                         panel, rays, ribbon, showcase, slab, well)
from kit.worlds import meadow_view

ROSE = Ramp(*"wmm")
ITEMS = (
    ("heartPlus", ROSE, "Heart", "추가 생명", "EXTRA LIFE"),
    ("invisible", PURPLE, "Ghost", "투명", "INVISIBLE"),
    ("immortal", YELLOW, "Shield", "무적", "IMMORTAL"),
    ("guidedMissile", SKY, "Missile", "유도탄", "HOMING"),
    ("doubleJump", GREEN, "Boot", "이단 점프", "DOUBLE JUMP"),
)
PACKS = (("itemFiveButton", 5, SKY), ("itemFifteenButton", 15, PURPLE), ("itemThirtyFiveButton", 35, ORANGE))
OFFER_BUTTONS = (
    ("invisibleThreeButton", SKY, "x3", "2000"),
    ("invisibleTenButton", BLUE, "x10", "6000"),
    ("getMoney", GREEN, "GET", "COINS"),
)
KOREAN_WORDS = ("아이템을 선택하세요", "추천 코스튬", "착용하면")
ENGLISH_WORDS = ("PICK YOUR ITEMS", "BONUS COSTUME", "WEAR IT:")


def backdrop(words):
    heading, costume, reward = words
    bonus = beside(caption(reward, 2), icon("Heart", 2), caption("+1", 3, GOLD), gap=6)
    return compose(
        meadow_view(*FULL_SCREEN, 96).picture(), (panel(932, 544), 0, -20),
        (ribbon(268, RED, 56), -316, 238), (well(212, 68), 250, 194), (caption(heading, 4, GOLD), -130, 168),
        (well(464, 172), -200, -172), (showcase(128, 144, SKY), -272, -163),
        (caption(costume, 2, ICE), -90, -118), (bonus, -90, -150))


def item_button(ramp, icon_name, words):
    display = compose(showcase(136, 120, ramp), (icon(icon_name, 5), 0, 0))
    return compose(slab(164, 184, WOOD), (display, 0, 18), (footnote(words), 0, -59))


def item_picture(ramp, icon_name, words):
    return compose(blank(360, 176), (rays(176, ramp.light, 220), 0, 12), (icon(icon_name, 6), 0, 14),
                   (caption(words, 4, GOLD), 0, -66))


def pack_button(ramp, words):
    """The price is written in the sunken strip."""
    return compose(slab(156, 164, ramp), (caption(words, 6, GOLD), 0, 36), (well(140, 52, rim=ramp.light), 0, -29))


def start_button(words):
    return button((340, 120), GREEN, icon("Play", 5), caption(words, 6))


def corner_marks():
    corner = icon("Corner")
    top = beside(corner, ImageOps.mirror(corner), gap=48)
    return compose(blank(152, 160), (top, 6, 52), (ImageOps.flip(top), 6, -56))


def invisibility_offer():
    yield "invisibleImmortalBackground.png", card(288, 176, WOOD, ink("K"))
    yield "invisibleTitle.png", caption("INVISIBLE", 2, GOLD)
    yield "invisibleDescription.png", showcase(112, 64, PURPLE)
    yield "invisiblePimo.png", faded(sprite("pimoTalk1.png"), 150)
    for stem, ramp, amount, price in OFFER_BUTTONS:
        label = beside(caption(amount, 2), icon("Coin", 1), caption(price, 1, GOLD), gap=2)
        yield f"{stem}.png", compose(slab(108, 38, ramp, 2), (label, 0, 2))
        yield f"{stem}Down.png", compose(slab(108, 38, SLATE, 2), (label, 0, 0))


def pictures():
    yield "gameStartBackground.jpg", backdrop(KOREAN_WORDS)
    yield "gameStartBackgroundEn.png", backdrop(ENGLISH_WORDS)
    for stem, ramp, icon_name, *words in ITEMS:
        yield from both(f"{stem}ItemButton", lambda text: item_button(ramp, icon_name, text), *words)
        yield from both(f"{stem}ItemImage", lambda text: item_picture(ramp, icon_name, text), *words)
    for stem, count, ramp in PACKS:
        yield from both(stem, lambda text: pack_button(ramp, text), f"{count}개", f"x{count}")
    yield from both("gameStartButton", start_button, "게임 시작", "START")
    yield from both("selectButton", lambda words: button((188, 60), BLUE, caption(words, 3)), "선택", "SELECT")
    yield from both("selectedButton", lambda words: button((188, 60), GREEN, caption(words, 3)), "선택됨", "SELECTED")
    yield "orangeArrow.png", compose(blank(104, 52), (swapped(icon("Arrow"), "wl", "oR"), -24, 0))
    yield "characterFrame.png", corner_marks()
    yield "badgeBackground.png", disc(56, BLUE)
    yield "badgePlus.png", icon("Plus", 3)
    yield "itemBuyBackground.png", compose(blank(640, 548), (panel(640, 500), 0, 24), (well(520, 52), 0, 38))
    bonus_tag = compose(disc(60, RED), (caption("+5", 3, GOLD), 0, 2))
    yield "plusFiveTag.png", compose(blank(96, 96), (bonus_tag, 18, 12))
    yield from invisibility_offer()
