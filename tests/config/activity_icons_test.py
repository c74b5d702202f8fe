"""An activity is drawn with one picture wherever it is listed: on the hub, in the trials, on the daily schedule,
whose activities are each drawn apart, and on the card of the dungeon that it leads into."""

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


def table(name):
    parser = configparser.ConfigParser(interpolation=None)
    parser.read(TABLES / name, encoding="utf-8")
    return {section: parser[section] for section in parser.sections()}


def rows(name):
    return {row["name"]: row["icon"] for row in table(name).values()}


def pictures():
    """The glyph that each picture of the art sources is drawn from, by the picture's name."""
    drawn = {}
    for source in sorted((ROOT / "content" / "art").glob("*.art")):
        for entry in art.read(source)[0]:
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

    def test_the_schedule_shows_each_activity_as_its_list_does_and_apart_from_the_others(self):
        hub, trials, drawn = table("activity.ini"), table("daily_activity.ini"), pictures()
        hub_by_name = {row["name"]: row for row in hub.values()}
        # The fun games' cards carry their picture under another key.
        fun_by_type = {row["type"]: {**row, "icon": row["image"]} for row in table("funny_activity.ini").values()}
        seen = {}
        linked = 0
        for row in table("DailySchedule.ini").values():
            picture = row["icon"] + ".png"  # the schedule names its pictures without their ending
            with self.subTest(row["title"]):
                self.assertIn(picture, drawn)
                # The activity that its Go opens: a row of the hub by id, one of the trials by its type, or one of
                # the hub by name.
                if "activityID" in row:
                    listed = hub.get(row["activityID"])
                elif row.get("openCfg") == "daily_activity":
                    listed = trials.get(row.get("openType"))
                elif row.get("openCfg") == "funny_activity":
                    listed = fun_by_type.get(row.get("openType"))
                else:
                    listed = hub_by_name.get(row["title"])
                if listed is not None:
                    linked += 1
                    self.assertEqual(drawn[picture], drawn[listed["icon"].removesuffix(".png") + ".png"], listed["name"])
                self.assertNotIn(drawn[picture], seen, f"drawn as {seen.get(drawn[picture])} is")
                seen[drawn[picture]] = row["title"]
        self.assertGreaterEqual(linked, 4)

    def test_the_hub_draws_each_activity_apart(self):
        drawn, seen = pictures(), {}
        for row in table("activity.ini").values():
            with self.subTest(row["name"]):
                self.assertIn(row["icon"], drawn)
                self.assertNotIn(drawn[row["icon"]], seen, f"drawn as {seen.get(drawn[row['icon']])} is")
                seen[drawn[row["icon"]]] = row["name"]

    def test_a_dungeon_is_drawn_as_the_activity_that_leads_into_it(self):
        drawn, named = pictures(), 0
        dungeons = configparser.ConfigParser(interpolation=None)
        dungeons.read(ROOT / "content" / "tables" / "pve" / "dungeon.ini", encoding="utf-8")
        for dungeon in (dungeons[section] for section in dungeons.sections() if "dungeonname" in dungeons[section]):
            for activity in table("activity.ini").values():
                if dungeon["dungeonname"] not in activity.get("content_info", ""):
                    continue
                named += 1
                with self.subTest(dungeon["dungeonname"]):
                    self.assertEqual(drawn[dungeon["icon"]], drawn[activity["icon"]], activity["name"])
        self.assertGreaterEqual(named, 2)


if __name__ == "__main__":
    unittest.main()
