"""Every kind of hero, each job with each sex, meets the base fashion collection at every stage: it names a fashion that
the hero may wear, with its picture, shown on the hero's own figure."""

import configparser
import sys
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools" / "content_builder"))

from steps import art  # noqa: E402  (the builder's own reading of the art sources)

BASE = "1"
JOBS = {"warrior": 0, "mage": 1, "assassin": 2, "eragon": 3}
ANY_JOB = 6
SEXES = {"boy": 0, "girl": 1}
ANY_SEX = 2


def table(name):
    """The rows of a table, joined from the files of its name in every folder, as the builder joins them."""
    parser = configparser.ConfigParser(interpolation=None, strict=False)
    parser.read(sorted((ROOT / "content" / "tables").glob(f"*/{name}")), encoding="utf-8")
    return {section: parser[section] for section in parser.sections()}


def pictures():
    return {entry.name for source in (ROOT / "content" / "art").glob("*.art") for entry in art.read(source)[0]}


def fits(fashion, hero):
    job = int(fashion.get("job", ANY_JOB))
    sex = int(fashion.get("sex", ANY_SEX))
    return job in (ANY_JOB, JOBS[hero["job"]]) and sex in (ANY_SEX, SEXES[hero["sex"]])


class HeroFashionsTest(unittest.TestCase):
    def test_each_kind_of_hero_meets_the_base_collection_at_every_stage(self):
        fashions = table("fashion.ini")
        drawn = pictures()
        stages = [row for row in table("fashionCollect.ini").values() if row.get("type") == BASE]
        self.assertTrue(stages)
        for hero in table("role_tplt.ini").values():
            for stage in stages:
                with self.subTest(hero=hero["name"], job=hero["job"], sex=hero["sex"], collection=stage["id"]):
                    ids = [entry.split("*")[0] for entry in stage["award_fashion"].split(";")]
                    worn = [fashions[id] for id in ids if id in fashions and fits(fashions[id], hero)]
                    self.assertEqual(len(worn), 1, "one fashion of the collection for the hero")
                    fashion = worn[0]
                    self.assertIn(fashion["icon"] + ".png", drawn, fashion["name"])
                    self.assertEqual(fashion["res_id"], hero["res_id"], f"{fashion['name']} on the hero's own figure")


if __name__ == "__main__":
    unittest.main()
