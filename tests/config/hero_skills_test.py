"""Every job's basic skills are active ones, which the client learns and puts on the buttons by itself, and every skill
that a hero casts has its picture on the skills' screen and on the fight's buttons."""

import configparser
import sys
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools" / "content_builder"))

from steps import art  # noqa: E402  (the builder's own reading of the art sources)

BASIC_NUMBERS = range(1, 5)
CAST = {"initiative", "anger"}


def table(path):
    parser = configparser.ConfigParser(interpolation=None, strict=False)
    parser.read(ROOT / "content" / "tables" / path, encoding="utf-8")
    return {section: parser[section] for section in parser.sections()}


def pictures():
    return {entry.name for source in (ROOT / "content" / "art").glob("*.art") for entry in art.read(source)[0]}


def skills_of_each_job():
    """The rows of the skills of each job's templates, by the job and then by the skill's family; a row's section is its
    family times 100."""
    skills = table("world/skill.ini")
    jobs = {}
    for template in table("role/role_tplt.ini").values():
        ids = [int(id) for id in template["skill_list"].split(";")]
        jobs.setdefault(template["job"], {}).update({id // 100: skills[str(id)] for id in ids})
    return jobs


class HeroSkillsTest(unittest.TestCase):
    def test_each_job_has_four_basic_active_skills(self):
        for job, skills in skills_of_each_job().items():
            with self.subTest(job):
                basic = {family % 100: row["name"] for family, row in skills.items() if family % 100 in BASIC_NUMBERS}
                self.assertEqual(sorted(basic), list(BASIC_NUMBERS))
                for family, row in skills.items():
                    if family % 100 in BASIC_NUMBERS:
                        self.assertEqual(row["skilltype"], "initiative", row["name"])

    def test_each_skill_that_a_hero_casts_has_its_pictures(self):
        drawn = pictures()
        for job, skills in skills_of_each_job().items():
            for row in skills.values():
                if row["skilltype"] not in CAST:
                    continue
                with self.subTest(job=job, skill=row["name"]):
                    for picture, where in ((row["skill_icon"], "skills' screen"), ("iphone_" + row["skill_icon"], "buttons")):
                        self.assertTrue(picture in drawn, f"{picture} for the {where}")


if __name__ == "__main__":
    unittest.main()
