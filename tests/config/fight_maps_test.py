"""A fighter pressed to an end of a map's area stands whole in the window, at any window's size.

The view never shows past the map's edges, so a fighter held at an area's end is whole only where the map goes on for
at least half a body beside it. Maps keep the view's room of 80 beside their areas; the shared two areas keep 60."""

import configparser
import sys
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools" / "content_builder"))

from steps import maps  # noqa: E402  (the builder's own reading of the maps)

HALF_BODY = 40  # the same half width as the journeys' test of a fighter standing whole
NARROWEST_WINDOW = 960
ROOM_BESIDE_AREA = 80  # the view shows this much of the map left of the area that the hero is in
SKILL_CORNER = 300  # the fight's skill buttons take the window's lower right corner


def lines(sections, name):
    """The lines of a section, with those of the sections that it uses in their place."""
    for line in sections[name]:
        if line.words[0] == "use":
            yield from lines(sections, line.words[1])
        else:
            yield line


def monsters(name):
    """The places (x) of each kind of monster on the map of a scene."""
    sections = maps._read(sorted((ROOT / "content" / "maps").glob("*.map")))
    found = {}
    for line in lines(sections, name):
        if line.words[0] == "monster":
            found.setdefault(line.words[1], []).extend(int(place.split(",")[0]) for place in line.words[2:])
    return found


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

    def test_the_openings_boss_enters_in_the_narrowest_window_clear_of_the_skill_buttons(self):
        # The hero comes into the boss's area at its left end, where the view rests on the area's left edge; the boss
        # enters and speaks there, so he stands whole in the window, left of the skill buttons' corner.
        opening = configparser.ConfigParser(comment_prefixes=(";",))
        opening.read(ROOT / "content" / "tables" / "world" / "newbie.ini")
        scene, boss = opening["0"]["newbieSceneID"], opening["0"]["targetid"]
        width, spans = areas()[scene]
        places = monsters(scene)[boss]
        out = []
        for x in places:
            left, _ = next(span for span in spans if span[0] <= x <= span[1])
            view = max(left - ROOM_BESIDE_AREA, 0)
            if x + HALF_BODY > view + NARROWEST_WINDOW - SKILL_CORNER:
                out.append(f"{boss} at {x}, past {view + NARROWEST_WINDOW - SKILL_CORNER - HALF_BODY}")
        self.assertTrue(places, boss)
        self.assertEqual(out, [])


if __name__ == "__main__":
    unittest.main()
