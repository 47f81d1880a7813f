"""The content baker; docs/content.md describes the source formats."""
