"""Reads a tune: sections of bars for each instrument, and the order to play them in."""
from dataclasses import dataclass, field

from ..source import Line, significant
from . import notation

CHORDS = "chords"
STEPS_A_BAR = (1, 2, 4, 8, 12, 16)


@dataclass(frozen=True)
class Bar:
    line: Line
    steps: list


@dataclass
class Section:
    borrowed: dict = field(default_factory=dict)
    own: dict = field(default_factory=dict)

    def tracks(self):
        """The bars of each instrument, and of the chords."""
        return self.borrowed | self.own


@dataclass
class Tune:
    line: Line
    name: str
    tempo: float
    instruments: dict
    order: list = field(default_factory=list)
    loops: bool = False


def parse_instruments(lines):
    instruments = {}
    for line in significant(lines):
        name, *words = line.text.split()
        if not words:
            raise line.error("expected 'NAME WAVE SETTING=VALUE...'")
        instruments[name] = notation.voice(line, words[0], words[1:])
    return instruments


def parse_heading(line, instruments):
    match line.text.split():
        case ["tune", name, "tempo", tempo] if name.endswith((".mp3", ".wav")):
            return Tune(line, name, notation.positive(line, tempo), instruments)
    raise line.error("expected 'tune NAME.mp3 tempo BEATS' or the same with NAME.wav")


def parse_bars(line, words):
    bars = [Bar(line, text.split()) for text in " ".join(words).split("|")]
    for number, bar in enumerate(bars, 1):
        if len(bar.steps) not in STEPS_A_BAR:
            raise line.error(f"bar {number} has {len(bar.steps)} steps, not one of {STEPS_A_BAR}")
    return bars


def find(line, kind, name, known):
    if name not in known:
        raise line.error(f"there is no {kind} '{name}'")
    return known[name]


def parse(lines, instruments):
    heading, *body = significant(lines)
    tune, sections, section = parse_heading(heading, instruments), {}, None
    for line in body:
        match line.text.split():
            case ["section", name]:
                section = sections[name] = Section()
            case ["section", name, "like", other]:
                section = sections[name] = Section(find(line, "section", other, sections).tracks())
            case ["loop" | "once" as how, *names]:
                tune.order = [find(line, "section", name, sections) for name in names]
                tune.loops = how == "loop"
            case [track, *words] if section:
                if track != CHORDS:
                    find(line, "instrument", track, instruments)
                section.own.setdefault(track, []).extend(parse_bars(line, words))
            case _:
                raise line.error("expected 'section NAME'")
    if not tune.order:
        raise heading.error("the tune has no 'loop' or 'once' line")
    return tune
