"""Turns content/maps/*.map into enciphered tile maps, one "<scene>.tmx" each (docs/maps.md)."""
import base64
import math
import random
import struct
import zlib
from collections import defaultdict, namedtuple
from xml.etree import ElementTree

from PIL import Image

from builder import ContentError

ORDER = 60  # after the art, whose pictures it measures

Line = namedtuple("Line", "words options place")

_GRID = 16
_HEIGHT = 768  # that of the tallest window, or it would show black below the ground
_MIRRORED = 0x80000000
# How far each backdrop reaches, as the least width and as a share of the map's. The shorter, the slower it scrolls. The
# least is that of the widest window, 768 high at 21:9, or the sky would end short of its right edge.
_BACKDROPS = {"bg": (1800, 0), "mg": (1800, 0.7)}
_TILE_LAYERS = {"ground": "Ground", "wall": "Wall", "back": "Back", "props": "Props", "front": "Foreground1"}


def build(builder):
    sections = read(builder.sources("maps/**/*.map"))
    for name in filter(str.isdigit, sections):
        scene = _Map(builder, sections, seed=int(name))
        scene.run(name)
        builder.write(f"{name}.tmx", builder.encipher(scene.to_xml()))


def read(paths):
    """The lines of each section, by its name."""
    sections, lines = {}, None
    for path in paths:
        for number, text in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            words, place = text.partition("#")[0].split(), f"{path.name}:{number}"
            if not words:
                continue
            if words[0].startswith("["):
                name = words[0].strip("[]")
                if name in sections:
                    raise ContentError(f"{place}: there is a section [{name}] already")
                lines = sections[name] = []
            elif lines is None:
                raise ContentError(f"{place}: expected a [section]")
            else:
                options = dict(word.split("=", 1) for word in words if "=" in word)
                lines.append(Line([word for word in words if "=" not in word], options, place))
    return sections


def _numbers(text):
    return [int(each) for each in text.split(",")]


class _Map:
    def __init__(self, builder, sections, seed):
        self.builder = builder
        self.sections = sections
        self.chance = random.Random(seed)
        self.columns = 0
        self.pictures = {}  # the size of each; every picture is a tile set of one large tile
        self.cells = defaultdict(dict)
        self.groups = defaultdict(list)

    def run(self, section):
        for line in self.sections[section]:
            try:
                self._obey(*line.words, **line.options)
            except (ValueError, TypeError, OSError) as error:
                raise ContentError(f"{line.place}: {error}") from error

    def _obey(self, command, *words, **options):
        if command == "width":
            self.columns = math.ceil(int(words[0]) / _GRID)
        elif not self.columns:
            raise ValueError("a map starts with its width")
        elif command == "use":
            if words[0] not in self.sections:
                raise ValueError(f"there is no section [{words[0]}]")
            self.run(words[0])
        elif command in _BACKDROPS:
            self._backdrop(command, *words, **options)
        elif command in _TILE_LAYERS:
            self._tiles(self.cells[command], *words, **options)
        else:
            self._objects(command, *words)

    def _size(self, picture):
        with Image.open(self.builder.out / picture) as image:
            return image.size

    def _backdrop(self, group, picture, y="0"):
        """Repeats the picture as far as the group reaches; a single one that is too short is stretched."""
        least, share = _BACKDROPS[group]
        reach = max(least, share * self.columns * _GRID)
        width, height = self._size(picture)
        count = max(1, round(reach / width))
        width = max(width, math.ceil(reach / count))
        for index in range(count):
            self.groups[group].append((picture.removesuffix(".png"), index * width, int(y), width, height))

    def _tiles(self, cells, names, *points, y="0", gap=None, start="0"):
        pictures = names.split(",")
        for picture in pictures:
            self.pictures.setdefault(picture, self._size(picture))
        for point in points:
            x, foot = _numbers(point)
            self._place(cells, pictures[0], x - self.pictures[pictures[0]][0] / 2, foot)
        x = int(start)
        while not points and x < self.columns * _GRID:
            picture = self.chance.choice(pictures)
            self._place(cells, picture, x, self._draw(y), mirrored=bool(gap) and self.chance.random() < 0.5)
            x += max(_GRID, self._draw(gap)) if gap else self.pictures[picture][0]

    def _draw(self, span):
        low, _, high = span.partition("..")
        return self.chance.randint(int(low), int(high or low))

    def _place(self, cells, picture, x, y, mirrored=False):
        column, row = max(0, round(x / _GRID)), round(y / _GRID)
        cells[column, row] = (list(self.pictures).index(picture) + 1) | (_MIRRORED if mirrored else 0)

    def _objects(self, group, *words):
        name, places = ("", words) if "," in words[0] else (words[0], words[1:])
        for place in places:
            x, y, width, height, *_ = _numbers(place) + [0, 0]
            self.groups[group].append((name, x, y, width, height))

    def to_xml(self):
        rows = _HEIGHT // _GRID
        root = _element(None, "map", version="1.0", orientation="orthogonal", width=self.columns, height=rows,
                        tilewidth=_GRID, tileheight=_GRID)
        for gid, (picture, (width, height)) in enumerate(self.pictures.items(), 1):
            tileset = _element(root, "tileset", firstgid=gid, name=picture, tilewidth=width, tileheight=height)
            _element(tileset, "image", source=picture, width=width, height=height)
        for key, name in _TILE_LAYERS.items():
            if cells := self.cells.get(key):
                gids = [cells.get((column, row), 0) for row in reversed(range(rows)) for column in range(self.columns)]
                layer = _element(root, "layer", name=name, width=self.columns, height=rows)
                data = _element(layer, "data", encoding="base64", compression="zlib")
                data.text = base64.b64encode(zlib.compress(struct.pack(f"<{len(gids)}I", *gids))).decode()
        for key, objects in self.groups.items():
            group = _element(root, "objectgroup", name=key)
            for name, x, y, width, height in objects:
                _element(group, "object", name=name, x=x, y=_HEIGHT - y - height, width=width, height=height)
        return ElementTree.tostring(root, encoding="unicode")


def _element(parent, tag, **attributes):
    element = ElementTree.Element(tag, {key: str(value) for key, value in attributes.items()})
    if parent is not None:
        parent.append(element)
    return element
