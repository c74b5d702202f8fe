"""Draws content/art/*.art: one line gives one picture, or a series of them (docs/art.md)."""
import io
import re
from collections import defaultdict, namedtuple
from pathlib import Path

from PIL import Image

import drawing
import rigs
from builder import ContentError
from drawing import sheets

Entry = namedtuple("Entry", "name size recipe sheet place")

_CODE = [Path(__file__), *sorted(Path(drawing.__file__).parent.glob("*.py"))]
_SERIES = re.compile(r"\{([^{}]*)\}")


def build(builder):
    common = builder.sources("art/common.art")
    shared = {entry.name: entry for path in common for entry in read(path)[0]}
    places, members, sheet_sources = {}, defaultdict(dict), defaultdict(list)
    for path in common + [path for path in builder.sources("art/**/*.art") if path not in common]:
        entries, sheet_names = read(path)
        cache_name = path.relative_to(builder.source).as_posix()
        rig_sources = builder.sources(rigs.SOURCES) if any("figure" in each.recipe for each in entries) else []
        inputs = [path, *rig_sources, *(rigs.CODE if rig_sources else [])]
        files = builder.cached(cache_name, [*inputs, *common, *_CODE], lambda: _draw_all(entries, shared, rig_sources))
        for sheet in sheet_names:
            sheet_sources[sheet] += inputs
        for entry in entries:
            if entry.name in places:
                raise ContentError(f"{entry.place}: {entry.name} is already drawn by {places[entry.name]}")
            places[entry.name] = entry.place
            for name, data in files[entry.name].items():
                builder.write(name, data)
            if entry.sheet:
                members[entry.sheet][entry.name] = files[entry.name][entry.name]
    for sheet, paths in sheet_sources.items():
        _write_sheet(builder, sheet, members[sheet], [*paths, *common, *_CODE])


def _write_sheet(builder, sheet, members, inputs):
    def pack():
        return sheets.pack(sheet, {name: Image.open(io.BytesIO(data)) for name, data in members.items()})

    for name, data in builder.cached(f"sheets/{sheet}", inputs, pack).items():
        builder.write(name, data)


def read(path):
    """The entries of a source with their series spelled out, and the sheets that it names."""
    entries, sheet_names, sheet = [], [], None
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        line, place = line.strip(), f"{path.name}:{number}"
        if line.startswith("["):
            sheet = line.strip("[]").removesuffix(".plist")
            sheet_names += [sheet] if sheet else []
        elif line and not line.startswith("#"):
            for each in _expand(line):
                fields = each.split(None, 2)
                if len(fields) < 2:
                    raise ContentError(f"{place}: expected a name, a size and a recipe")
                entries.append(Entry(fields[0], fields[1], "".join(fields[2:]), sheet, place))
    return entries, sheet_names


def _choices(text):
    if span := re.fullmatch(r"(\d+)\.\.(\d+)", text):
        return [str(number).zfill(len(span[1])) for number in range(int(span[1]), int(span[2]) + 1)]
    return text.split(";" if ";" in text else ",")


def _expand(line):
    """One line for each choice of the name's series; the other series of the line keep in step with it."""
    first = _SERIES.search(line.split()[0])
    if not first:
        return [line]
    names = _choices(first[1])

    def pick(match, index):
        choices = _choices(match[1]) if match[1] else names
        return choices[index % len(choices)]

    return [_SERIES.sub(lambda match: pick(match, index), line) for index in range(len(names))]


def _draw_all(entries, shared, rig_sources):
    """The files {name: bytes} of each entry, by the entry's name."""
    known = shared | {entry.name: entry for entry in entries}
    figure = rigs.figure_painter(rigs.read_rigs(rig_sources))

    def find_image(name):
        if name not in known:
            raise ValueError(f"'{name}' is neither in this file nor in common.art")
        return drawing.paint(known[name].size, known[name].recipe, find_image, figure=figure)

    files = {}
    for entry in entries:
        try:
            if entry.name.endswith(".fnt"):
                files[entry.name] = _draw_font(entry)
            else:
                image = drawing.paint(entry.size, entry.recipe, find_image, figure=figure)
                files[entry.name] = {entry.name: drawing.encode(image, entry.name)}
        except (ValueError, RecursionError) as error:
            raise ContentError(f"{entry.place}: {entry.name}: {error}") from error
    return files


def _draw_font(entry):
    match = re.fullmatch(r'text "([^"]+)"(.*)', entry.recipe)
    if not match:
        raise ValueError('the recipe of a font starts with: text "characters"')
    glyphs = {character: drawing.paint(entry.size, f'text "{character}"{match[2]}') for character in match[1]}
    return sheets.pack_font(entry.name.removesuffix(".fnt"), glyphs)
