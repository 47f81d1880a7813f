"""Outlined lettering: English in the pixel alphabet, Korean in Noto cut to whole pixels."""
from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageFont, ImageOps

from bake import alphabet
from bake.fonts import NOTO_FACES
from bake.grids import enlarged

from .canvas import blank, ink

WHITE, GOLD, ICE, PINK, LIME, ASH = "wl", "Yy", "Cc", "mP", "Hh", "lD"
# By the size of a caption: the Korean font's height, and how much its pixels are enlarged.
HANGUL_SIZES = {1: (11, 1), 2: (18, 1), 3: (26, 1), 4: (18, 2), 5: (21, 2), 6: (24, 2), 7: (28, 2)}
LOWER_TONE_FROM = 0.7


def hangul(text, size):
    height, scale = HANGUL_SIZES[size]
    font = ImageFont.truetype(str(NOTO_FACES["NotoSansCJKjp-Bold.otf"]), height)
    mask = Image.new("L", (height * (len(text) + 1), height * 2))
    draw = ImageDraw.Draw(mask)
    draw.fontmode = "1"
    draw.text((0, 0), text, fill=255, font=font)
    return enlarged(mask, scale)


def caption(text, size=4, tones=WHITE):
    """`size` is the points to a pixel of the alphabet."""
    mask = enlarged(alphabet.lettering(text), size) if text.isascii() else hangul(text, size)
    mask = mask.crop(mask.getbbox())
    face = Image.new("RGBA", mask.size, ink(tones[0]))
    face.paste(ink(tones[1]), (0, round(mask.height * LOWER_TONE_FROM), *mask.size))

    line = min(size, 2 if size < 5 else 3)
    drop = size // 2
    spread = ImageOps.expand(mask, (line, line, line, line + drop)).filter(ImageFilter.MaxFilter(2 * line + 1))
    result = blank(*spread.size)
    result.paste(ink("k"), mask=ImageChops.lighter(spread, ImageChops.offset(spread, 0, drop)))
    result.paste(face, (line, line), mask)
    return result


def footnote(text):
    """The smallest caption that reads well: Hangul needs more room than the alphabet."""
    return caption(text, 2 if text.isascii() else 3)


def both(stem, draw, korean, english):
    """The Korean and the English file of a picture that `draw` makes from its words."""
    yield f"{stem}.png", draw(korean)
    yield f"{stem}En.png", draw(english)
