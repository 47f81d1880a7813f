"""The weapon and costume shop. Its layout places the weapons, bars and buttons on these panels."""
from PIL import Image

from kit.canvas import CELL, FULL_SCREEN, beside, blank, compose, icon, ink
from kit.captions import ASH, GOLD, ICE, both, caption
from kit.widgets import BLUE, GREEN, LIFT, ORANGE, SLATE, cloth, panel, showcase, slab, well

WEAPONS = ("Gun", "TwinGun", "FlameGun", "Launcher")
WEAPON_PANEL, COSTUME_PANEL = (300, 460), (280, 280)
DISPLAY_Y, POWER_Y, RATE_Y = 132, 32, -68
LEVELS, LEVEL_WIDTH = 8, 16


def weapon_panel(ramp, *pieces):
    return compose(panel(*WEAPON_PANEL), (showcase(244, 136, ramp), 0, DISPLAY_Y), *pieces)


def gauge(icon_name, words, tones, y):
    """A heading; the level bar and its button go 44 below it."""
    heading = beside(icon(icon_name, 2), caption(words, 3, tones))
    return [(well(244, 96), 0, y - 20), (heading, heading.width // 2 - 112, y + 6)]


def unlocked_panel(words):
    power, rate = words
    return weapon_panel(BLUE, *gauge("Blast", power, GOLD, POWER_Y), *gauge("Bolt", rate, ICE, RATE_Y))


def locked_panel(words):
    return weapon_panel(SLATE, (icon("Lock", 6), 0, -12), (caption(words, 4, ASH), 0, -92))


def level_bar(top, middle, bottom):
    """One notch a level, so that each eighth of it ends between two."""
    notch = Image.new("RGBA", (LEVEL_WIDTH, 24), ink("k"))
    for letter, box in ((bottom, (2, 2, 14, 22)), (middle, (2, 2, 14, 18)), (top, (2, 2, 14, 6))):
        notch.paste(ink(letter), box)
    return beside(*[notch] * LEVELS, gap=0)


def price_button(size, ramp, scale):
    coin = icon("Coin", scale)
    return compose(slab(*size, ramp), (coin, (coin.width - size[0]) // 2 + 2 * CELL, LIFT))


def pictures():
    for index, name in enumerate(WEAPONS):
        yield f"weapon{index}.png", compose(blank(200, 112), (icon(name), 0, 0))
    yield "shopBackground.png", cloth(*FULL_SCREEN, "u", "c")
    yield "shopWeaponPanel.png", weapon_panel(BLUE)
    yield "shopCostumePanel.png", panel(*COSTUME_PANEL, cloth(240, 240, "U", "c"))
    yield from both("unlockedWeaponInfoBackground", unlocked_panel, ("공격력", "연사력"), ("POWER", "RATE"))
    yield from both("lockedWeaponInfoBackground", locked_panel, "잠김", "LOCKED")
    yield "levelBar.png", level_bar(*"Yyo")
    yield "levelBarBack.png", level_bar(*"Kdd")
    yield "upgradeButton.png", price_button((104, 52), GREEN, 2)
    yield "coinButton.png", price_button((184, 64), ORANGE, 3)
    yield "batterCharactorSelectButton.png", slab(184, 64, GREEN)
