"""Screen layouts: one widget a line, children indented under their parent. docs/content.md gives the format."""
import json
import shlex
from typing import NamedTuple

from .jobs import Job
from .source import CONTENT, Line, read_lines, significant

FOLDER = CONTENT / "layouts"
DEFAULT_FONT = "NotoSansCJKjp-Bold.otf"
LANGUAGES = ("ko", "zh", "pt")
PLACING = {"at", "from", "anchor", "scale", "visible", "repeat", "step"}
# What each kind of widget must be given, and what else it may be given.
KINDS = {
    "node": ({"size"}, set()),
    "sprite": ({"picture"}, set()),
    "button": ({"picture"}, set()),
    "bar": ({"picture"}, set()),
    "scroll": ({"size", "content"}, set()),
    "text": ({"text", "fontSize"}, {"font", "color", "outline", "outlineColor", "fit"}),
}
WORDS = {"picture", "text", "font"}
NUMBER_COUNTS = {
    "at": 2, "step": 2, "size": 2, "content": 2, "fit": 2, "color": 3, "outlineColor": 3,
    "scale": 1, "fontSize": 1, "outline": 1,
}
POINTS = {
    "top-left": [0, 1], "top": [0.5, 1], "top-right": [1, 1],
    "left": [0, 0.5], "centre": [0.5, 0.5], "right": [1, 0.5],
    "bottom-left": [0, 0], "bottom": [0.5, 0], "bottom-right": [1, 0],
}
CHOICES = {"from": POINTS, "anchor": POINTS, "visible": {"yes": True, "no": False}}
ENGINE_NAMES = {"at": "position", "from": "pin"}


class Branch(NamedTuple):
    line: Line
    indent: int
    children: list


def outline(lines):
    """The lines as a tree, by their indentation."""
    path = [Branch(None, -1, [])]
    for line in lines:
        branch = Branch(line, len(line.text) - len(line.text.lstrip()), [])
        while path[-1].indent >= branch.indent:
            path.pop()
        siblings = path[-1].children
        if siblings and siblings[0].indent != branch.indent:
            raise line.error("the indentation matches no line above")
        siblings.append(branch)
        path.append(branch)
    return path[0].children


def split(line):
    """The kind, the name and the settings of a line, as written."""
    try:
        kind, *words = shlex.split(line.text)
    except ValueError:
        raise line.error("a quotation is not closed") from None
    name = words.pop(0) if words and "=" not in words[0] else ""
    for word in words:
        if "=" not in word:
            raise line.error(f"expected SETTING=VALUE, not '{word}'")
    return kind, name, dict(word.split("=", 1) for word in words)


def check(line, kind, settings):
    if kind not in KINDS:
        raise line.error(f"'{kind}' is none of {', '.join(KINDS)}")
    needed, optional = KINDS[kind]
    known = needed | optional | PLACING
    known |= {f"{key}.{language}" for key in WORDS & settings.keys() for language in LANGUAGES}
    if missing := needed - settings.keys():
        raise line.error(f"a {kind} needs '{min(missing)}'")
    if unknown := settings.keys() - known:
        raise line.error(f"a {kind} takes no '{min(unknown)}'")


def numbers(line, key, text):
    values = [line.number_from(word, float) for word in text.split(",")]
    if len(values) != NUMBER_COUNTS[key]:
        raise line.error(f"'{key}' takes {NUMBER_COUNTS[key]} number(s), not {len(values)}")
    return values if len(values) > 1 else values[0]


def by_language(key, settings):
    words = {"en": settings[key].replace("{En}", "En")}
    if "{En}" in settings[key]:
        words["ko"] = settings[key].replace("{En}", "")
    words |= {language: settings[f"{key}.{language}"] for language in LANGUAGES if f"{key}.{language}" in settings}
    return words if len(words) > 1 else words["en"]


def value(line, key, settings):
    if key in WORDS:
        return by_language(key, settings)
    if key not in CHOICES:
        return numbers(line, key, settings[key])
    if settings[key] not in CHOICES[key]:
        raise line.error(f"'{key}' is one of {', '.join(CHOICES[key])}")
    return CHOICES[key][settings[key]]


def widget(branch, index):
    """`index` counts the copies of the nearest repeated widget."""
    line = branch.line
    kind, name, settings = split(Line(line.path, line.number, line.text.replace("{n}", str(index))))
    check(line, kind, settings)
    entry = {"type": kind, "name": name} | ({"font": DEFAULT_FONT} if kind == "text" else {})
    for key in settings:
        if "." not in key and key != "repeat":
            entry[ENGINE_NAMES.get(key, key)] = value(line, key, settings)
    if step := entry.pop("step", None):
        entry["position"] = [start + index * stride for start, stride in zip(entry.get("position", (0, 0)), step)]
    return entry | {"children": widgets(branch.children, index)}


def widgets(branches, index=0):
    entries = []
    for branch in branches:
        repeat = split(branch.line)[2].get("repeat")
        copies = [index] if repeat is None else range(branch.line.number_from(repeat))
        entries += [widget(branch, copy) for copy in copies]
    return entries


def parse(path):
    head, *body = significant(read_lines(path)) or [Line(path, 1, "empty")]
    kind, _, settings = split(head)
    if kind != "layout" or settings.keys() != {"size"}:
        raise head.error("a layout starts with 'layout size=WIDTH,HEIGHT'")
    return {"size": numbers(head, "size", settings["size"]), "children": widgets(outline(body))}


def make(path):
    yield f"res/{path.stem}.csb", json.dumps(parse(path), ensure_ascii=False)


def jobs():
    return [Job(f"layouts/{path.stem}", make, (path,)) for path in sorted(FOLDER.glob("*.txt"))]
