"""The game's colours, by their letter in content/palette.gpl."""
from functools import cache

from .source import CONTENT, read_lines, significant

HEADER_WORDS = ("GIMP", "Name:", "Columns:")


@cache
def colours():
    """Letter to (red, green, blue, alpha)."""
    table = {}
    for line in significant(read_lines(CONTENT / "palette.gpl")):
        *channels, letter = words = line.text.split()
        if words[0] in HEADER_WORDS:
            continue
        if len(channels) != 3 or len(letter) != 1 or letter in table:
            raise line.error("expected red, green, blue and a letter not yet taken")
        table[letter] = (*(line.number_from(channel) for channel in channels), 255)
    return table
