"""Merges content/texts/*.txt into the client's text table, MultiLanguageCode.plist.

A source holds lines of `id = text`; blank lines and lines that begin with # are skipped. `\\n` in a text is a line
break. Double quotes around a whole text are dropped, so that it can begin or end with a blank. Features may share an
id if they agree on its text. Sources in texts/platform/ become the overrides, PlatformCode.plist.
"""
import plistlib
import re

from builder import ContentError

_LINE = re.compile(r"(-?\d+)\s*=\s*(.*)")


def build(builder):
    builder.write("MultiLanguageCode.plist", plistlib.dumps(merge(builder.sources("texts/*.txt"))))
    if overrides := merge(builder.sources("texts/platform/*.txt")):
        builder.write("PlatformCode.plist", plistlib.dumps(overrides))


def merge(paths):
    """The texts of all the files by id."""
    texts, origins = {}, {}
    for path in paths:
        for place, key, text in _entries(path):
            if texts.setdefault(key, text) != text:
                raise ContentError(f'{place}: text {key} is already "{texts[key]}" at {origins[key]}')
            origins.setdefault(key, place)
    return texts


def _entries(path):
    for number, line in enumerate(path.read_text(encoding="utf-8").split("\n"), start=1):
        line = line.strip()
        if not line or line.startswith("#"):
            continue
        entry = _LINE.fullmatch(line)
        if not entry:
            raise ContentError(f"{path}:{number}: expected `id = text`")
        yield f"{path}:{number}", str(int(entry[1])), _unquoted(entry[2])


def _unquoted(text):
    return text[1:-1] if len(text) >= 2 and text[0] == text[-1] == '"' else text
