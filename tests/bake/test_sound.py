"""Measures the baked sounds as the game's mixer decodes them, and checks that mistakes name their line."""
import ctypes
import ctypes.util
import os
import sys
import unittest
from functools import lru_cache
from pathlib import Path

import numpy as np

ROOT = Path(__file__).resolve().parents[2]
sys.dont_write_bytecode = True
sys.path.insert(0, str(ROOT / "tools"))

from bake.sound import INSTRUMENTS, effects, levels, score, synth, tunes
from bake.source import Line, SourceError, peek_lines

SOUNDS = Path(os.environ.get("QUORVANE_ASSETS", ROOT / "build/assets")) / "sounds"
MUSIC_VOLUME = 0.5
SIGNED_16_BIT = 0x8010
LOOPS = {
    "VantleBright.mp3": "title.txt",
    "VantleExciting.mp3": "stage.txt",
    "Quorvane_whosBoss.mp3": "boss.txt",
    "Quorvane2Bright_NoEffect.mp3": "holiday.txt",
}
JINGLES = ["success1.wav", "success2.wav", "success3.wav"]
RAPID = ["Coin.wav", "GunFire.wav", "MachineGun1.wav", "MachineGun2.wav", "jump_sound.wav", "noise37.wav"]
EFFECTS = RAPID + [
    "FireSmall.wav", "FireMiddle.wav", "ShotGun.wav", "Medicine.wav", "Spring.wav", "DdalKack.wav", "coin69.wav",
    "powerUp45.wav", "rocketLaunch.wav", "explosion_birdSound.wav", "powerUp_goingUp.wav",
]
ONE_SHOTS = EFFECTS + JINGLES + ["GameOver_Music.mp3"]


class Chunk(ctypes.Structure):
    _fields_ = [("allocated", ctypes.c_int), ("data", ctypes.c_void_p), ("size", ctypes.c_uint32)]


@lru_cache(maxsize=None)
def mixer():
    os.environ["SDL_AUDIODRIVER"] = "dummy"
    library = ctypes.CDLL(ctypes.util.find_library("SDL2_mixer"))
    library.SDL_RWFromFile.restype = ctypes.c_void_p
    library.Mix_LoadWAV_RW.restype = ctypes.POINTER(Chunk)
    library.Mix_OpenAudio(synth.RATE, SIGNED_16_BIT, 2, 1024)
    return library


@lru_cache(maxsize=None)
def decoded(name):
    file = ctypes.c_void_p(mixer().SDL_RWFromFile(bytes(SOUNDS / name), b"rb"))
    chunk = mixer().Mix_LoadWAV_RW(file, 1)
    assert chunk, f"{name} does not load"
    return np.frombuffer(ctypes.string_at(chunk[0].data, chunk[0].size), "<i2").reshape(-1, 2) / 32768


def seconds(name):
    return len(decoded(name)) / synth.RATE


def peak(samples):
    return np.abs(samples).max()


def parse_tune(lines):
    return score.parse(lines, score.parse_instruments(peek_lines(INSTRUMENTS)))


def lines_of(text):
    return [Line(Path("x.txt"), number, row) for number, row in enumerate(text.split("\n"), 1)]


class BakedSounds(unittest.TestCase):
    def test_one_shots_differ_and_neither_clip_nor_end_in_a_click(self):
        self.assertEqual(len({decoded(name).tobytes() for name in ONE_SHOTS}), len(ONE_SHOTS))
        for name in ONE_SHOTS:
            with self.subTest(name):
                self.assertLess(peak(decoded(name)), 0.95)
                self.assertLess(peak(decoded(name)[[0, -1]]), 0.01)

    def test_rapid_effects_are_short_and_quiet(self):
        for name in RAPID:
            with self.subTest(name):
                self.assertLess(seconds(name), 0.25)
                self.assertLess(levels.loudest(decoded(name)), -19)

    def test_more_stars_earn_a_longer_jingle(self):
        one, two, three = map(seconds, JINGLES)
        self.assertTrue(one < two < three)

    def test_loops_are_equally_loud_and_leave_room_for_the_effects(self):
        played = [decoded(name) * MUSIC_VOLUME for name in LOOPS]
        loudness = [levels.average(samples) for samples in played]
        self.assertLess(max(loudness) - min(loudness), 0.5)
        self.assertLess(max(loudness), min(levels.loudest(decoded(name)) for name in EFFECTS))
        self.assertLess(max(map(peak, played)) + max(peak(decoded(name)) for name in EFFECTS), 1)

    def test_loops_have_no_gap_or_click(self):
        for name, source in LOOPS.items():
            with self.subTest(name):
                _, written = tunes.arrange(parse_tune(peek_lines(ROOT / "content/music" / source)))
                samples = decoded(name)
                self.assertGreaterEqual(written, 40)
                self.assertEqual(len(samples), synth.samples_in(written))
                self.assertLess(peak(samples[0] - samples[-1]), 0.03)


class Mistakes(unittest.TestCase):
    def test_in_an_effect(self):
        for layer, message in [
            ("0 0.1 sine C4", "2: 'sine'"),
            ("0 0.1 pulse C4>H4", "2: 'H4'"),
            ("0 0.1 pulse C4 decay=0", "2: '0' must be more"),
            ("0 0.1 pulse C4 colour=1", "2: .*'colour'"),
            ("0 0.001 pulse C4 release=0.001", "1: the peaks"),
        ]:
            with self.subTest(layer), self.assertRaisesRegex(SourceError, f"^x.txt:{message}"):
                effects.render(*effects.parse(lines_of(f"= a.wav loudness=-12\n{layer}")))

    def test_in_a_tune(self):
        for body, message in [
            ("lead C4 | C4 D4 E4", "3: bar 2 has 3 steps"),
            ("kazoo C4", "3: .*instrument 'kazoo'"),
            ("bass 1 5", "3: '1' needs a chord"),
            ("chords Cx\nbass 1", "3: 'Cx'"),
            ("lead C4 | D4 | E4\nkick x | .", "4: 2 bars do not repeat"),
            ("loop b", "3: .*section 'b'"),
        ]:
            with self.subTest(body), self.assertRaisesRegex(SourceError, f"^x.txt:{message}"):
                tunes.render(parse_tune(lines_of(f"tune a.wav tempo 120\nsection a\n{body}\nonce a")))


if __name__ == "__main__":
    unittest.main()
