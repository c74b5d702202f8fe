"""A fighter pressed to an end of a map's area stands whole in the window, at any window's size, and clear of the skill
buttons; an opponent whom the game builds from stored figures, and the one foe of a trial, start where the player sees
them as the fight counts down.

The view never shows past the map's edges, so a fighter held at an area's end is whole only where the map goes on for
at least half a body beside it, and clear of the skill buttons in the window's lower right corner only where it goes on
for their corner beside the area's right end. Maps keep the view's room of 80 left of their areas (the shared two areas
keep 60) and the corner right of them."""

import configparser
import sys
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools" / "content_builder"))

from steps import maps  # noqa: E402  (the builder's own reading of the maps)

HALF_BODY = 40  # the same half width as the journeys' test of a fighter standing whole
NARROWEST_WINDOW = 960
WINDOWS = (960, 1136)
ROOM_BESIDE_AREA = 80  # the view shows this much of the map left of the area that the hero is in
# The room that a map keeps right of its fighters for the skill buttons in the window's lower right corner; the
# journeys measure the buttons' pictures themselves.
SKILL_CORNER = 300
PET_BEHIND = 80  # a stored opponent's pet stands this far behind him
# The map's places of the opponents that the game builds from stored figures, with how far behind each his pet stands:
# the arena's and the cross-server war's opponent, the torture copy's shadow of the player, the hall of fame's wave.
OPPONENTS = {"enemy": PET_BEHIND, "torturerole": 0, "famous": 0}
# The kinds of a foe that a map places itself. Where a map holds a single one, as a trial's dragon or monster, the fight
# is against him. The world bosses' halls are not such fights: their boss stands at the far end, and the players come
# in from the left while he fights.
MAP_FOES = ("monster", "torturemonster")
# The scene types whose fights show no skill buttons: the town, the pet arena, the pet elite copy, the gift catcher.
NO_SKILL_BUTTONS = {1, 15, 19, 46}


def scene_types():
    """The type of each scene, by its id, from the scenes' tables."""
    found = {}
    for path in sorted((ROOT / "content" / "tables").glob("*/scene.ini")):
        table = configparser.ConfigParser(comment_prefixes=(";",), strict=False)
        table.read(path)
        for name in table.sections():
            if "sceneType" in table[name]:
                found[name] = int(table[name]["sceneType"])
    return found


def lines(sections, name):
    """The lines of a section, with those of the sections that it uses in their place."""
    for line in sections[name]:
        if line.words[0] == "use":
            yield from lines(sections, line.words[1])
        else:
            yield line


def monsters(name):
    """The places (x) of each kind of monster on the map of a scene."""
    sections = maps.read(sorted((ROOT / "content" / "maps").glob("*.map")))
    found = {}
    for line in lines(sections, name):
        if line.words[0] == "monster":
            found.setdefault(line.words[1], []).extend(int(place.split(",")[0]) for place in line.words[2:])
    return found


def places(name, kind):
    """The points (x, y) of the map's objects of a kind, such as "enemy" or "AreaBornPoint"."""
    sections = maps.read(sorted((ROOT / "content" / "maps").glob("*.map")))
    found = []
    for line in lines(sections, name):
        if line.words[0] == kind:
            found.extend(tuple(maps._numbers(place)) for place in line.words[1:] if "," in place)
    return found


def areas():
    """The width of each map and its areas as (left, right), by the map's scene."""
    sections = maps.read(sorted((ROOT / "content" / "maps").glob("*.map")))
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

    def test_every_fight_areas_right_end_leaves_the_skill_buttons_corner_before_the_maps_end(self):
        # Where the map ends sooner, the view stops there and a fighter at the area's end stands under the buttons.
        types = scene_types()
        short = []
        for name, (width, spans) in sorted(areas().items()):
            if types.get(name) in NO_SKILL_BUTTONS:
                continue
            for left, right in spans:
                if right > width - SKILL_CORNER:
                    short.append(f"{name}: area {left} to {right} of {width}")
        self.assertEqual(short, [])

    def test_a_stored_opponent_and_his_pet_or_a_maps_one_foe_start_whole_in_view_left_of_the_skill_buttons(self):
        # The fight counts down before anyone moves, with the view set on the hero at his born point as far as the map
        # allows: the player sees whom he fights, in every window.
        types = scene_types()
        out = []
        seen = set()
        for name, (width, _) in areas().items():
            foes = [(kind, pet_behind, places(name, kind)) for kind, pet_behind in OPPONENTS.items()]
            placed = [(kind, 0, places(name, kind)) for kind in MAP_FOES]
            if sum(len(at) for _, _, at in placed) == 1:
                foes += placed
            corner = 0 if types.get(name) in NO_SKILL_BUTTONS else SKILL_CORNER
            for kind, pet_behind, opponents in foes:
                if not opponents:
                    continue
                seen.add(kind)
                (born_x, _), *_ = places(name, "AreaBornPoint")
                for window in WINDOWS:
                    view = min(max(born_x - window / 2, 0), width - window)
                    for x, _ in opponents:
                        if x - HALF_BODY < view or x + pet_behind + HALF_BODY > view + window - corner:
                            out.append(f"{name}: the {kind} at {x} in a window of {window} from {view:g}")
        self.assertEqual(seen, set(OPPONENTS) | set(MAP_FOES))
        self.assertEqual(out, [])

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
