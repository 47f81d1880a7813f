"""The sound chip: turns a voice and a note into samples. Pitches are in semitones, with middle C at 60."""
from dataclasses import dataclass
from functools import lru_cache

import numpy as np

RATE = 44100
ARPEGGIO_NOTES_A_SECOND = 36
VIBRATO_HZ = 6
VIBRATO_ONSET_SECONDS = 0.3
TRIANGLE_STEPS = 16
NOISE_VALUES_A_CYCLE = 16
ECHO_REPEATS = 3


@dataclass(frozen=True)
class Note:
    pitches: tuple  # several make an arpeggio
    slide: float = 0  # semitones gained by the end


@dataclass(frozen=True)
class Voice:
    """The settings are described in docs/content.md."""

    wave: str
    pitch: int = 60
    volume: float = 1
    duty: float = 0.5
    sweep: float = 0
    attack: float = 0.002
    decay: float = 0.1
    sustain: float = 1
    release: float = 0.015
    gate: float = 1
    bend: float = 0
    bend_time: float = 0.02
    vibrato: float = 0
    cutoff: float = 8000
    echo: float = 0
    echo_time: float = 0.1
    pan: float = 0


def samples_in(seconds):
    return round(seconds * RATE)


def saw(phase, step):
    """Its edge is rounded over two samples, or high notes would alias."""
    phase = phase % 1
    after, before = np.maximum(1 - phase / step, 0), np.maximum(1 - (1 - phase) / step, 0)
    return 2 * phase - 1 + after**2 - before**2


def pulse(phase, step, duty):
    return saw(phase, step) - saw(phase + duty, step)


def triangle(phase, _step, _duty):
    height = np.abs(2 * ((phase + 0.25) % 1) - 1)
    return 2 * np.round(height * (TRIANGLE_STEPS - 1)) / (TRIANGLE_STEPS - 1) - 1


@lru_cache(maxsize=None)
def noise_table():
    """One period of a 15-bit shift register: the same on every machine."""
    register, bits = 0x5A3D, []
    for _ in range(2**15 - 1):
        register = register >> 1 | ((register ^ register >> 1) & 1) << 14
        bits.append(register & 1)
    return np.array(bits) * 2.0 - 1


def noise(phase, _step, _duty):
    return noise_table().take((phase * NOISE_VALUES_A_CYCLE).astype(int), mode="wrap")


WAVES = {"pulse": pulse, "triangle": triangle, "noise": noise}


def pitch_curve(voice, note, time, held):
    pitch = np.take(note.pitches, (time * ARPEGGIO_NOTES_A_SECOND).astype(int), mode="wrap")
    slide = note.slide * np.minimum(time / held, 1)
    bend = voice.bend * np.exp(-time / voice.bend_time)
    vibrato = voice.vibrato * np.minimum(time / VIBRATO_ONSET_SECONDS, 1) ** 2 * np.sin(2 * np.pi * VIBRATO_HZ * time)
    return pitch + slide + bend + vibrato


def envelope(voice, time, held):
    attack = np.minimum(time / voice.attack, 1)
    decay = voice.sustain + (1 - voice.sustain) * np.exp(-time / voice.decay)
    release = np.clip(1 - (time - held) / voice.release, 0, 1)
    return attack * decay * release


def low_pass(samples, cutoff):
    kernel = np.exp(-2 * np.pi * cutoff / RATE * np.arange(int(RATE / cutoff) + 2))
    kernel = np.convolve(kernel, kernel)
    return np.convolve(samples, kernel / kernel.sum())[: len(samples)]


@lru_cache(maxsize=None)
def play(voice, note, seconds):
    """The note without its echoes. It rings for the voice's release beyond `seconds`."""
    held = seconds * voice.gate
    time = np.arange(samples_in(held + voice.release)) / RATE
    step = 440 * 2 ** ((pitch_curve(voice, note, time, held) - 69) / 12) / RATE
    duty = np.clip(voice.duty + voice.sweep * time, 0.08, 0.92)
    wave = WAVES[voice.wave](np.cumsum(step), step, duty)
    return low_pass(wave, voice.cutoff) * envelope(voice, time, held) * voice.volume


def echoes(voice):
    """(delay, gain, pan) of the note itself and of each echo; the echoes bounce from side to side."""
    yield 0, 1, voice.pan
    for repeat in range(1, ECHO_REPEATS + 1 if voice.echo else 0):
        yield repeat * voice.echo_time, voice.echo**repeat, 0.6 * (-1) ** repeat


def mix(strokes, at_least=0):
    """Stereo samples of (start, voice, note, seconds) strokes, as long as they ring."""
    sounds = [
        (samples_in(start + delay), play(voice, note, seconds), gain, pan)
        for start, voice, note, seconds in strokes
        for delay, gain, pan in echoes(voice)
    ]
    left, right = both = np.zeros((2, max([at_least] + [at + len(samples) for at, samples, _, _ in sounds])))
    for at, samples, gain, pan in sounds:
        left[at : at + len(samples)] += samples * (gain * (1 - pan))
        right[at : at + len(samples)] += samples * (gain * (1 + pan))
    return both.T
