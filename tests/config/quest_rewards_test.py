"""A quest gives no more than its dialog shows.

The NPC's dialog shows a quest's awards in three cells: the currencies first, then the items, each kind of item in one
cell with its count. Experience takes a cell only where the others leave one free, and the quest log, which lists
every award, always shows it. A quest with a fourth award would give something that the dialog that offers it never
showed, so the sample game holds every quest, for each job, to three."""

import configparser
import re
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
# The dialog that lays out the cells, and the reading of an award's words into the amounts that it adds up.
DIALOG = ROOT / "src" / "features" / "quest" / "TaskDialog.cpp"
REWARDS = ROOT / "src" / "common" / "Rewards.cpp"

# Experience is told in the quest log, and in the dialog only where a cell is left for it.
LOG_ONLY = {"exp"}
JOBS = ("warrior", "mage", "assassin", "eragon")


def found(pattern, text, what):
    match = re.search(pattern, text, re.DOTALL)
    if not match:
        raise AssertionError(f"{what} is no longer where this check reads it")
    return match.group(1)


def dialog_cells():
    """How many cells the dialog has, and the words of the currencies that it shows in them, as its code says."""
    dialog = DIALOG.read_text(encoding="utf-8")
    cells = int(found(r"constexpr int kAwardSlots = (\d+);", dialog, "the dialog's count of cells"))
    shown = found(r"currenciesOf\(const RewardStruct& totals, std::size_t items\) \{(.*?)\n\}", dialog,
                  "the dialog's currencies")
    readings = re.findall(r'\{"(\w+)", &RewardStruct::(\w+)\}', REWARDS.read_text(encoding="utf-8"))
    words = {amount: word for word, amount in readings}
    # The currencies that take cells of their own; the experience, which gives way to them, is not among them.
    return cells, {words[amount] for amount in re.findall(r'std::pair\{"[\w.]+", totals\.(\w+)\}', shown)}


CELLS, SHOWN_CURRENCIES = dialog_cells()


def quests():
    parser = configparser.ConfigParser(interpolation=None, strict=False)
    parser.optionxform = str
    parser.read(ROOT / "content" / "tables" / "quest" / "quests.ini", encoding="utf-8")
    return {name: parser[name] for name in parser.sections()}


def awards(commands):
    """The cells that `commands` fill, and the words of those that no cell of the dialog shows."""
    cells, unshown = set(), []
    for command in filter(None, (part.strip() for part in commands.split(";"))):
        word, _, rest = command.partition(" ")
        if word == "item":
            cells.add(("item", rest.split("*")[0]))
        elif word in SHOWN_CURRENCIES:
            cells.add((word, ""))
        elif word not in LOG_ONLY:
            unshown.append(command)
    return cells, unshown


class QuestRewardsTest(unittest.TestCase):
    maxDiff = None

    def test_every_quests_awards_fit_its_dialogs_cells_for_every_job(self):
        found = []
        for name, quest in sorted(quests().items(), key=lambda entry: int(entry[0])):
            for job in JOBS:
                cells, unshown = awards(quest.get("rewards", "") + ";" + quest.get(f"{job}_rewards", ""))
                if len(cells) > CELLS:
                    found.append(f"{name} {quest.get('name', '')} for the {job}: {len(cells)} awards")
                found.extend(f"{name} {quest.get('name', '')}: {command} shows in no cell" for command in unshown)
        self.assertEqual(sorted(set(found)), [])

    def test_a_fourth_award_and_an_award_without_a_cell_are_found(self):
        self.assertEqual(len(awards("exp 1833*1;gold 2000*1;item 132*2;item 133*1;item 906*1")[0]), 4)
        self.assertEqual(len(awards("exp 80*1;gold 200*1;item 101*2;item 101*1")[0]), 2)
        self.assertEqual(awards("exp 10*1;petexp 30*1")[1], ["petexp 30*1"])


if __name__ == "__main__":
    unittest.main()
