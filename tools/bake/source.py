"""Reading sources: mistakes that name their place, and a record of what a job has read."""
from dataclasses import dataclass
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
CONTENT = ROOT / "content"

dependencies = set()


class SourceError(Exception):
    """A mistake in a source. Its text starts with the file and line."""


@dataclass(frozen=True)
class Line:
    path: Path
    number: int
    text: str

    def error(self, message):
        path = self.path.relative_to(ROOT) if self.path.is_relative_to(ROOT) else self.path
        return SourceError(f"{path}:{self.number}: {message}")

    def number_from(self, word, kind=int):
        try:
            return kind(word)
        except ValueError:
            raise self.error(f"'{word}' is not a number") from None


def depend_on(path):
    """The running job is out of date once this file changes, or this folder gains or loses a file."""
    dependencies.add(Path(path))
    return path


def peek_lines(path):
    """Every line of a file, for a caller that decides later whether it depends on it."""
    texts = path.read_text(encoding="utf-8").splitlines()
    return [Line(path, number, text.rstrip()) for number, text in enumerate(texts, 1)]


def read_lines(path):
    return peek_lines(depend_on(path))


def significant(lines):
    """Without blank lines and comments."""
    return [line for line in lines if line.text and not line.text.lstrip().startswith("#")]
