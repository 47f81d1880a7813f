import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools"))

from bake import layouts
from bake.source import SourceError


def parse(*lines):
    with tempfile.TemporaryDirectory() as folder:
        path = Path(folder) / "Test.txt"
        path.write_text("\n".join(["layout size=960,640", *lines]), encoding="utf-8")
        return layouts.parse(path)["children"]


class LayoutTest(unittest.TestCase):
    def test_a_repeated_widget_numbers_and_moves_its_copies_but_not_their_children(self):
        *panels, after = parse(
            "sprite panel_{n} picture=panel.png at=10,20 repeat=3 step=100,0",
            "    button picture=item{n}{En}.png picture.pt=other.png from=top at=0,-5",
            "node size=1,1")
        self.assertEqual([(panel["name"], panel["position"]) for panel in panels],
                         [("panel_0", [10, 20]), ("panel_1", [110, 20]), ("panel_2", [210, 20])])
        button = panels[2]["children"][0]
        self.assertEqual(button["picture"], {"en": "item2En.png", "ko": "item2.png", "pt": "other.png"})
        self.assertEqual((button["pin"], button["position"]), ([0.5, 1], [0, -5]))
        self.assertEqual(after["children"], [])

    def test_a_mistake_names_its_file_and_line(self):
        mistakes = {
            "slider size=1,1": "none of",
            "sprite at=1,1": "needs 'picture'",
            "node size=1,1 colour=1,2,3": "takes no 'colour'",
            "node size=1": "2 number",
            "node size=1,wide": "not a number",
            "node size=1,1 from=middle": "one of",
            'text text="open fontSize=9': "not closed",
            "  node size=1,1": "indentation",
        }
        for line, complaint in mistakes.items():
            with self.subTest(line), self.assertRaisesRegex(SourceError, f"Test.txt:4: .*{complaint}"):
                parse("node size=1,1", "    node size=1,1", line)
