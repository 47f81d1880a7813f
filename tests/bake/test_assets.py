"""Compares the names that the code can ask for, read from its string literals, with what was baked."""
import os
import plistlib
import re
import sys
import unittest
from collections import defaultdict
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.dont_write_bytecode = True
sys.path.insert(0, str(ROOT / "tools"))

from bake.contact import baked_pictures

ASSETS = Path(os.environ.get("QUORVANE_ASSETS", ROOT / "build/assets"))
FILE_NAME = r"[\w%/ ]+\.(?:png|PNG|jpg|plist|fnt|ttf|otf|csb|wav|mp3)"


def code(*patterns):
    return "\n".join(path.read_text() for pattern in patterns for path in (ROOT / "src").glob(pattern))


CODE = code("**/*.cpp", "**/*.h")
COSTUMES = re.findall(r'\{"(\w+)", "\w+", "costume\w+\.png"', CODE)
ITEMS = re.findall(r'\{ItemKind::\w+, "(\w+)"', CODE)
# What the code puts in for the % of a name.
FILLINGS = {
    **dict.fromkeys(("%sFire", "%sStand", "%sLeg", "%sJump", "%sLeg7.png"), COSTUMES),
    **dict.fromkeys(("%sItemButton.png", "%sItemImage.png"), ITEMS),
    **dict.fromkeys(("theme%dBackground.png", "theme%dTitle.png", "themeButton%d.png"), range(3)),
    **dict.fromkeys(("bubble%d.png", "bubble%dPop", "fireFlash%d.png"), range(3)),
    **dict.fromkeys(("coinTitle%d.png", "gemTitle%d.png"), range(5)),
}
# The Korean pictures that reach localizedPicture: directly, from the title's menu, the pause panel, the item packs
# and the currency shops.
LOCALIZED = (r"localizedPicture\(([^;]*?)\)", r'\{("\S+"), true, &TitleScene', r'\(("\S+"), \S+, &PauseLayer',
             r'\{ItemPack::\w+, ("\S+")', r'CurrencyShop\(\w+, ("\S+")')
# A shot ends in the standing pose.
SAME_THINGS = [{f"{costume}Fire3.png", f"{costume}Stand1.png"} for costume in COSTUMES]


def filled(names):
    return {each for name in names for each in ([name % value for value in FILLINGS[name]] if "%" in name else [name])}


def file_names(text):
    """A story line names its faces between bars."""
    return filled(re.findall(rf'["<>]({FILE_NAME})["|]', text))


def passed_to(*calls):
    return file_names(" ".join(argument for call in calls for argument in re.findall(call, CODE)))


def english_pictures():
    return {name.replace(".", "En.") for name in passed_to(*LOCALIZED)}


def layout_files():
    return file_names(" ".join(path.read_text() for path in ASSETS.glob("res/*.csb")))


def animation_names():
    """Where things move, every other lower-case word in quotes is an animation: most of them stand in tables."""
    words = re.findall(r'"([a-z%][A-Za-z\d%]{2,})"', code("world/**/*.*", "combat/**/*.*", "frontend/StoryScene.cpp"))
    called = re.findall(r'(?:animate|runAnimation)\("(\w+)"', CODE)
    return filled({*words, *called, *(name for name in FILLINGS if "." not in name)} - {"true"})


def listing(path):
    return plistlib.loads(path.read_bytes())


class AssetsTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.files = {name for path in ASSETS.glob("*/*") for name in (path.name, f"{path.parent.name}/{path.name}")}
        cls.frames = {name for path in ASSETS.glob("res/*.plist") for name in listing(path).get("frames", ())}
        cls.animations = listing(ASSETS / "res/animations.plist")["animations"]
        cls.animated = {frame for animation in cls.animations.values() for frame in animation["frames"]}
        cls.pictures = list(baked_pictures(ASSETS / "res"))
        cls.asked = file_names(CODE) | english_pictures() | layout_files()

    def test_every_name_that_can_be_asked_for_is_baked(self):
        self.assertEqual((len(COSTUMES), len(ITEMS)), (16, 5), "the tables are no longer read rightly")
        as_frames = passed_to(r"(?:fromFrame|showFrame)\(([^;]*?)\)")
        as_files = passed_to(r"(?:fromFile|showFile|(?:MenuItem|Button)::create|createDoor|Background)\(([^;]*?)[),]")
        for kind, asked, baked in (("anything", self.asked, self.files | self.frames),
                                   ("frames", as_frames, self.frames),
                                   ("files", as_files | english_pictures() | layout_files(), self.files),
                                   ("animations", animation_names(), set(self.animations)),
                                   ("animation frames", self.animated, self.frames)):
            with self.subTest(kind):
                self.assertEqual(sorted(asked - baked), [])

    def test_nothing_is_baked_that_is_never_asked_for(self):
        """This also shows up a name that the reading of the code above has missed."""
        baked = {name for name, _ in self.pictures} | {path.name for path in ASSETS.glob("sounds/*")}
        self.assertEqual(sorted(baked - self.animated - {Path(name).name for name in self.asked}), [])
        self.assertEqual(sorted(set(self.animations) - animation_names()), [])

    def test_different_things_have_different_pictures(self):
        names = defaultdict(set)
        for name, picture in self.pictures:
            names[picture.size, picture.tobytes()].add(name)
        self.assertEqual([group for group in names.values() if len(group) > 1 and group not in SAME_THINGS], [])


if __name__ == "__main__":
    unittest.main()
