"""The fonts: three made from the pixel alphabet, and two Noto faces cut down to the characters the game shows."""
import functools
import hashlib
import io
from pathlib import Path

from PIL import Image, ImageChops, ImageFilter, ImageOps

from . import alphabet, palette
from .jobs import Job
from .source import CONTENT, ROOT, SourceError, depend_on

NOTO_FACES = {
    "NotoSans-Bold.ttf": Path("/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf"),
    "NotoSansCJKjp-Bold.otf": Path("/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc"),
}
TEXT_FOLDERS = (ROOT / "src", CONTENT / "stages", CONTENT / "layouts")
# Prices come from the store, so their currency signs are in no source.
ALWAYS_KEPT = {*map(chr, range(0x20, 0x7F)), *map(chr, range(0xA0, 0x100)), *"₩€₹₽￥￦"}

UNITS_PER_PIXEL = 100
PIXELS_PER_EM = 11
HEADROOM = 2
DAMAGE_CHARACTERS = "0123456789+- "
OUTLINE = 1


def file_bytes(font):
    data = io.BytesIO()
    font.save(data)
    return data.getvalue()


def inked_runs(mask):
    """(left, right, row) of each horizontal run of ink."""
    for y in range(mask.height):
        inked = [False, *(mask.getpixel((x, y)) > 0 for x in range(mask.width)), False]
        edges = [x for x in range(mask.width + 1) if inked[x] != inked[x + 1]]
        yield from ((left, right, y) for left, right in zip(edges[::2], edges[1::2]))


