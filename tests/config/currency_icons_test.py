"""A currency is drawn with one sign wherever a price or an award names it: the screens' own marks of a currency show
what the money table's picture of it shows, so that a mark beside a price reads as that currency and not as a button."""

import configparser
import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

from activity_icons_test import ROOT, pictures  # noqa: E402

# The marks that screens name themselves, by the currency they stand for.
MARKS = {
    "pvp_points.png": "pvppoints",  # beside the arena shop's prices and in its Buy
    "pvp_points_icon.png": "pvppoints",  # the quiz's awards
    "VipUI_Award_Energy.png": "fat",  # the quiz's awards
}


def money_icons():
    parser = configparser.ConfigParser(interpolation=None)
    parser.read(ROOT / "content" / "tables" / "system" / "money.ini", encoding="utf-8")
    return {row["moneytype"]: row["icon"] + ".png" for row in map(parser.__getitem__, parser.sections())}


class CurrencyIconsTest(unittest.TestCase):
    def test_a_screens_mark_of_a_currency_shows_the_sign_of_its_money_picture(self):
        drawn, icons = pictures(), money_icons()
        for mark, currency in MARKS.items():
            with self.subTest(mark):
                self.assertIn(mark, drawn)
                self.assertIn(icons[currency], drawn)
                self.assertEqual(drawn[mark], drawn[icons[currency]])


if __name__ == "__main__":
    unittest.main()
