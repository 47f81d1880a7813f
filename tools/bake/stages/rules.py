"""The mistakes for which a stage is refused."""
from . import editions
from .legend import (EXIT, HERO, KEY, MARKERS, PLANK, RAIL_END, RAIL_LINES, RAIL_STARTS, SIGN, SOLIDS, STANDING, STAR,
                     SWIMMERS, SWITCH_DOORS, WATER)

COUNTS, BOSS_COUNTS = {HERO: 1, KEY: 1, EXIT: 1, STAR: 3}, {HERO: 1, KEY: 0, EXIT: 0, STAR: 0}
LOWEST_FLOOR = 3
RAIL_SEARCH_ORDER = [(dx, dy) for dy in (1, 0, -1) for dx in (-1, 0, 1)]


def check(land):
    stage = land.stage
    check_counts(stage)
    check_bounds(stage)
    check_hero_and_exit(land)
    check_footing(land)
    check_swimmers(land)
    check_switch_doors(stage)
    check_rails(stage)
    check_signs(stage)


def check_counts(stage):
    for character, count in (BOSS_COUNTS if stage.has_boss else COUNTS).items():
        cells = stage.find(character)
        message = f"needs {count} of '{character}' ({MARKERS[character].key}), has {len(cells)}"
        if len(cells) > count:
            raise stage.error(cells[count], message)
        if len(cells) < count:
            raise stage.title.error(message)


def check_bounds(stage):
    for x, y in stage.find({*MARKERS, *SWITCH_DOORS}):
        if x == 0:
            raise stage.error((x, y), "column 0 closes the left side, so nothing can be reached there")
        if y < LOWEST_FLOOR and stage.cells[x, y] in COUNTS:
            raise stage.error((x, y), f"the {LOWEST_FLOOR} bottom rows are a margin, under the player's thumbs")


def check_hero_and_exit(land):
    stage = land.stage
    for x, y in stage.find(HERO):
        if x < 2 or any(land.is_solid(x + dx, y + dy) for dx in (-1, 0) for dy in (0, 1)):
            raise stage.error((x, y), "the hero needs free cells above him and to his left")
    for x, y in stage.find(EXIT):
        if land.is_solid(x, y + 1):
            raise stage.error((x, y), "the door needs a free cell above it")


def check_footing(land):
    for x, y in land.stage.find(STANDING):
        if land.typed(x, y - 1) not in SOLIDS + PLANK:
            raise land.stage.error((x, y), f"'{land.typed(x, y)}' needs a floor right below it")


def check_swimmers(land):
    for cell in land.stage.find(SWIMMERS):
        if land.terrain(*cell) != WATER:
            raise land.stage.error(cell, "this swimmer is out of water")


def check_switch_doors(stage):
    for character, door in SWITCH_DOORS.items():
        cells, switches = stage.find(character), stage.find(door.switch)
        if switches and not cells:
            raise stage.error(switches[0], f"this switch has no door '{character}'")
        if not cells:
            continue
        if len(switches) != 1:
            raise stage.error(cells[0], f"this door needs one switch '{door.switch}', and has {len(switches)}")
        left, top = cells[0]
        if cells != [(left + dx, top - dy) for dx in range(door.width) for dy in range(door.height)]:
            raise stage.error(cells[0], f"there is one door '{character}', {door.width} wide and {door.height} high")


def check_rails(stage):
    """Follows each rail as the game will, using up its line."""
    unused = set(stage.find(RAIL_LINES + RAIL_END))
    for cell in stage.find(RAIL_STARTS):
        while stage.cells[cell] != RAIL_END:
            around = ((cell[0] + dx, cell[1] + dy) for dx, dy in RAIL_SEARCH_ORDER)
            following = next((near for near in around if near in unused), None)
            if following is None:
                raise stage.error(cell, f"this rail stops without its end '{RAIL_END}'")
            unused.remove(cell := following)
    if unused:
        raise stage.error(min(unused), "no rail leads here; a rail has a start, and no forks or square corners")


def check_signs(stage):
    cells = stage.find(SIGN)
    for number, cell in enumerate(cells, 1):
        for language in editions.required_languages(stage):
            if language not in stage.signs.get(number, {}):
                raise stage.error(cell, f"this sign has no line 'sign {number} {language} TEXT'")
    for number in stage.signs:
        if not 1 <= number <= len(cells):
            raise stage.title.error(f"sign {number} has a text, but no '{SIGN}' on the map")
