"""The words that effects and tunes share: pitches, notes, chords and voices."""
import re
from dataclasses import fields

from .synth import WAVES, Note, Voice

LETTERS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
ACCIDENTALS = {"": 0, "#": 1, "b": -1}
CHORDS = {
    "": (0, 4, 7),
    "m": (0, 3, 7),
    "7": (0, 4, 7, 10),
    "m7": (0, 3, 7, 10),
    "maj7": (0, 4, 7, 11),
    "sus": (0, 5, 7),
    "dim": (0, 3, 6),
}
SETTINGS = {field.name for field in fields(Voice)} - {"wave"}
POSITIVE_SETTINGS = {"attack", "decay", "release", "gate", "bend_time", "cutoff", "echo_time"}


def positive(line, word):
    value = line.number_from(word, float)
    if not value > 0:
        raise line.error(f"'{word}' must be more than 0")
    return value


def pitch(line, word):
    match = re.fullmatch(r"([A-G])([#b]?)(\d)", word)
    if not match:
        raise line.error(f"'{word}' is not a pitch such as C4, F#5 or Bb2")
    return LETTERS[match[1]] + ACCIDENTALS[match[2]] + 12 * (int(match[3]) + 1)


def note(line, word):
    start, slides, end = word.partition(">")
    pitches = tuple(pitch(line, part) for part in start.split("+"))
    return Note(pitches, pitch(line, end) - pitches[0] if slides else 0)


def chord(line, word):
    """Its root, in semitones above C, and its intervals."""
    match = re.fullmatch(r"([A-G])([#b]?)(.*)", word)
    if not match or match[3] not in CHORDS:
        raise line.error(f"'{word}' is not a chord such as C, F#m or Bb7")
    return LETTERS[match[1]] + ACCIDENTALS[match[2]], CHORDS[match[3]]


def setting(line, word):
    name, _, value = word.partition("=")
    if name not in SETTINGS:
        raise line.error(f"there is no setting '{name}'")
    if name == "pitch":
        return name, pitch(line, value)
    return name, positive(line, value) if name in POSITIVE_SETTINGS else line.number_from(value, float)


def voice(line, wave, settings):
    if wave not in WAVES:
        raise line.error(f"'{wave}' is not one of {', '.join(WAVES)}")
    return Voice(wave, **dict(setting(line, word) for word in settings))
