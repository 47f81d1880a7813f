"""The weapon and costume shop. content/layouts/Shop.txt places the weapons, bars and buttons on these panels."""
from PIL import Image

from kit.canvas import beside, blank, compose, icon, ink
from kit.captions import ASH, GOLD, ICE, LIME, both, caption, footnote
from kit.widgets import BLUE, GREEN, LIFT, ORANGE, SKY, SLATE, button, panel, showcase, slab, well

WEAPONS = (
    ("Gun", "권총", "GUN"),
    ("TwinGun", "쌍권총", "DOUBLE GUN"),
    ("FlameGun", "화염 방사기", "FLAME GUN"),
    ("Launcher", "로켓 발사기", "ROCKET LAUNCHER"),
)
WEAPON_PANEL, COSTUME_PANEL, WIDE_BUTTON = (300, 420), (280, 280), (184, 64)
DISPLAY_Y, POWER_Y, RATE_Y, BUTTON_Y = 128, 16, -78, -162
LEVELS, LEVEL_WIDTH = 8, 16


def weapon(icon_name, words):
    return compose(blank(252, 124), (icon(icon_name), 0, 10), (footnote(words), 0, -44))


def weapon_panel(ramp, *pieces):
    return compose(panel(*WEAPON_PANEL), (showcase(252, 124, ramp), 0, DISPLAY_Y), *pieces)


def gauge(icon_name, words, tones, y):
    """The level bar covers the empty one, and the upgrade button covers the "MAX"."""
    heading = beside(icon(icon_name, 2), caption(words, 3, tones), gap=0)
    return [(well(260, 88), 0, y), (heading, heading.width // 2 - 126, y + 18), (level_bar(*"Kdd"), -54, y - 18),
            (caption("MAX", 4, tones), 72, y)]


def unlocked_panel(words):
    """The select button covers the last of the words."""
    power, rate, equipped = words
    return weapon_panel(BLUE, *gauge("Blast", power, GOLD, POWER_Y), *gauge("Bolt", rate, ICE, RATE_Y),
                        (caption(equipped, 3, LIME), 0, BUTTON_Y + LIFT))


def locked_panel(words):
    return weapon_panel(SLATE, (icon("Lock", 6), 0, -4), (caption(words, 4, ASH), 0, -88))


def costume_panel():
    """Light enough for a locked costume's black silhouette."""
    return compose(panel(*COSTUME_PANEL), (showcase(232, 124, SKY), 0, 22))


def level_bar(top, middle, bottom):
    """One notch a level, so that each eighth of it ends between two."""
    notch = Image.new("RGBA", (LEVEL_WIDTH, 24), ink("k"))
    for letter, box in ((bottom, (2, 2, 14, 22)), (middle, (2, 2, 14, 18)), (top, (2, 2, 14, 6))):
        notch.paste(ink(letter), box)
    return beside(*[notch] * LEVELS, gap=0)


def upgrade_button(words):
    return compose(slab(108, 76, GREEN), (footnote(words), 0, 19), (icon("Coin", 1), -37, -10))


def select_button(words):
    return button(WIDE_BUTTON, GREEN, caption(words, 3))


def pictures():
    for index, (icon_name, *names) in enumerate(WEAPONS):
        yield from both(f"weapon{index}", lambda words: weapon(icon_name, words), *names)
    yield "shopCostumePanel.png", costume_panel()
    yield from both("unlockedWeaponInfoBackground", unlocked_panel, ("공격력", "연사력", "사용 중"),
                    ("POWER", "RATE", "EQUIPPED"))
    yield from both("lockedWeaponInfoBackground", locked_panel, "잠김", "LOCKED")
    yield "levelBar.png", level_bar(*"Yyo")
    yield from both("upgradeButton", upgrade_button, "강화", "LV UP")
    yield "coinButton.png", compose(slab(*WIDE_BUTTON, ORANGE), (icon("Coin", 3), -62, LIFT))
    yield "batterCharactorSelectButton.png", slab(*WIDE_BUTTON, GREEN)
    yield from both("weaponSelectButton", select_button, "선택", "SELECT")
