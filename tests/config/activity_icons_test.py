"""An activity that both the hub and the trials list is drawn with one picture on both."""

import configparser
import re
import sys
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools" / "content_builder"))

from steps import art  # noqa: E402  (the builder's own reading of the art sources)

TABLES = ROOT / "content" / "tables" / "event"
_PICTURE = re.compile(r"\b(?:emoji|icon)\s+(\S+)")


def rows(table):
    parser = configparser.ConfigParser(interpolation=None)
    parser.read(TABLES / table, encoding="utf-8")
    return {parser[section]["name"]: parser[section]["icon"] for section in parser.sections()}


def pictures():
    """The glyph that each picture of the art sources is drawn from, by the picture's name."""
    drawn = {}
    for source in sorted((ROOT / "content" / "art").glob("*.art")):
        for entry in art._read(source)[0]:
            if found := _PICTURE.search(entry.recipe):
                drawn[entry.name] = found[1]
    return drawn


class ActivityIconsTest(unittest.TestCase):
    def test_the_hub_and_the_trials_show_an_activity_alike(self):
        hub, trials, drawn = rows("activity.ini"), rows("daily_activity.ini"), pictures()
        both = sorted(hub.keys() & trials.keys())
        self.assertGreaterEqual(len(both), 4)
        for name in both:
            with self.subTest(name):
                self.assertIn(hub[name], drawn)
                self.assertIn(trials[name], drawn)
                self.assertEqual(drawn[hub[name]], drawn[trials[name]])


if __name__ == "__main__":
    unittest.main()