def traced(mask):
    from fontTools.pens.ttGlyphPen import TTGlyphPen

    pen = TTGlyphPen(None)
    for left, right, row in inked_runs(mask):
        top = alphabet.CAP_HEIGHT - row
        corners = ((left, top - 1), (left, top), (right, top), (right, top - 1))
        first, *others = ((x * UNITS_PER_PIXEL + UNITS_PER_PIXEL // 2, y * UNITS_PER_PIXEL) for x, y in corners)
        pen.moveTo(first)
        for corner in others:
            pen.lineTo(corner)
        pen.closePath()
    return pen.glyph()


def vector_font(family):
    # fontTools is imported late because it would double the time of a bake that has nothing to do.
    from fontTools.fontBuilder import FontBuilder

    names = {ord(character): f"uni{ord(character):04X}" for character in sorted(alphabet.glyphs())}
    masks = {".notdef": alphabet.glyphs()["?"]} | {name: alphabet.glyphs()[chr(code)] for code, name in names.items()}
    ascent, descent = (alphabet.CAP_HEIGHT + HEADROOM) * UNITS_PER_PIXEL, HEADROOM * UNITS_PER_PIXEL
    builder = FontBuilder(PIXELS_PER_EM * UNITS_PER_PIXEL)
    builder.setupGlyphOrder(list(masks))
    builder.setupCharacterMap(names)
    builder.setupGlyf({name: traced(mask) for name, mask in masks.items()})
    builder.setupHorizontalMetrics({
        name: ((mask.width + alphabet.GAP) * UNITS_PER_PIXEL, getattr(builder.font["glyf"][name], "xMin", 0))
        for name, mask in masks.items()
    })
    builder.setupHorizontalHeader(ascent=ascent, descent=-descent)
    builder.setupNameTable({"familyName": family, "styleName": "Regular"})
    builder.setupOS2(sTypoAscender=ascent, sTypoDescender=-descent, usWinAscent=ascent, usWinDescent=descent)
    builder.setupPost()
    return file_bytes(builder.font)


def outlined_glyph(mask):
    """White on a one-pixel dark rim, so that it reads on clouds as well as on night skies."""
    mask = ImageOps.expand(mask, OUTLINE)
    image = Image.new("RGBA", mask.size)
    # A cross rather than a square keeps the corners open, so the letters do not merge into a slab.
    shifted = [ImageChops.offset(mask, dx, dy) for dx, dy in ((OUTLINE, 0), (-OUTLINE, 0), (0, OUTLINE), (0, -OUTLINE))]
    rim = functools.reduce(ImageChops.lighter, shifted)
    image.paste(palette.colours()["k"], mask=rim)
    image.paste((255, 255, 255, 255), mask=mask)
    return image


def damage_glyph(mask):
    """Doubled, since it is shown at half scale, and outlined to read on any scenery."""
    colours = palette.colours()
    mask = ImageOps.expand(mask.resize((mask.width * 2, mask.height * 2), Image.Resampling.NEAREST), 2)
    image, face = Image.new("RGBA", mask.size), Image.new("RGBA", mask.size, colours["Y"])
    face.paste(colours["w"], (0, 0, mask.width, mask.height // 2 - 1))
    image.paste(colours["k"], mask=mask.filter(ImageFilter.MaxFilter(5)))
    image.paste(face, mask=mask)
    return image


def bitmap_font(name, images, overlap, rim=0):
    """A BMFont listing and its page. Each glyph advances by its width less `overlap`.

    A `rim` of pixels round each glyph spills out of the letter's box, so that it leaves the text's size alone."""
    height = max(image.height for image in images.values())
    page = Image.new("RGBA", (sum(image.width + 2 for image in images.values()), height + 2))
    lines, x = [], 1
    for character, image in sorted(images.items()):
        page.paste(image, (x, 1))
        lines.append(f"char id={ord(character)} x={x} y=1 width={image.width} height={height} "
                     f"xoffset={-rim} yoffset={1 - rim} xadvance={image.width - 2 * rim - overlap} page=0 chnl=15")
        x += image.width + 2
    header = [
        f'info face="{name}" size={height - 2 * rim} padding={rim},{rim},{rim},{rim} spacing=1,1',
        f"common lineHeight={height - 2 * rim + 1} base={height - 2 * rim - 1} scaleW={page.width} scaleH={page.height} pages=1 packed=0",
        f'page id=0 file="{name}.png"',
        f"chars count={len(lines)}",
    ]
    yield f"fonts/{name}.png", page
    yield f"fonts/{name}.fnt", "\n".join(header + lines) + "\n"


def make_pixel_fonts():
    glyphs = alphabet.glyphs()
    yield "fonts/BitDust Two.ttf", vector_font("Quorvane Pixel")
    yield from bitmap_font("Quorvanic", {key: outlined_glyph(mask) for key, mask in glyphs.items()}, -alphabet.GAP,
                           OUTLINE)
    yield from bitmap_font("DemageNumber", {key: damage_glyph(glyphs[key]) for key in DAMAGE_CHARACTERS}, 2)


def characters_in_use():
    found = set(ALWAYS_KEPT)
    for path in (path for folder in TEXT_FOLDERS for path in folder.rglob("*") if path.is_file()):
        found.update(path.read_text(encoding="utf-8", errors="ignore"))
    return "".join(sorted(found))


def make_subset(name, characters):
    from fontTools import subset

    if not depend_on(NOTO_FACES[name]).exists():
        raise SourceError(f"{NOTO_FACES[name]} is missing: install fonts-noto-core and fonts-noto-cjk")
    options = subset.Options(font_number=0, layout_features=["kern"], name_IDs=["*"], notdef_outline=True)
    font, cutter = subset.load_font(str(NOTO_FACES[name]), options), subset.Subsetter(options)
    cutter.populate(text=characters)
    cutter.subset(font)
    yield f"fonts/{name}", file_bytes(font)


def jobs():
    # The character set is in the job's name, so that only an edit which changes the set cuts the faces again.
    characters = characters_in_use()
    digest = hashlib.sha1(characters.encode()).hexdigest()[:12]
    subsets = [Job(f"fonts/{name}/{digest}", make_subset, (name, characters)) for name in NOTO_FACES]
    return [Job("fonts/pixel", make_pixel_fonts), *subsets]
