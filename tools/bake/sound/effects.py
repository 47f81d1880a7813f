"""Sound effects: layers of notes, timed in seconds."""
import re
from dataclasses import dataclass, field

from ..source import Line, significant
from . import levels, notation, synth


@dataclass
class Effect:
    line: Line
    name: str
    loudness: float
    strokes: list = field(default_factory=list)


def parse_heading(line):
    match = re.fullmatch(r"= (\S+\.wav) +loudness=(\S+)", line.text)
    if not match:
        raise line.error("expected '= NAME.wav loudness=DECIBELS'")
    return Effect(line, match[1], line.number_from(match[2], float))


def parse_layer(line):
    words = [word for word in line.text.split() if "=" not in word]
    if len(words) < 4:
        raise line.error("expected 'START SECONDS WAVE NOTE... SETTING=VALUE...'")
    start, seconds = line.number_from(words[0], float), notation.positive(line, words[1])
    if start < 0:
        raise line.error("a layer cannot start before 0")
    voice = notation.voice(line, words[2], [word for word in line.text.split() if "=" in word])
    return [(start + i * seconds, voice, notation.note(line, word), seconds) for i, word in enumerate(words[3:])]


def parse(lines):
    effects = []
    for line in significant(lines):
        if line.text.startswith("=") or not effects:
            effects.append(parse_heading(line))
        else:
            effects[-1].strokes += parse_layer(line)
    return effects


def render(effect):
    mono = synth.mix(effect.strokes).mean(axis=1, keepdims=True)
    return levels.brought_to(effect.loudness, mono, levels.loudest, effect.line)
