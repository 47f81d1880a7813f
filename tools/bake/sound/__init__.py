"""Bakes the effects of content/sounds and the tunes of content/music into sounds/."""
from ..jobs import Job
from ..source import CONTENT, read_lines
from . import effects, encode, score, tunes

INSTRUMENTS = CONTENT / "music/instruments.txt"


def bake_effects(path):
    for effect in effects.parse(read_lines(path)):
        yield f"sounds/{effect.name}", encode.wav(effects.render(effect))


def bake_tune(path):
    tune = score.parse(read_lines(path), score.parse_instruments(read_lines(INSTRUMENTS)))
    encoder = encode.mp3 if tune.name.endswith(".mp3") else encode.wav
    yield f"sounds/{tune.name}", encoder(tunes.render(tune))


def jobs():
    for path in sorted(CONTENT.glob("music/*.txt")):
        if path != INSTRUMENTS:
            yield Job(f"music/{path.stem}", bake_tune, (path,))
    for path in sorted(CONTENT.glob("sounds/*.txt")):
        yield Job(f"sounds/{path.stem}", bake_effects, (path,))
