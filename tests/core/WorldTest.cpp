// Maps, the creation queues and the camera, without a server.

#include <algorithm>

#include "app/game/SceneChange.h"
#include "config/system/SeparateValues.h"
#include "config/world/SceneCfg.h"
#include "engine/files/FileUtils.h"
#include "graph/MapLayer.h"
#include "graph/MapObject.h"
#include "practice_server/ClientSettings.h"
#include "support/Faults.h"
#include "support/Folders.h"
#include "support/game/Battlefield.h"

namespace {

using engine::Point;
using engine::Rect;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

// The map is a single tile high, so this is at once the tile's height and the line from which
// object() measures y downwards.
constexpr int kMapHeight = 640;

/// `box` is in the game's coordinates; those of the file run downwards.
std::string object(const Rect& box, const std::string& name = {}) {
  // The file's y names a box's upper edge: a box from 40 to 240 is written with y = 640 - 240 =
  // 400 and height 200, a bare point at 90 with y = 550.
  return fmt::format(R"(<object name="{}" x="{}" y="{}" width="{}" height="{}"/>)", name, box.minX(),
                     kMapHeight - box.maxY(), box.size.width, box.size.height);
}

std::string group(const std::string& name, const std::string& objects) {
  return fmt::format(R"(<objectgroup name="{}">{}</objectgroup>)", name, objects);
}

/// Its tiles are one point wide.
std::string mapText(int width, const std::string& groups) {
  return fmt::format(R"(<map orientation="orthogonal" width="{}" height="1" tilewidth="1" tileheight="{}">{}</map>)",
                     width, kMapHeight, groups);
}

// What the creation queues have built so far, in order. It outlives a test, so the fixture's
// constructor empties it.
std::vector<int> built;

void build(const int& number) { built.push_back(number); }

class World : public test::Battlefield {
 protected:
  World() {
    // The temporary folder serves the maps that a test writes; "content" serves those that the
    // tests look up by a scene's ID.
    engine::FileUtils::setSearchPaths({mMaps.path(), test::buildDir() / "content"});
    Game::mBackgroundLayer = stage().add<engine::Layer>();
    Game::mMiddlegroundLayer = stage().add<engine::Layer>();
    built.clear();
  }

  static Game& game() { return *Game::current(); }
  static MapLayer& map() { return *Game::mMapLayer; }

  // Takes the bytes as they are to lie on the disk, so a test can pass a damaged or unenciphered
  // map; loadMap() is the way for a sound one.
  void loadFile(const std::string& bytes) {
    mMaps.write("test.tmx", bytes);
    // Every map goes by the same file name, so without this the bytes of an earlier one could be
    // served again.
    engine::FileUtils::purgeCache();
    map().changeTiledMap("test.tmx");
  }

  void loadMap(int width, const std::string& groups) {
    loadFile(practice::encipher(mapText(width, groups)));
    game().createAllObjData();
  }

  /// Where the view comes to rest with the player at `x`.
  float settledView(float x) {
    player()->setPositionX(x);
    // A step of 1 is long enough for the view to go half of the remaining way, so 40 of them leave
    // less than a billionth of the distance.
    for (int frame = 0; frame < 40; ++frame) game().updateView(1);
    return Game::mView.x;
  }

