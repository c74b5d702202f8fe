"""A creature's head icon keeps clear of its picture's top and foot, so that the fight's target panel holds it whole.

The panel shows a monster's or a pet's head at 1.4 times its size, centred on a plate 92 high with a gold line of 2
inside its edge: of a head icon of 76, the rows from 7 to 68 lie on the plate, and a horn, an ear or a wing drawn above
or below them reaches over the line onto the fight."""

import math
import re
import sys
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools" / "content_builder"))

import cairo  # noqa: E402

import rigs  # noqa: E402  (the builder's own drawing of the figures)
from steps import art  # noqa: E402  (the builder's own reading of the art sources)

PANEL_SCALE = 1.4
PLATE_HEIGHT = 92
PLATE_LINE = 2
_HEAD = re.compile(r"^figure\s+(\S+)\s+head$")


def heads():
    """The creatures' head icons of the art sources: (picture, size, rig)."""
    found = []
    for source in sorted((ROOT / "content" / "art").glob("*.art")):
        for entry in art._read(source)[0]:
            if match := _HEAD.match(entry.recipe.strip()):
                found.append((entry.name, int(entry.size), match[1]))
    return found


def painted_rows(figure, size, rig):
    """The first and last rows of the head icon with a pixel painted, from the top."""
    surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, size, size)
    figure(cairo.Context(surface), size, size, rig, "head")
    data, stride = surface.get_data(), surface.get_stride()
    rows = [y for y in range(size) if any(data[y * stride + x * 4 + 3] for x in range(size))]
    return rows[0], rows[-1]


class HeadIconsTest(unittest.TestCase):
    def test_every_head_lies_on_the_target_panels_plate(self):
        figure = rigs.figure_painter(rigs.read_rigs(sorted((ROOT / "content" / "skeletons").glob("*.rig"))))
        found = heads()
        out = []
        for name, size, rig in found:
            reach = (PLATE_HEIGHT / 2 - PLATE_LINE) / PANEL_SCALE  # from the icon's middle, up and down
            top, foot = math.ceil(size / 2 - reach), math.floor(size / 2 + reach) - 1
            first, last = painted_rows(figure, size, rig)
            if first < top or last > foot:
                out.append(f"{name} ({rig}): rows {first} to {last}, outside {top} to {foot}")
        self.assertTrue(found)
        self.assertEqual(out, [])


if __name__ == "__main__":
    unittest.main()
