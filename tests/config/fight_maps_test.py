"""A fighter pressed to an end of a map's area stands whole in the window, at any window's size.

The view never shows past the map's edges, so a fighter held at an area's end is whole only where the map goes on for
at least half a body beside it. Maps keep the view's room of 80 beside their areas; the shared two areas keep 60."""

import sys
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools" / "content_builder"))

from steps import maps  # noqa: E402  (the builder's own reading of the maps)

HALF_BODY = 40  # the same half width as the journeys' test of a fighter standing whole


def lines(sections, name):
    """The lines of a section, with those of the sections that it uses in their place."""
    for line in sections[name]:
        if line.words[0] == "use":
            yield from lines(sections, line.words[1])
        else:
            yield line


def areas():
    """The width of each map and its areas as (left, right), by the map's scene."""
    sections = maps._read(sorted((ROOT / "content" / "maps").glob("*.map")))
    found = {}
    for name in filter(str.isdigit, sections):
        width, spans = 0, []
        for line in lines(sections, name):
            if line.words[0] == "width":
                width = int(line.words[1])
            elif line.words[0] == "area":
                for place in line.words[1:]:
                    x, _, w, _ = maps._numbers(place)
                    spans.append((x, x + w))
        found[name] = width, spans
    return found


class FightMapsTest(unittest.TestCase):
    maxDiff = None

    def test_every_area_leaves_half_a_body_beside_it_at_the_maps_ends(self):
        short = []
        for name, (width, spans) in sorted(areas().items()):
            for left, right in spans:
                if left < HALF_BODY or right > width - HALF_BODY:
                    short.append(f"{name}: area {left} to {right} of {width}")
        self.assertEqual(short, [])


if __name__ == "__main__":
    unittest.main()
