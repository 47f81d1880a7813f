"""The message box and what interrupts a stage: pause, continue, game over and stage clear."""
from bake.grids import enlarged, sprite
from kit import gilding, landscape, masonry
from kit.canvas import CELL, FULL_SCREEN, blank, compose, icon, ink, swapped
from kit.captions import GOLD, PINK, both, caption
from kit.painting import Painting, grown
from kit.widgets import (BLUE, FRAME, GREEN, MENU_BUTTON, ORANGE, PURPLE, RED, SKY, STEEL, banner, button, card, disc,
                         menu_button, panel, rays, ribbon, slab, timber_frame)
from kit.worlds import AFTERNOON, DARK_STONE, DUSK, MIDNIGHT, PAVING, meadow_view

SIDE_PANEL = (328, FULL_SCREEN[1])
SIDE_MIDDLE = -10
# The row of a side panel's turf, in the gap that the buttons leave.
SIDE_GROUND = 112
MENU_BUTTONS = (
    ("resumeButton", GREEN, "Play", "계속하기", "RESUME"),
    ("restartButton", ORANGE, "Again", "다시하기", "RETRY"),
    ("goToStageSelectionButton", BLUE, "Map", "스테이지", "STAGES"),
    ("homeButton", PURPLE, "House", "처음으로", "HOME"),
    ("nextStageButton", GREEN, "Arrow", "다음으로", "NEXT"),
)


def speech_bubble(width, height):
    """Its tail points left, at the speaker."""
    tail = Painting(8, 11)
    point = tail.polygon((1, 8), (7, 2), (7, 8))
    tail.fill(grown(point) & (tail.x < 7), STEEL.face)
    tail.fill(point, "k")
    return compose(blank(width + 12 * CELL, height), (card(width, height, STEEL, ink("k")), 0, 0),
                   (tail.picture(), -width // 2 - 2 * CELL, 0))


def message_box(speaker, icon_name):
    """Pimo says the message, which is written from 170 left of the middle."""
    return compose(panel(688, 424), (speech_bubble(488, 188), 52, 18), (enlarged(sprite(speaker), 3), -264, 0),
                   (ribbon(280, BLUE, 48), 0, 150), (icon(icon_name, 3), 0, 152))


def side_view(hour):
    width, height = SIDE_PANEL
    return meadow_view(width, height, height - SIDE_GROUND * CELL, hour, relief=0.54)


def side_panel(art, metal, *lines):
    """Stands at the window's left edge, so only its right side is framed."""
    width, height = SIDE_PANEL
    post = timber_frame(width * 2, height * 2).crop((width, height // 2, width * 2, height * 3 // 2))
    heading = ((enlarged(gilding.gilded(gilding.headline(word), metal), CELL), SIDE_MIDDLE, y) for word, y in lines)
    return compose(art.picture(), (post, 0, 0), *heading)


def pause_panel():
    art = side_view(MIDNIGHT)
    landscape.moon(art, 60, 21, 6)
    art.glow(48, SIDE_GROUND - 6, 34, "ffa050", 0.5)
    art.stamp(icon("Campfire", 1), 50, SIDE_GROUND + 3)
    art.stamp("pimoCamping", 26, SIDE_GROUND + 2)
    return side_panel(art, gilding.GOLD, ("PAUSE", 196))


def game_over_panel():
    art = side_view(DUSK)
    art.glow(50, SIDE_GROUND - 14, 18, "C", 0.3)
    art.stamp(icon("Grave", 1), 27, SIDE_GROUND + 3)
    art.stamp(icon("Spirit", 1), 52, SIDE_GROUND - 4)
    for x in (4, 73):
        art.stamp("scenePine", x, SIDE_GROUND + 1, haze=(DUSK.light, 0.7))
    return side_panel(art, gilding.EMBER, ("GAME", 252), ("OVER", 172))


def confetti(art, lowest):
    for seed, letter in enumerate("yRmHw"):
        scraps = art.chance(seed, 1 + seed % 2, 2 - seed % 2) < 0.004 * (1 - art.y / lowest)
        art.fill(scraps, letter)


def stage_clear_panel(words):
    """The three stars make an arch over Pimo."""
    art = meadow_view(640 - 2 * FRAME, 480, 124, relief=0.72)
    confetti(art, 80)
    view = compose(art.picture(), (rays(400, "Y", 130), 0, 110), (enlarged(sprite("pimoCheering"), 3), 0, -52))
    return compose(blank(640, 600), (panel(640, 520, view), 0, -8), (banner(580, words, size=6), 0, 236))


def spotlit_cell(width, height, floor):
    art = Painting(width // CELL, height // CELL)
    middle = art.width // 2
    masonry.bricks(art, art.all, DARK_STONE, 14, 7)
    masonry.flagstones(art, floor, PAVING, 30)
    beam = (abs(art.x - middle) < 8 + art.y * 0.25) & (art.y < floor + 8) | art.disc(middle, floor + 8, 31, 5)
    art.tint(~beam, "1c1430", 0.55)
    art.fade(~beam, art.distance(middle, floor - 14) / 80 - 0.2, "k", 0.7)
    art.tint(beam, "ffe9c8", 0.2)
    art.fade(art.all, (24 - art.y) / 14, "k", 0.9, 3)
    art.tint(art.disc(middle, floor + 8, 20, 6), "k", 0.45)
    art.stamp("pimoDazed", middle, floor + 9)
    return art.picture()


def continue_panel():
    """The broken heart balances the video button on the left."""
    dizziness = ((swapped(icon("Sparkle", 3), "wY", "Yy"), x, y) for x, y in ((-72, 56), (-8, 80), (64, 60)))
    return compose(panel(640, 540, spotlit_cell(640 - 2 * FRAME, 540 - 2 * FRAME, 82)), *dizziness,
                   (icon("BrokenHeart"), 200, 0), (ribbon(456, RED), 0, 195))


def revive_button(words):
    return button((380, 88), GREEN, caption(words), icon("Gem"), caption("x2", 4, PINK))


def pictures():
    yield "dialogBoxBackground.png", message_box("pimoSpeaking", "Notice")
    yield "dialogBoxBackgroundReally.png", message_box("pimoWeeping", "BrokenHeart")
    yield "yesButton.png", slab(216, 80, ORANGE)
    yield "noButton.png", slab(216, 80, SKY)
    yield "yesButtonShort.png", slab(*MENU_BUTTON, ORANGE)
    yield "longOkButton.png", button((400, 100), ORANGE, caption("OK", 7))
    yield "yellowCloseButton.png", compose(disc(72, RED), (icon("Cross"), 0, 2))
    for stem, ramp, icon_name, *words in MENU_BUTTONS:
        yield from both(stem, lambda text: menu_button(ramp, icon_name, text), *words)

    yield "pauseBackground.jpg", pause_panel()
    yield "gameOverBackground.png", game_over_panel()
    yield "reviveBackground.png", continue_panel()
    yield from both("reviveBackgroundFont", lambda words: caption(words, 5, GOLD), "계속할까요?", "CONTINUE?")
    yield from both("reviveButton", revive_button, "부활하기", "REVIVE")
    yield from both("successBackground", stage_clear_panel, "스테이지 클리어!", "STAGE CLEAR!")
    yield "afternoonBackground.png", meadow_view(*FULL_SCREEN, 96, AFTERNOON).picture()
