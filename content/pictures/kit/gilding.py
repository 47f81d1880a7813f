"""Display lettering: bevelled metal on a deep dark edge."""
import numpy as np
from PIL import Image

from bake.alphabet import lettering
from kit.painting import Painting, edge, grown, shifted

# Highlight, the face from top to bottom, then the side.
GOLD = ("w", ("fff6c0", "Y", "Y", "y", "y", "o"), "r")
LEAF = ("w", ("eaf9b0", "H", "H", "h"), "g")
ICE = ("w", ("w", "C", "C", "c"), "u")
EMBER = ("fff6c0", ("Y", "y", "o", "R"), "p")
MARGIN = 10


def doubled(mask):
    """Twice the size, with the steps of slopes and curves smoothed."""
    mask = np.pad(mask, 1)
    result = mask.repeat(2, 0).repeat(2, 1)
    for row, down in enumerate((1, -1)):
        for column, right in enumerate((1, -1)):
            beside, above = shifted(mask, right, 0), shifted(mask, 0, down)
            corner = (beside == above) & (beside != shifted(mask, -right, 0)) & (above != shifted(mask, 0, -down))
            result[row::2, column::2] = np.where(corner, beside, mask)
    return result


def headline(text):
    return doubled(np.array(lettering(text)) > 0)


def shape_of(picture):
    return np.array(picture.getchannel("A")) > 0


def gilded(mask, metal=GOLD, depth=3, rim=None):
    mask = np.array((picture := Image.fromarray(mask)).crop(picture.getbbox()))
    face = np.pad(mask, MARGIN)
    art = Painting(*face.shape[::-1])
    highlight, tones, side = metal
    solid = np.any([shifted(face, 0, down) for down in range(depth + 1)], axis=0)
    if rim:
        plate = ~grown(~grown(solid, 5), 3)
        art.fill(grown(plate), rim)
        art.fill(plate, "k")
    art.fill(grown(solid), "k")
    art.fill(solid, side)
    art.ramp(face, (art.y - MARGIN) / len(mask), tones)
    art.tint(edge(face, 1, 0) | edge(face, 0, 1), side, 0.35)
    art.tint(edge(face, -1, 0), highlight, 0.5)
    art.fill(edge(face, 0, -1), highlight)
    return art.picture(1)
