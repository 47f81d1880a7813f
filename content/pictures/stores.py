"""The balance bar, the coin and gem stores and the starter offer."""
from PIL import ImageOps

from bake.grids import enlarged
from kit import hoards
from kit.canvas import beside, blank, compose, icon, ink, mix, swapped
from kit.captions import GOLD, LIME, PINK, both, caption
from kit.widgets import (BLUE, GREEN, ORANGE, PURPLE, RED, SKY, STEEL, WOOD, banner, button, card, panel,
                         showcase, slab, sparkles, well)

COIN_PACKS = (("1,000", 0), ("5,000", 0), ("11,000", 10), ("36,000", 20), ("65,000", 30))
GEM_PACKS = (("10", 0), ("50", 0), ("110", 10), ("360", 20), ("650", 30))
# The stores place their title this far left of the panel's middle.
TITLE_OFFSET = 23
# The gem store places its packs this much further left than the coin shop does.
GEM_ROW_SHIFT = 20


def balance(icon_name, can_buy):
    plus = [(compose(slab(40, 44, GREEN), (icon("Plus", 2), 0, 2)), 82, 0)] if can_buy else []
    return compose(blank(204, 60), (card(184, 48, STEEL, ink("K")), 0, -1), (icon(icon_name), -76, 0), *plus)


def store_panel(hint):
    down = ImageOps.flip(swapped(icon("Up", 2), "wl", "Yy"))
    return compose(panel(668, 608), (well(592, 452), 0, -38), (beside(down, caption(hint, 2), down), 0, -273))


def pack_plate():
    return compose(card(572, 140, WOOD, mix("K", "d", 0.35)), (showcase(128, 112, BLUE), -208, 2))


def store_title(words, ramp):
    return compose(blank(520, 100), (banner(460, words, ramp), TITLE_OFFSET, 0))


def pack_title(hoard, amount, bonus, tones, shift=0):
    extra = [(caption(f"+{bonus}% BONUS", 2, LIME), 64 - shift, -26)] if bonus else []
    count = caption(amount, 4 if len(amount) > 3 else 5, tones)
    title = compose(blank(336, 128), (enlarged(hoard, 3), -98, 2), (count, 64 - shift, 12 if bonus else 0), *extra)
    return compose(blank(336 + 2 * shift, 128), (title, shift, 0))


def flag_shop():
    def background(words):
        return compose(panel(668, 448), (well(592, 308), 0, -38), (banner(460, words, GREEN), 0, 160))

    yield from both("flagShopBackground", background, "깃발 상점", "FLAG SHOP")
    flag = swapped(icon("Flag", 1), "CcUu", "oRRr")
    for rank, (count, flags) in enumerate((("5", 1), ("20", 2))):
        yield f"flagTitle{rank}.png", pack_title(beside(*[flag] * flags, gap=0), count, 0, LIME)


def starter_pack(ramp, name, amount, *goods):
    """Its price is written over the foot of the card, 124 below the middle."""
    coins = beside(icon("Coin", 3), caption(amount, 4, GOLD), gap=4)
    return compose(card(232, 340, ramp, ink("K")), (caption(name, 3), 0, 140), (showcase(200, 152, ramp), 0, 40),
                   *goods, (coins, 0, -60), (slab(200, 68, GREEN), 0, -122))


def starter_offer():
    yield "starterPanel.png", compose(panel(820, 540), (banner(580, "STARTER PACKS"), 0, 200),
                                      *sparkles((-332, 204, 4), (-356, 168, 2), (328, 176, 3)))
    yield "starterPackSmall.png", starter_pack(SKY, "SCOUT", "1,000", (enlarged(hoards.coins(1), 4), 0, 40))
    yield "starterPackMiddle.png", starter_pack(PURPLE, "RANGER", "6,000", (enlarged(hoards.coins(2), 4), 0, 40))
    yield "starterPackBig.png", starter_pack(
        RED, "CHAMPION", "15,000", (enlarged(hoards.coins(3), 3), 0, 68), (icon("Launcher", 3), 0, -4))


def pictures():
    for stem, icon_name in (("coin", "Coin"), ("gem", "Gem")):
        yield f"{stem}.png", icon(icon_name)
        yield f"{stem}TopButton.png", balance(icon_name, can_buy=True)
        yield f"{stem}TopButton_NoIAP.png", balance(icon_name, can_buy=False)
    yield "flag.png", icon("Flag")
    yield "multiplier.png", icon("Times", 3)
    yield from both("goldShopBackground", store_panel, "밀어서 더 보기", "DRAG FOR MORE")
    yield "goldShopItemBackground.png", pack_plate()
    yield "blueButton.png", slab(192, 84, SKY)
    yield "blueLongButton.png", slab(232, 84, SKY)
    yield "buyButton.png", button((160, 72), GREEN, caption("BUY"))
    yield from both("coinTitle", lambda words: store_title(words, ORANGE), "코인 상점", "COIN SHOP")
    yield from both("gemTitle", lambda words: store_title(words, PURPLE), "보석 상점", "GEM STORE")
    yield from both("recommandTag", lambda words: button((84, 40), RED, caption(words, 2, GOLD)), "추천", "BEST")
    for rank, (coin_pack, gem_pack) in enumerate(zip(COIN_PACKS, GEM_PACKS)):
        yield f"coinTitle{rank}.png", pack_title(hoards.coins(rank), *coin_pack, GOLD)
        yield f"gemTitle{rank}.png", pack_title(hoards.gems(rank), *gem_pack, PINK, GEM_ROW_SHIFT)
    yield from starter_offer()
    yield from flag_shop()
