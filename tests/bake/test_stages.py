"""The stage baker: what it refuses, what it writes, and that Tiled can draw every baked map."""
import base64
import os
import re
import struct
import subprocess
import sys
import tempfile
import unittest
import zlib
from collections import Counter
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path
from xml.etree import ElementTree

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools"))

from bake import stages
from bake.source import Line, SourceError
from bake.stages.legend import MARKERS, SWITCH_DOORS

ASSETS = Path(os.environ.get("QUORVANE_ASSETS", ROOT / "build/assets"))
SOUND_STAGE = """An idea
sign 1 en Run & "jump"
open X
--- 10
.
....[--]
..@.?.x.K
#
#
#
--- 10
.X..***
.X
.X.....D
##~~i~####
#
#
"""

# (this text, replaced by this, is refused at this line with these words)
REFUSALS = [
    ("@", ".", "1: needs 1 of '@'"),
    ("K", ".", "1: needs 1 of 'K'"),
    ("D", "DD", "14: cell 18,3: needs 1 of 'D'"),
    ("***", "**", "1: needs 3 of '*'"),
    ("x.K", "x_K", "7: cell 7,3: '_' is not in the legend"),
    ("..@", "o.@", "7: cell 0,3: column 0"),
    ("..@", ".#@", "7: cell 2,3: the hero needs free cells"),
    ("K\n#", ".\n#K########", "8: cell 1,2: the 3 bottom rows"),
    (".X\n.X.....D", ".X.....D\n.X", "13: cell 17,4: 'D' needs a floor"),
    ("x.K", "xyK", "7: cell 7,3: this switch has no door"),
    ("x.K", "..K", "12: cell 11,5: this door needs one switch"),
    (".X..*", "X...*", "12: cell 10,5: there is one door 'X'"),
    ("[--]", "[-.]", "6: cell 5,4: this rail stops"),
    ("[--]", ".--]", "6: cell 5,4: no rail leads here"),
    (".X\n", ".X..u\n", "13: cell 14,4: this swimmer is out of water"),
    ("sign 1", "sign 2", "7: cell 4,3: this sign has no line"),
    (".X\n", "", "11: this section has 5 rows"),
    ("***", "......***", "12: this row of 13 does not fit"),
    ("i~####", "i~##", "15: this row of 8 stops in ground"),
]


def lines_of(path, text):
    return [Line(path, number, row) for number, row in enumerate(text.splitlines(), 1)]


def checked(text):
    return stages.checked(lines_of(Path("1-4.txt"), text))


def properties_of(element):
    return {entry.get("name"): entry.get("value") for entry in element.iter("property")}


def properties_at(root, layer, x, y):
    width, height = int(root.get("width")), int(root.get("height"))
    data = zlib.decompress(base64.b64decode(root.find(f"layer[@name='{layer}']/data").text))
    (gid,) = struct.unpack_from("<I", data, 4 * ((height - 1 - y) * width + x))
    return properties_of(root.find(f"tileset/tile[@id='{gid - 1}']")) if gid else None


class StagesTest(unittest.TestCase):
    def test_mistakes_are_refused_with_their_place(self):
        for old, new, message in REFUSALS:
            with self.subTest(message), self.assertRaisesRegex(SourceError, re.escape(f"1-4.txt:{message}")):
                checked(SOUND_STAGE.replace(old, new, 1))

    def test_cells_keep_their_place_inside_closed_margins(self):
        layers = stages.Layers(checked(SOUND_STAGE))
        edition = stages.editions.Edition("", "en")
        root = ElementTree.fromstring(stages.tmx.document(layers, "tiles.png", (256, 256), edition))
        for layer, x, y, expected in [
            ("Unit", 2, 3, {"Hero": ""}),
            ("Unit", 4, 3, {"Sign": 'Run & "jump"'}),
            ("Unit", 14, 2, {"Enemy": "Piranha"}),
            ("Fore", 14, 2, {"Type": "WaterSurface"}),
            ("Stage", 0, 4, {"Type": "Block"}),
            ("Stage", 19, 9, None),
            ("Stage", 20, 9, {"Type": "Block"}),
            ("Stage", 19, 10, {"Type": "Block"}),
        ]:
            with self.subTest(layer=layer, x=x, y=y):
                self.assertEqual(properties_at(root, layer, x, y), expected)
        door = properties_of(root.find("objectgroup/object[@name='TriggerDoor1']"))
        self.assertEqual(door, {"x": "11", "y": str(int(root.get("height")) - 6), "Open": "true"})

    def test_everything_in_the_legend_is_met_in_three_stages(self):
        uses = Counter()
        for path in (ROOT / "content/stages").glob("*.txt"):
            uses.update(set(stages.text.parse(lines_of(path, path.read_text("utf-8"))).cells.values()))
        self.assertEqual([character for character in (*MARKERS, *SWITCH_DOORS) if uses[character] < 3], [])

    def test_tiled_draws_every_baked_map(self):
        maps = sorted((ASSETS / "res").glob("*.tmx"))
        self.assertTrue(maps, f"no maps under {ASSETS}")
        with tempfile.TemporaryDirectory() as folder, ThreadPoolExecutor() as pool:
            environment = os.environ | {"QT_QPA_PLATFORM": "offscreen", "XDG_RUNTIME_DIR": folder}

            def draws(path):
                command = ["tmxrasterizer", "--tilesize", "4", path, f"{folder}/{path.stem}.png"]
                image = path.parent / ElementTree.parse(path).find("tileset/image").get("source")
                return image.exists() and subprocess.run(command, env=environment).returncode == 0

            self.assertEqual([path.name for path, drawn in zip(maps, pool.map(draws, maps)) if not drawn], [])


if __name__ == "__main__":
    unittest.main()
