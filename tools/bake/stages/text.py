"""A stage as it is typed. Cells are (column, row), counted from 0 at the bottom left."""
import re
from dataclasses import dataclass, field

from ..source import Line
from .legend import BACKDROPS, CHARACTERS, SKY, SOLIDS, SWITCH_DOORS

SECTION_HEAD = re.compile(r"--- (\d+)( .*)?")
SIGN_VOICE = re.compile(r"(en|ko|pt|zh)(\.keys|\.pad)?")
BOSS_STAGES = {(2, 9), (4, 9), (6, 9), (7, 10)}


@dataclass
class Stage:
    theme: int
    number: int
    title: Line
    width: int = 0
    height: int = 0
    cells: dict = field(default_factory=dict)
    lines: dict = field(default_factory=dict)
    signs: dict = field(default_factory=dict)
    open_doors: set = field(default_factory=set)

    @property
    def has_boss(self):
        return (self.theme, self.number) in BOSS_STAGES

    def find(self, characters):
        """In the order that the game meets them: from the left, and down each column."""
        found = (cell for cell, character in self.cells.items() if character in characters)
        return sorted(found, key=lambda cell: (cell[0], -cell[1]))

    def error(self, cell, message):
        return self.lines[cell].error(f"cell {cell[0]},{cell[1]}: {message}")


def parse(lines):
    """The stage that the lines of a file T-S.txt describe."""
    title, *rest = lines
    name = re.fullmatch(r"([1-7])-([1-9]|10)", title.path.stem)
    if not name:
        raise title.error("a stage's file is named from 1-1.txt to 7-10.txt")
    if not title.text or SECTION_HEAD.fullmatch(title.text):
        raise title.error("the first line names the stage's idea")
    stage, sections = Stage(int(name[1]), int(name[2]), title), []
    for line in (line for line in rest if line.text):
        if SECTION_HEAD.fullmatch(line.text):
            sections.append((line, []))
        elif sections:
            sections[-1][1].append(line)
        elif not line.text.startswith("#"):
            read_header(stage, line)
    if not sections:
        raise title.error("there is no map: start one with '--- WIDTH'")
    stage.height = len(sections[0][1])
    for head, rows in sections:
        add_section(stage, head, rows)
    return stage


def read_header(stage, line):
    match line.text.split():
        case ["sign", number, voice, *words] if words and SIGN_VOICE.fullmatch(voice):
            stage.signs.setdefault(line.number_from(number), {})[voice] = " ".join(words)
        case ["open", *doors] if doors and set(doors) <= set(SWITCH_DOORS):
            stage.open_doors.update(doors)
        case _:
            raise line.error("expected 'sign N LANGUAGE TEXT', 'open X Y Z' or '--- WIDTH'")


def add_section(stage, head, rows):
    width = int(SECTION_HEAD.fullmatch(head.text)[1])
    if len(rows) != stage.height:
        raise head.error(f"this section has {len(rows)} rows, the first has {stage.height}")
    for y, line in enumerate(reversed(rows)):
        for x, character in enumerate(padded(line, width), stage.width):
            stage.cells[x, y], stage.lines[x, y] = character, line
            if character not in CHARACTERS:
                raise stage.error((x, y), f"'{character}' is not in the legend")
    stage.width += width


def padded(line, width):
    """A short row goes on with its last sky, wall or water. One that ends in ground must be all ground."""
    row, last = line.text, line.text[-1]
    if len(row.rstrip(last) if last in SOLIDS + BACKDROPS else row) > width:
        raise line.error(f"this row of {len(row)} does not fit its section of {width}")
    if last in SOLIDS and len(row) < width and row.strip(SOLIDS):
        raise line.error(f"this row of {len(row)} stops in ground: carry it to {width}, or add the '.' that follows")
    filler = last if last in SOLIDS else next((c for c in reversed(row) if c in BACKDROPS), SKY)
    return row[:width].ljust(width, filler)
