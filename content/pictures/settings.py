"""The settings screen, the options popup and the achievements list."""
from PIL import ImageOps

from kit.canvas import beside, blank, compose, greyed, icon, ink, mix, swapped
from kit.captions import ASH, WHITE, both, caption
from kit.widgets import (BLUE, GREEN, PURPLE, RED, SKY, SLATE, STEEL, YELLOW, banner, button, card, disc, panel,
                         slab, well)

SLIDER_WIDTH = 300
# An achievement's texts and button centre on this height, below the middle of its row.
ROW_MIDDLE = -26


def speaker(mark):
    return compose(blank(56, 44), (icon("Speaker", 3), -14, 0), (mark, 14, 0))


def pad_legend():
    def key(ramp, icon_name):
        return compose(disc(52, ramp, 2), (icon(icon_name, 2), 0, 2))

    right = key(STEEL, "Pointer")
    keys = (((ImageOps.mirror(right), right), "MOVE"), ((key(RED, "Sight"),), "FIRE"), ((key(SKY, "Leap"),), "JUMP"))
    return beside(*(beside(*pictures, caption(words, 3, ASH)) for pictures, words in keys), gap=72)


def settings_panel():
    music = [(icon("Note"), -312, 78), (caption("MUSIC", 3), -214, 76)]
    sound = [(speaker(icon("Waves", 3)), 12, 78), (caption("SOUND", 3), 106, 76)]
    size = [(icon("Gamepad", 3), -312, -2), (caption("BUTTON SIZE", 3), -168, -4)]
    # The slider's caption appears under the last row.
    rows = [(well(752, 76), 0, y) for y in (78, -3, -84)]
    return compose(panel(836, 540), (banner(460, "SETTINGS", BLUE), 0, 188), *rows, *music, *sound, *size,
                   (pad_legend(), 0, -82))


def achievements_panel(words):
    """The trophy balances the games service's button on the left."""
    return compose(panel(884, 600), (well(832, 464), -4, -36), (banner(580, words, PURPLE), 0, 240),
                   (icon("Trophy", 3), 356, 224))


def achievement_row(ramp, colour, emblem):
    """The texts are written in the large well and the reward in the small one."""
    face = compose(card(808, 136, ramp, colour), (well(464, 104, rim=ramp.shade), -104, 2),
                   (well(112, 64, rim=ramp.shade), 194, -6), (icon("Gem", 3), 166, -4))
    return compose(blank(808, 184), (face, 4, ROW_MIDDLE), (emblem, -364, ROW_MIDDLE))


def claim_button(words, ramp=GREEN, tones=WHITE):
    return button((124, 76), ramp, caption(words, 3, tones))


def settings_pictures():
    box = compose(blank(72, 64), (card(56, 56, STEEL, ink("K")), 0, 0))
    yield "mainOptionBackgroundEn.png", settings_panel()
    yield "optionBackground.png", compose(panel(656, 456), (banner(420, "OPTIONS", BLUE), 0, 160))
    yield "checkBoxUnchecked.png", box
    yield "checkBoxChecked.png", compose(box, (icon("Check"), 2, 6))
    yield "volumeBar.png", card(SLIDER_WIDTH, 28, SKY, ink("u"))
    yield "mainOptionSnail.png", compose(blank(88, 76), (icon("Snail"), 0, 10))
    yield "kakaoProgressBarButton.png", disc(48, YELLOW)
    yield "soundOn.png", speaker(icon("Waves", 3))
    yield "soundOff.png", speaker(swapped(icon("Times", 3), "wl", "Rr"))
    yield "privacyButton.png", button((264, 80), BLUE, icon("Lock", 3), caption("PRIVACY", 3))
    yield "kakaoLogoutButton.png", button((240, 76), SLATE, icon("Doorway", 3), caption("LOG OUT", 3))
    yield "signoutButton.png", button((140, 56), RED, caption("SIGN OUT", 2))


def achievement_pictures():
    medal = icon("Medal")
    yield from both("achievementBackground", achievements_panel, "업적", "ACHIEVEMENTS")
    yield "achievementItemBackground.png", achievement_row(STEEL, mix("K", "d", 0.5), greyed(medal))
    yield "achievementItemReceiveBackground.png", achievement_row(YELLOW, ink("p"), medal)
    yield "achievementItemReceivedBackground.png", achievement_row(GREEN, ink("g"), icon("Check", 3))
    yield from both("achievementReceiveButton", claim_button, "받기", "CLAIM")
    yield from both("achievementReceiveButtonDisabled", lambda words: claim_button(words, SLATE, ASH), "받기", "CLAIM")
    yield "games_controller.png", compose(slab(65, 60, GREEN, 2), (icon("Gamepad", 2), 0, 2))


def pictures():
    yield from settings_pictures()
    yield from achievement_pictures()
