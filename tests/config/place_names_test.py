"""Every place that the player goes to has a name of its own in the scenes' tables, so that a quest, a list or a
dialog that names it names one place: only the floors of one dungeon, each a scene of its own, share its name."""

import configparser
import unittest
from collections import defaultdict
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
# The scenes that are floors of one dungeon, which a player reads as one place.
FLOORS = ({"506111", "506112"},)


def scenes_by_name():
    """The scenes that each name names, as (table's folder, scene id)."""
    named = defaultdict(list)
    for path in sorted((ROOT / "content" / "tables").glob("*/scene.ini")):
        table = configparser.ConfigParser(comment_prefixes=(";",), strict=False, interpolation=None)
        table.read(path, encoding="utf-8")
        for scene in table.sections():
            if "name" in table[scene]:
                named[table[scene]["name"]].append((path.parent.name, scene))
    return named


class PlaceNamesTest(unittest.TestCase):
    def test_no_two_places_share_a_name(self):
        shared = {
            name: places
            for name, places in scenes_by_name().items()
            if len(places) > 1 and {scene for _, scene in places} not in FLOORS
        }
        self.assertEqual(shared, {})


if __name__ == "__main__":
    unittest.main()
