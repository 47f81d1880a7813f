"""The player's program, in a real window on a virtual display, worked with a real mouse and keyboard."""
import os
import sqlite3
import subprocess
import tempfile
import time
import unittest
from pathlib import Path

from PIL import ImageChops, ImageGrab, ImageStat

PROGRAM = os.environ["QUORVANE_PROGRAM"]
PATIENCE_SECONDS = 60
DESIGN = (960, 640)
NO_DESKTOP = {name: value for name, value in os.environ.items() if name not in ("DISPLAY", "WAYLAND_DISPLAY")}

# Design points from the top left
START_PROMPT = (480, 340)
FIRST_THEME = (480, 380)
FIRST_STAGE = (192, 280)
SKIP = (810, 570)
PAUSE_TO_STAGES = (154, 570)
QUIT_YES = (610, 455)


def wait_for(what, condition):
    deadline = time.monotonic() + PATIENCE_SECONDS
    while not (result := condition()):
        if time.monotonic() > deadline:
            raise AssertionError(f"gave up waiting for {what}")
        time.sleep(0.05)
    return result


class CommandLine(unittest.TestCase):
    def run_program(self, *arguments):
        with tempfile.TemporaryDirectory() as home:
            environment = NO_DESKTOP | {"XDG_DATA_HOME": home}
            return subprocess.run([PROGRAM, *arguments], env=environment, capture_output=True, text=True, timeout=60)

    def test_help_explains_options_and_keys(self):
        result = self.run_program("--help")
        self.assertEqual(result.returncode, 0)
        for word in ("--size", "--language", "--data-dir", "--assets", "--time-service", "Esc"):
            self.assertIn(word, result.stdout)

    def test_a_bad_option_or_no_display_gives_one_line(self):
        for arguments, word in [
            (["--size", "12"], "--size"),
            (["--language", "xx"], "--language"),
            (["--what"], "--what"),
            ([], "display"),
        ]:
            with self.subTest(arguments):
                result = self.run_program(*arguments)
                self.assertGreater(result.returncode, 0)
                self.assertEqual(len(result.stderr.splitlines()), 1, result.stderr)
                self.assertIn(word, result.stderr)


class RealWindow(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        server = self.start(["Xvfb", "-displayfd", "1", "-screen", "0", "1400x900x24"], stdout=subprocess.PIPE)
        self.display = ":" + server.stdout.readline().decode().strip()
        self.environment = NO_DESKTOP | {"DISPLAY": self.display, "SDL_AUDIODRIVER": "none"}
        self.size = DESIGN
        options = ["--size", "%dx%d" % DESIGN, "--language", "en", "--data-dir", self.folder]
        log = self.enterContext(open(self.folder / "log", "w"))
        self.game = self.start([PROGRAM, *options], env=self.environment, stderr=log)
        wait_for("the launch", lambda: self.logged("title made"))
        self.window = wait_for("the window", lambda: self.xdotool("search", "--onlyvisible", "--name", "Quorvane"))
        self.xdotool("windowmove", self.window, 0, 0, "windowfocus", self.window)

    def start(self, command, **options):
        process = self.enterContext(subprocess.Popen(command, **options))
        self.addCleanup(process.terminate)
        return process

    def xdotool(self, *words):
        result = subprocess.run(["xdotool", *map(str, words)], env=self.environment, capture_output=True, text=True)
        return result.stdout.strip()

    def logged(self, text):
        return (self.folder / "log").read_text().count(text)

    def screen(self):
        return ImageGrab.grab((0, 0, *self.size), xdisplay=self.display)

    def click(self, point):
        scale = min(self.size[0] / DESIGN[0], self.size[1] / DESIGN[1])
        x, y = (round(side / 2 + (at - design / 2) * scale) for at, side, design in zip(point, self.size, DESIGN))
        self.xdotool("mousemove", x, y, "click", 1)

    def repeat_until_logged(self, text, act):
        """The game takes no input while its scenes change, and this machine may be slow."""
        before = self.logged(text)

        def attempt():
            act()
            deadline = time.monotonic() + 1.5
            while self.logged(text) == before and time.monotonic() < deadline:
                time.sleep(0.05)
            return self.logged(text) > before

        wait_for(text, attempt)

    def hold(self, key, seconds):
        self.xdotool("keydown", key, "sleep", seconds, "keyup", key)

    def is_dimmed(self, brightness):
        return ImageStat.Stat(self.screen().convert("L")).mean[0] < brightness * 0.8

    def expect_change(self, what, box, act):
        before = self.screen().crop(box)
        wait_for(what, lambda: act() or ImageChops.difference(before, self.screen().crop(box)).getbbox())

    def test_from_the_logo_into_a_stage_and_out_through_the_quit_box(self):
        wait_for("the logo's red dragon", lambda: (214, 58, 68) in self.screen().crop((380, 100, 580, 300)).getdata())
        self.repeat_until_logged("set theme ends", lambda: self.click(START_PROMPT))
        self.repeat_until_logged("starTotal", lambda: self.click(FIRST_THEME))
        self.repeat_until_logged("stage select theme: 0, stage: 0", lambda: self.click(FIRST_STAGE))
        self.repeat_until_logged("VNStage1_1_En.tmx", lambda: self.click(SKIP))
        time.sleep(2)

        self.xdotool("keydown", "z")
        self.expect_change("a shot", (790, 300, 960, 345), lambda: None)
        self.xdotool("keyup", "z")
        self.expect_change("a jump to move the camera", (0, 440, 960, 490), lambda: self.hold("x", 0.15))
        self.repeat_until_logged("encountered: Jump", lambda: self.hold("Right", 0.5))

        brightness = ImageStat.Stat(self.screen().convert("L")).mean[0]
        self.xdotool("key", "Escape")
        wait_for("the pause popup", lambda: self.is_dimmed(brightness))

        self.size = (1300, 700)
        self.xdotool("windowsize", self.window, *self.size)
        wait_for("bars beside the picture", lambda: 120 <= (self.screen().getbbox() or [0])[0] <= 130)

        self.repeat_until_logged("starTotal", lambda: self.click(PAUSE_TO_STAGES))
        self.repeat_until_logged("PAGE_TITLE backk", lambda: self.xdotool("key", "Escape"))
        wait_for("the end", lambda: self.click(QUIT_YES) or self.game.poll() is not None)

        self.assertEqual(self.game.returncode, 0)
        self.assertEqual(self.logged("[error]"), 0)
        with sqlite3.connect(self.folder / "settings.db") as save:
            (negated_coins,) = save.execute("SELECT value FROM settings WHERE key = 'CCnt'").fetchone()
        self.assertLess(negated_coins, 0)
