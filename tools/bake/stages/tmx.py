"""Writes a stage as Tiled would."""
import base64
import struct
import zlib
from xml.etree import ElementTree

from .layers import TILESET_COLUMNS
from .legend import CELL, MARKERS, SWITCH_DOORS

TILE_SIZE = {"tilewidth": CELL, "tileheight": CELL}


def add(parent, tag, **attributes):
    return ElementTree.SubElement(parent, tag, {name: str(value) for name, value in attributes.items()})


def add_properties(parent, values):
    properties = add(parent, "properties")
    for name, value in values.items():
        if isinstance(value, str):
            add(properties, "property", name=name, value=value)
        else:
            add(properties, "property", name=name, type=type(value).__name__, value=str(value).lower())


def add_tileset(root, layers, image_name, image_size, edition):
    width, height = image_size
    count = width * height // CELL**2
    tileset = add(root, "tileset", firstgid=1, name="Tiles", **TILE_SIZE, tilecount=count, columns=TILESET_COLUMNS)
    add(tileset, "image", source=image_name, width=width, height=height)
    for index, (_, properties) in enumerate(layers.tileset.tiles):
        if "Sign" in properties:
            properties = {"Sign": edition.wording(layers.land.stage.signs[properties["Sign"]])}
        if properties:
            add_properties(add(tileset, "tile", id=index), properties)


def add_switch_doors(group, land):
    for number, (character, door) in enumerate(SWITCH_DOORS.items(), 1):
        if cells := land.stage.find(character):
            column, row = cells[0][0], land.height - 1 - cells[0][1]
            box = {"x": column * CELL, "y": row * CELL, "width": door.width * CELL, "height": door.height * CELL}
            element = add(group, "object", id=number, name=MARKERS[door.switch].value, **box)
            add_properties(element, {"x": column, "y": row, "Open": character in land.stage.open_doors})


def document(layers, image_name, image_size, edition):
    land = layers.land
    size = {"width": land.width, "height": land.height}
    root = add(ElementTree.Element("file"), "map", version="1.8", orientation="orthogonal", **size, **TILE_SIZE)
    add_tileset(root, layers, image_name, image_size, edition)
    for number, (name, gids) in enumerate(layers.gids.items(), 1):
        data = add(add(root, "layer", id=number, name=name, **size), "data", encoding="base64", compression="zlib")
        data.text = base64.b64encode(zlib.compress(struct.pack(f"<{len(gids)}I", *gids))).decode()
    add_switch_doors(add(root, "objectgroup", id=len(layers.gids) + 1, name="Object"), land)
    ElementTree.indent(root, " ")
    return ElementTree.tostring(root, encoding="UTF-8", xml_declaration=True)
