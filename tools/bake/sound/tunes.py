"""Plays a score."""
from dataclasses import dataclass

from ..source import Line
from . import levels, notation, synth
from .score import CHORDS

BEATS_A_BAR = 4
LOOP_LOUDNESS = -18
ONCE_LOUDNESS = -17
HOLD, REST, HIT, ARPEGGIO = "-", ".", "x", "*"
CHORD_TONES = {"1": (0, 0), "3": (1, 0), "5": (2, 0), "8": (0, 12), "10": (1, 12), "12": (2, 12)}


@dataclass
class Step:
    """Timed in bars from the start of its section."""

    line: Line
    word: str
    start: float
    length: float


def steps_of(bars, count):
    """The track, repeated to fill `count` bars, with each hold joined to the step before it."""
    if count % len(bars):
        raise bars[-1].line.error(f"{len(bars)} bars do not repeat evenly in a section of {count}")
    steps = []
    for number, bar in enumerate(bars * (count // len(bars))):
        for index, word in enumerate(bar.steps):
            if word != HOLD:
                steps.append(Step(bar.line, word, number + index / len(bar.steps), 0))
            elif not steps:
                raise bar.line.error("there is nothing to hold")
            steps[-1].length += 1 / len(bar.steps)
    return [step for step in steps if step.word != REST]


def chord_under(step, chords, voice):
    """Its pitches, from the first root at or above the instrument's own pitch."""
    begun = [chord for chord in chords if chord.start <= step.start]
    if not begun:
        raise step.line.error(f"'{step.word}' needs a chord")
    root, intervals = notation.chord(begun[-1].line, begun[-1].word)
    return tuple(voice.pitch + (root - voice.pitch) % 12 + interval for interval in intervals)


def note_of(step, chords, voice):
    if step.word == HIT:
        return synth.Note((voice.pitch,))
    if step.word == ARPEGGIO:
        return synth.Note(chord_under(step, chords, voice))
    if step.word in CHORD_TONES:
        index, raised = CHORD_TONES[step.word]
        return synth.Note((chord_under(step, chords, voice)[index] + raised,))
    return notation.note(step.line, step.word)


def arrange(tune):
    """Every stroke of the tune, and its length in seconds."""
    bar_seconds = BEATS_A_BAR * 60 / tune.tempo
    strokes, bars_played = [], 0
    for section in tune.order:
        count = max(map(len, section.tracks().values()), default=0)
        tracks = {name: steps_of(bars, count) for name, bars in section.tracks().items()}
        chords = tracks.pop(CHORDS, [])
        for name, steps in tracks.items():
            voice = tune.instruments[name]
            for step in steps:
                start = (bars_played + step.start) * bar_seconds
                strokes.append((start, voice, note_of(step, chords, voice), step.length * bar_seconds))
        bars_played += count
    return strokes, bars_played * bar_seconds


def wrapped(samples, length):
    """What rings on past the end sounds over the start, as it would if the players went round again."""
    loop = samples[:length].copy()
    for start in range(length, len(samples), length):
        tail = samples[start : start + length]
        loop[: len(tail)] += tail
    return loop


def render(tune):
    strokes, seconds = arrange(tune)
    if not tune.loops:
        return levels.brought_to(ONCE_LOUDNESS, synth.mix(strokes), levels.average, tune.line)
    length = synth.samples_in(seconds)
    return levels.brought_to(LOOP_LOUDNESS, wrapped(synth.mix(strokes, length), length), levels.average, tune.line)
