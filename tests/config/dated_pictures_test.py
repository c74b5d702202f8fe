"""A picture drawn once stays so on every day: it shows no date, for the one that it would show is true on one day of
the year only."""

import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

from activity_icons_test import pictures  # noqa: E402

# The glyphs whose drawing carries a day of a month on its page.
DATED = {"\N{CALENDAR}", "\N{TEAR-OFF CALENDAR}"}


class DatedPicturesTest(unittest.TestCase):
    def test_no_picture_shows_a_date(self):
        dated = sorted(name for name, glyph in pictures().items() if glyph.rstrip("\N{VARIATION SELECTOR-16}") in DATED)
        self.assertEqual(dated, [])


if __name__ == "__main__":
    unittest.main()
