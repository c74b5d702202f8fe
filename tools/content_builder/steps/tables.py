"""content/tables/**/*.ini: files of one name are joined, whatever their folders, and enciphered."""
import re

from builder import ContentError

ORDER = 90  # after the steps that add rows


def build(builder):
    for path in builder.sources("tables/**/*.ini"):
        builder.add_rows(path.name, path.read_text(), path)
    for name, parts in builder.tables.items():
        _check(parts)
        builder.write(name, builder.encipher("\n".join(text for text, _ in parts)))


def _check(parts):
    """Refuses what the client would misread or silently overwrite."""
    seen = {}
    for text, origin in parts:
        section = ""
        for number, line in enumerate(text.splitlines(), 1):
            place = f"{origin}:{number}"
            if header := re.fullmatch(r"\s*\[(.*?)\]\s*([;#].*)?", line):
                section = header[1]
            elif entry := re.match(r"\s*([A-Za-z0-9][^\s=]*)\s*=", line):
                first = seen.setdefault((section, entry[1]), place)
                if first != place:
                    raise ContentError(f"{place}: [{section}] {entry[1]} is already set at {first}")
            elif not re.match(r"\s*([;#]|$)", line):
                raise ContentError(f"{place}: expected [section] or key=value")