 private:
  test::TempDir mMaps;
};

// Maps

TEST_F(World, AreasAreFoughtThroughFromLeftToRight) {
  const Rect first(0, 40, 900, 200), second(1000, 40, 900, 200), third(2000, 40, 900, 200);
  // The file lists the areas as third, first, second, so the order in which they are fought can
  // only come from their places. The born point lies in the second area alone.
  loadMap(3000, group("area", object(third) + object(first) + object(second)) +
                    group("AreaBornPoint", object({1100, 90, 0, 0})));
  map().mainRoleIn(player());
  EXPECT_EQ(map().getCurArea(), first);
  // The first area spans 0 to 900 and 40 to 240; the point is one too far to the left and one too
  // high, and 3 reports both together. A point inside gives 0.
  EXPECT_EQ(map().IsPointOutOfArea(nullptr, {-1, 241}), 3);

  ASSERT_TRUE(map().goNextArea());
  EXPECT_EQ(map().getNextAreaPoint(), Point(1100, 90));
  EXPECT_TRUE(map().outOfArea(player()));
  // The player still stood in the first area, so he is set down one point inside the left edge of
  // the second, which is at 1000.
  EXPECT_EQ(player()->getPosition(), Point(1001, 200));

  ASSERT_TRUE(map().goNextArea());
  // The third area has no born point: 2000 + 900 / 2 = 2450 and 40 + 200 / 2 = 140.
  EXPECT_EQ(map().getNextAreaPoint(), Point(2450, 140)) << "the centre, for want of a born point";
  EXPECT_FALSE(map().goNextArea());
  // The player is still at 1001, outside the third area; in this state that must not count as
  // having left it.
  Game::setState(GameState::MovingOn);
  EXPECT_FALSE(map().outOfArea(player())) << "the way to the next area is open";
}

TEST_F(World, AMissingOrCorruptMapIsRefusedByName) {
  const std::string sound = mapText(2000, group("area", object(kArea)));
  const std::pair<const char*, std::string> files[] = {
      {"empty", ""},
      {"not enciphered", sound},
      {"cut short", practice::encipher(sound.substr(0, sound.size() / 2))},
      {"not a map", practice::encipher("<skeleton/>")},
      {"of negative size", practice::encipher(mapText(-5, ""))},
  };
  test::Faults faults;
  for (const auto& [what, bytes] : files) {
    SCOPED_TRACE(what);
    // A sound map is loaded before each bad one, so the null map and the empty area below can only
    // come from the refusal, not from a map that was never there.
    loadFile(practice::encipher(sound));
    ASSERT_NE(map().getTileMap(), nullptr);
    loadFile(bytes);
    EXPECT_THAT(faults.take(), HasSubstr("test.tmx"));
    EXPECT_EQ(map().getTileMap(), nullptr);
    EXPECT_EQ(map().getArea(kPlayerPosition), Rect()) << "nothing of the last map stays";
    // Updating the view has to work while no map is loaded.
    game().updateView(1);
  }
  map().changeTiledMap("nowhere.tmx");
  EXPECT_THAT(faults.take(), HasSubstr("nowhere.tmx is missing"));
}

TEST_F(World, AMapThatFillsItsLastCipherBlockIsReadToItsEnd) {
  std::string text = mapText(2000, "");
  // Pads the text in front to a multiple of 16: 130 characters would get 14 spaces and become 144,
  // nine full blocks. Spaces before the root element do not matter to XML.
  text.insert(0, 16 - text.size() % 16, ' ');
  // Cutting the result to the text's own length drops whatever the cipher added after it, so the
  // last block holds nothing but text. A reader that took its end for padding would lose part of
  // the closing tag.
  loadFile(practice::encipher(text).substr(0, text.size()));
  EXPECT_EQ(map().getMapExtent(), engine::Size(2000, kMapHeight));
}

TEST_F(World, TheMapPlacesItsCreaturesAndSkipsThoseWithoutARow) {
  const Rect area(1000, 40, 900, 200);
  test::Faults faults;
  loadMap(2000, group("area", object(area)) +
                    group("monster", object({1200, 100, 0, 0}, "77") + object({1300, 100, 0, 0}, "1001")) +
                    group("npc", object({600, 200, 0, 0}, "2001")) + group("portal", object({90, 50, 0, 0}, "3001")));
  // The fault names the row, and the monster after it in the same group is still created.
  EXPECT_THAT(faults.take(), HasSubstr("no row 77"));

  const std::vector<Monster*> monsters = scene().getIsVisibleMonster();
  ASSERT_THAT(monsters, SizeIs(1));
  EXPECT_EQ(monsters[0]->getPosition(), Point(1300, 100));
  // A creature belongs to the area that holds its place: 1300 lies between 1000 and 1900, and 100
  // between 40 and 240.
  EXPECT_EQ(monsters[0]->mAreaRect, area);
  EXPECT_TRUE(monsters[0]->isAiRunning());
  EXPECT_TRUE(Scene::canAttack(player()->getGroupInfor(), monsters[0], false));
  EXPECT_THAT(scene().getObjsByType(ObjType::Npc), SizeIs(1));
  EXPECT_THAT(scene().getObjsByType(ObjType::Portal), SizeIs(1));
}

TEST_F(World, ACreaturePlacedAboveOrBelowTheBandFightsInTheAreaThatItStandsOver) {
  // A copy's band keeps clear of the fight's buttons at the bottom of the window; a map may still place a monster
  // lower, or higher. Belonging to no area, it would never wake, be hit or count, and its area would never clear.
  const Rect first(0, 150, 900, 110), second(1000, 150, 900, 110);
  loadMap(2000, group("area", object(first) + object(second)) +
                    group("monster", object({300, 60, 0, 0}, "1001") + object({1300, 330, 0, 0}, "1001")));
  std::vector<Monster*> monsters = scene().getIsVisibleMonster();
  ASSERT_THAT(monsters, SizeIs(2));
  // The scene's order of monsters is not relied on; sorted by x, the first one is that of the
  // first area.
  std::sort(monsters.begin(), monsters.end(),
            [](const Monster* a, const Monster* b) { return a->getPositionX() < b->getPositionX(); });
  EXPECT_EQ(monsters[0]->mAreaRect, first);
  // The band runs from 150 to 260, so 60 is raised to its lower edge and 330 lowered to its upper
  // one, while x stays.
  EXPECT_EQ(monsters[0]->getPosition(), Point(300, 150));
  EXPECT_EQ(monsters[1]->mAreaRect, second);
  EXPECT_EQ(monsters[1]->getPosition(), Point(1300, 260));
  EXPECT_EQ(scene().areaLivingMonsterNum(first), 1);
  player()->setPosition({100, 200});
  map().mainRoleIn(player());
  // The monster stands exactly on the lower edge, at 150, and an edge counts as inside.
  EXPECT_EQ(map().IsPointOutOfArea(nullptr, monsters[0]->getPosition()), 0) << "within the hero's reach";
}

TEST_F(World, WhoWasOffTheScreenOfATownMovesAgainInTheNextScene) {
  moveTo(kTownID);
  player()->setPositionX(1900);
  stage().step();
  // The rest means something only if the player really was hidden when he left the town.
  ASSERT_FALSE(player()->isVisible());

  moveTo(kCopyID);
  joinParty({.sceneId = kCopyID, .from = SceneType::Town, .to = SceneType::NormalCopy});
  ASSERT_TRUE(player()->atkInput());
  // An attack that never ran its course would keep him out of Idle until the limit is reached.
  EXPECT_TRUE(stage().runUntil([&] { return player()->getState() == ObjState::Idle; }, 3));
}

// The creation queues

TEST_F(World, TheSceneQueueBuildsAFewObjectsAtEachStep) {
  SeparateValues::sEachFrameCreateObj = 3;
  game().addPreCreateObjData({build, std::vector{1, 2, 3, 4, 5, 6, 7}});
  // The number per step is fixed when a batch is added: changing it here leaves the first batch at
  // 3 a step. A setting of 0 still builds one object a step.
  SeparateValues::sEachFrameCreateObj = 0;
  game().addPreCreateObjData({build, std::vector{8, 9}});
  // The count is in steps, not objects: seven objects at 3 a step take three steps, two at 1 a
  // step take two, and each batch needs one more step that finds it empty and removes it.
  ASSERT_EQ(game().getPreCreateObjsCount(), 4 + 3);

  std::vector<std::size_t> totals;
  while (game().getPreCreateObjsCount() > 0) {
    game().createSingleObjData();
    totals.push_back(built.size());
  }
  EXPECT_THAT(totals, ElementsAre(3, 6, 7, 7, 8, 9, 9));
  EXPECT_THAT(built, ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9));
}

