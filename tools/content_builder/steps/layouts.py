"""Puts content/layouts/<feature>/Name.xml where the client reads it: Name.layout (docs/layouts.md)."""
from xml.parsers import expat

from builder import ContentError


def build(builder):
    for path in builder.sources("layouts/**/*.xml"):
        data = path.read_bytes()
        try:
            expat.ParserCreate().Parse(data, True)
        except expat.ExpatError as error:
            raise ContentError(f"{path.relative_to(builder.source)}: {error}") from error
        builder.write(f"{path.stem}.layout", data)
