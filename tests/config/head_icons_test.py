"""A creature's head icon keeps clear of its picture's top and foot, so that the fight's target panel holds it whole.

The HUD's layout gives the panel's plate and where the head stands on it. Two numbers are written here, as nothing
reads them from elsewhere: the HUD's code draws a monster's or a pet's head there at 1.4 times its size, and the plate
is the builder's plate, whose gold line runs 1.5 wide from 1 inside its edge, so that it ends 2 inside. Of a head icon
of 76 on the plate 92 high, the rows from 7 to 68 lie inside the line, and a horn, an ear or a wing drawn above or
below them reaches over the line onto the fight."""

import math
import re
import sys
import unittest
from xml.etree import ElementTree
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools" / "content_builder"))

import cairo  # noqa: E402

import rigs  # noqa: E402  (the builder's own drawing of the figures)
from steps import art  # noqa: E402  (the builder's own reading of the art sources)

HEAD_SCALE = 1.4
PLATE_LINE = 2
HUD = ROOT / "content" / "layouts" / "battle" / "FightingUI.xml"
TARGET_PANEL, HEAD = "1200", "1205"
_HEAD = re.compile(r"^figure\s+(\S+)\s+head$")


def heads():
    """The creatures' head icons of the art sources: (picture, size, rig)."""
    found = []
    for source in sorted((ROOT / "content" / "art").glob("*.art")):
        for entry in art.read(source)[0]:
            if match := _HEAD.match(entry.recipe.strip()):
                found.append((entry.name, int(entry.size), match[1]))
    return found


def plate_around_the_head():
    """How far the target panel's plate reaches above and below the middle of the head on it, from the HUD's layout."""
    panel = next(node for node in ElementTree.parse(HUD).iter("node") if node.get("tag") == TARGET_PANEL)
    plate, head = panel.find("slice"), panel.find(f"node[@tag='{HEAD}']")

    def up(element):  # a plain number counts from the panel's place
        return float(element.get("at", "0,0").split(",")[1])

    assert plate.get("anchor") is None, "the plate stands on its middle"
    half = float(plate.get("size").split(",")[1]) / 2
    return half + up(plate) - up(head), half - up(plate) + up(head)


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
        above, below = (reach - PLATE_LINE for reach in plate_around_the_head())
        found = heads()
        out = []
        for name, size, rig in found:
            top, foot = math.ceil(size / 2 - above / HEAD_SCALE), math.floor(size / 2 + below / HEAD_SCALE) - 1
            first, last = painted_rows(figure, size, rig)
            if first < top or last > foot:
                out.append(f"{name} ({rig}): rows {first} to {last}, outside {top} to {foot}")
        self.assertTrue(found)
        self.assertEqual(out, [])


if __name__ == "__main__":
    unittest.main()