TEST_F(World, TheTownQueueSpacesItsObjectsUntilItIsCleared) {
  CreateGameObjFunData players(build, std::vector{1, 2, 3, 4});
  players.interval = 10;
  game().addPreCreateCityObjData(players);

  std::vector<int> frames;
  for (int frame = 1; frame <= 60; ++frame) {
    // The fourth object would be due at frame 41, so clearing at 35 must keep it from ever being
    // built.
    if (frame == 35) game().clearAllPreCreateCityObj();
    game().createSingleCityObjData();
    // Notes the frame in which an object appeared. Two built in one frame would put the following
    // frame on the list as well and fail the comparison.
    if (built.size() > frames.size()) frames.push_back(frame);
  }
  EXPECT_THAT(frames, ElementsAre(11, 21, 31));
}

// The camera, in a window that is 1136 wide

TEST_F(World, TheViewGlidesAfterThePlayerWithinTheArea) {
  loadMap(3000, "");
  game().bornView();
  EXPECT_EQ(Game::mView, Point(0, 0));
  // The window's middle is at 568, so the view has to travel 968 - 568 = 400 to the left, which is
  // the negative direction.
  player()->setPositionX(968);
  game().updateView(0.025f);
  EXPECT_FLOAT_EQ(Game::mView.x, -20) << "5 % of 400";
  // 380 are left. At the pace of the step before, 0.3 would cover 60 % of them; the limit of half
  // gives 190, and -20 - 190 = -210.
  game().updateView(0.3f);
  EXPECT_FLOAT_EQ(Game::mView.x, -210) << "never more than half of the rest";

  EXPECT_NEAR(settledView(1990), 1136 - 2300, 0.01)
      << "300 of the map beside the area's end, so the player stays whole and clear of the fight's buttons";
  map().setCurArea({1000, 0, 600, 400});
  // The window then shows the map from 842 to 1978, which is 158 beside the area's left end and
  // 378 beside its right one.
  EXPECT_NEAR(settledView(1200), -1000 + 158, 0.01) << "a narrow area and the room beside it stand in the middle";

  map().setCurArea(kArea);
  // The view must settle on the living player first, to have a place to stay at once he is dead
  // and moved.
  settledView(1000);
  player()->setState(ObjState::Dead);
  EXPECT_NEAR(settledView(100), 568 - 1000, 0.01) << "where the player last stood alive";
}

