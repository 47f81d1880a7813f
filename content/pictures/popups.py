"""The message box and what interrupts a stage: pause, continue, game over and stage clear."""
from PIL import Image

from kit.canvas import CELL, FULL_SCREEN, blank, compose, icon, ink
from kit.captions import GOLD, PINK, both, caption
from kit.widgets import (BLUE, FRAME, GREEN, MENU_BUTTON, ORANGE, PURPLE, RED, SKY, banner, button, cloth,
                         disc, menu_button, panel, rays, ribbon, slab, sparkles, timber_frame, well)
from kit.worlds import AFTERNOON, DUSK, MIDNIGHT, meadow_view

SIDE_PANEL = (328, FULL_SCREEN[1])
SIDE_MIDDLE = -10
MENU_BUTTONS = (
    ("resumeButton", GREEN, "Play", "계속하기", "RESUME"),
    ("restartButton", ORANGE, "Again", "다시하기", "RETRY"),
    ("goToStageSelectionButton", BLUE, "Map", "스테이지", "STAGES"),
    ("homeButton", PURPLE, "House", "처음으로", "HOME"),
    ("nextStageButton", GREEN, "Arrow", "다음으로", "NEXT"),
)


def message_box(icon_name):
    return compose(panel(568, 424), (well(480, 184), 0, 20), (ribbon(280, BLUE, 48), 0, 146),
                   (icon(icon_name), 0, 148))


def side_panel(*pieces):
    """Stands at the window's left edge, so only its right side is framed."""
    width, height = SIDE_PANEL
    post = timber_frame(width * 2, height * 2).crop((width, height // 2, width * 2, height * 3 // 2))
    return compose(cloth(width, height), (post, 0, 0), *((picture, SIDE_MIDDLE, y) for picture, y in pieces))


def framed_view(height, sky, icon_name):
    view = meadow_view(256, height, 20, sky).picture()
    subject = icon(icon_name)
    view = compose(view, (subject, 0, (subject.height - height) // 2 + 2 * CELL))
    return compose(well(264, height + 2 * CELL), (view, 0, 0))


def pause_panel():
    return side_panel((banner(300, "PAUSE", BLUE), 216), (framed_view(120, MIDNIGHT, "Campfire"), -35))


def game_over_panel():
    title = compose(ribbon(300, RED, 132), (caption("GAME", 6, GOLD), 0, 28), (caption("OVER", 6, GOLD), 0, -22))
    return side_panel((title, 204), (framed_view(104, DUSK, "Grave"), -46))


def stage_clear_panel(words):
    width, height = 640 - 2 * FRAME, 332
    view = compose(meadow_view(width, height, 32).picture(), (rays(480, "w", 170), 0, 20))
    lining = compose(cloth(width, 480), (Image.new("RGBA", (width, height + CELL), ink("k")), 0, 72), (view, 0, 74))
    confetti = sparkles((-232, 110, 4), (240, 84, 4), (-96, 132, 3), (-256, 20, 2), (262, 140, 2))
    return compose(blank(640, 600), (panel(640, 520, lining), 0, -8), *confetti, (banner(580, words, size=6), 0, 236))


def continue_panel():
    return compose(panel(640, 540), (rays(400, "P", 200), 0, 0), (icon("BrokenHeart", 8), 0, -4),
                   (ribbon(456, PURPLE), 0, 195), *sparkles((132, 76, 4), (160, -60, 3), (-116, 96, 2)))


def revive_button(words):
    return button((380, 88), GREEN, caption(words), icon("Gem"), caption("x2", 4, PINK))


def pictures():
    yield "dialogBoxBackground.png", message_box("Notice")
    yield "dialogBoxBackgroundReally.png", message_box("Tears")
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
