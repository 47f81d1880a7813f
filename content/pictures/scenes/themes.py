"""The pictures of the theme and stage selection."""
from typing import Callable, NamedTuple

from bake.grids import enlarged
from kit import gilding, landscape, widgets, worlds
from kit.canvas import bare_icon, blank, compose, mix, tiled
from kit.captions import GOLD, caption
from kit.nature import Outdoors, cloud_bank
from kit.painting import PIXEL, Painting

SCREEN = (376, 180)
SCREEN_GROUND = 154
BUTTON = (528, 432)
VIEW = (122, 98)
VIEW_GROUND = 87
SKY = ("232a66", "2a3f86", "2c56a8", "3a74c8", "5498e0", "7cbcee", "b4dcf4", "ffe6c8")


class World(NamedTuple):
    name: str
    paint: Callable
    metal: tuple
    ramp: widgets.Ramp
    # Sprite, x and height above the ground of those met there.
    cast: tuple


WORLDS = (
    World("MOUNTAIN", worlds.mountains, gilding.LEAF, widgets.GREEN, (("wolf1.png", 80, 0), ("chick1.png", 104, 0))),
    World("CITY", worlds.city, gilding.ICE, widgets.BLUE, (("dog1.png", 78, 0), ("lizardStand.png", 106, 0))),
    World("CASTLE", worlds.castle, gilding.EMBER, widgets.PURPLE,
          (("armorLizardStand.png", 106, 0), ("bat1.png", 106, 44))),
)


def button(world):
    art = Painting(*VIEW)
    world.paint(art, VIEW_GROUND)
    for frame in ("pimoFire1.png", "pimoLeg2.png"):
        art.stamp(frame, 28, VIEW_GROUND)
    for frame, x, height in world.cast:
        art.stamp(frame, x, VIEW_GROUND - height, mirror=True)
    # The game writes the theme's number on the medal.
    plate = widgets.riveted(widgets.slab(BUTTON[0] - 40, 96, world.ramp), 16)
    heading = (plate, 0, 156), (caption(world.name, 5), -52, 162), (widgets.disc(96, widgets.SLATE), 146, 164)
    return compose(widgets.panel(*BUTTON, art.picture()), *heading)


def stage_background(world):
    art = Painting(*SCREEN)
    world.paint(art, SCREEN_GROUND)
    art.fade(art.all, (art.y - SCREEN_GROUND) / 26, "k", 0.5)
    return art.picture()


def stage_title(world):
    """A board on two ropes, long enough to leave the top of the tallest window."""
    name = gilding.gilded(gilding.headline(world.name), world.metal, depth=2)
    name = enlarged(name.crop(name.getbbox()), PIXEL)
    board = widgets.riveted(widgets.card(name.width + 64, 116, widgets.WOOD, mix("b", "k", 0.25)), 18)
    rope = tiled(bare_icon("Rope"), 16, 96)
    ropes = ((rope, side * (board.width // 2 - 56), 96) for side in (-1, 1))
    return compose(blank(board.width, 288), *ropes, (board, 0, 0), (name, 0, 2))


def above_the_clouds():
    art = Painting(*SCREEN)
    landscape.sky(art, 140, SKY)
    landscape.stars(art, 40, ((100, 44), (290, 22), (30, 26)))
    landscape.clouds(art, ("9cc8f2", "74acea", "5c9ce2"), (40, 70, 60), (310, 56, 70), (150, 84, 50))
    summits = (20, 96), (92, 82), (190, 100), (286, 78), (352, 98)
    landscape.mountains(art, summits, 160, ("8ea4d8", "6a7ebc"), ("fff6ea", "bccbea"), "e8e4f4")
    sea = Outdoors.within(art, seed=2)
    for level, tones in ((34, ("fff4e4", "e4d8ee")), (20, ("fff0e8", "c8c4ea")), (4, ("e4e0f8", "a4a8dc"))):
        cloud_bank(sea, level, tones)
    return art.picture()


def pictures():
    sky = above_the_clouds()
    for name, words in (("themeBackground.jpg", "테마 선택"), ("themeBackgroundEn.png", "SELECT THEME")):
        yield name, compose(sky, (widgets.ribbon(480), 0, 250), (caption(words, 4, GOLD), 0, 250))
    for index, world in enumerate(WORLDS):
        yield f"themeButton{index}.png", button(world)
        yield f"theme{index}Background.png", stage_background(world)
        yield f"theme{index}Title.png", stage_title(world)