// A hero who turns at either end of a fight's map and swings reaches up to 125 before his feet (the mage's staff); the
// view shows him whole there on every map of the sample game where he fights. The town has no swing, the pets fight
// the pet arena alone, and the gift rain keeps its whole field in view.
TEST_F(World, EveryMapOfAFightLeavesTheHeroRoomToSwingAtItsEnds) {
  constexpr float kReach = 125;
  const float window = engine::winSize().width;
  int maps = 0;
  for (const SceneCfgDef* scene : SceneCfg::cfg.all()) {
    const SceneType type = scene->getSceneType();
    if (type == SceneType::Town || type == SceneType::PetArena || type == SceneType::CatcherGiftCopy) continue;
    const std::string file = fmt::format("{}.tmx", scene->getSceneID());
    if (!engine::FileUtils::exists(file)) continue;
    map().changeTiledMap(file);
    ASSERT_NE(map().getTileMap(), nullptr) << file;
    std::vector<Rect> areas;
    for (const auto& object : mapObjects(*map().getTileMap(), "area")) areas.push_back(mapRect(object));
    // Maps without areas are passed over and not counted, so they cannot help to reach the minimum
    // below.
    if (areas.empty()) continue;
    ++maps;
    const Rect left =
        *std::min_element(areas.begin(), areas.end(), [](const Rect& a, const Rect& b) { return a.minX() < b.minX(); });
    // The view is held by the current area, so this has to come before the view settles. Only the
    // outermost areas matter, being the ones at the map's ends.
    map().setCurArea(left);
    // A place on the map plus the view is a place in the window: an area that begins at 1000 under
    // a view of -842 puts the hero at 158.
    EXPECT_GE(left.minX() + settledView(left.minX()), kReach) << file << ": the hero at its left end";
    const Rect right =
        *std::max_element(areas.begin(), areas.end(), [](const Rect& a, const Rect& b) { return a.maxX() < b.maxX(); });
    map().setCurArea(right);
    EXPECT_GE(window - (right.maxX() + settledView(right.maxX())), kReach) << file << ": the hero at its right end";
  }
  // Guards against passing with hardly a map looked at, since scenes without a file are skipped
  // silently.
  EXPECT_GT(maps, 50) << "the sample game's maps";
}

TEST_F(World, ABackdropReachesItsEdgeWithTheMap) {
  const std::string sky = group("bg", object({700, 256, 700, 384}, "Sky_meadow") +  //
                                          object({0, 256, 700, 384}, "Sky_meadow"));
  loadMap(2000, sky);
  settledView(2000);
  // The two pieces of sky make 1400 together, so its right edge meets the window's when the view
  // has reached the map's end.
  EXPECT_NEAR(Game::mBackgroundLayer->getPositionX(), 1136 - 1400, 0.01);
  EXPECT_EQ(Game::mMiddlegroundLayer->getPositionX(), 0);
  map().setCurArea({0, 0, 800, 400});
  settledView(300);
  EXPECT_GT(Game::mView.x, 0) << "the narrow area stands in the middle";
  EXPECT_EQ(Game::mBackgroundLayer->getPositionX(), 0) << "and the sky still covers the margin to its left";

  // The map's way to travel is 1136 - 1136 = 0, so no share of it can be worked out for the sky.
  loadMap(1136, sky);
  map().setCurArea({0, 0, 1136, 400});
  settledView(500);
  EXPECT_EQ(Game::mBackgroundLayer->getPositionX(), 0) << "a map as wide as the window has no way to travel";
  // The sky was loaded twice; two pieces, not four, show that a new map clears away the backdrop
  // of the last.
  EXPECT_THAT(Game::mBackgroundLayer->getChildren(), SizeIs(2));
}

TEST_F(World, WhoStandsLowerIsDrawnInFront) {
  // y runs upwards, so 100 is lower on the screen than 300, and the player has to come between the
  // two.
  const Monster* front = addMonster({500, 100});
  const Monster* back = addMonster({500, 300});
  for (int pass = 0; pass < 3; ++pass) game().updateObjOrder();
  EXPECT_LT(back->getDepth(), player()->getDepth());
  EXPECT_LT(player()->getDepth(), front->getDepth());
}

}  // namespace
