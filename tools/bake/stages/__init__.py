"""Stages: the text maps under content/stages, checked and turned into tile maps."""
from ..jobs import Job
from ..source import CONTENT, SourceError, read_lines
from . import editions, preview, rules, text, tmx
from .land import Land
from .layers import Layers

FOLDER = CONTENT / "stages"


def checked(lines):
    land = Land(text.parse(lines))
    rules.check(land)
    return land


def load(name):
    path = FOLDER / f"{name}.txt"
    if not path.exists() or not (lines := read_lines(path)):
        raise SourceError(f"{path}: there is no stage here")
    return Layers(checked(lines))


def make(name):
    layers = load(name)
    stage, image, image_name = layers.land.stage, layers.tileset.picture(), f"tiles/{name}.png"
    yield f"res/{image_name}", image
    for edition in editions.of(stage):
        file = f"res/VNStage{stage.theme}_{stage.number}{edition.suffix}.tmx"
        yield file, tmx.document(layers, image_name, image.size, edition)


def save_preview(name, path):
    """Draws one stage into a picture file, and returns a line that sums it up."""
    layers = load(name)
    preview.draw(layers).save(path)
    return preview.summary(layers.land.stage)


def jobs():
    return [Job(f"stages/{path.stem}", make, (path.stem,)) for path in sorted(FOLDER.glob("*.txt"))]
