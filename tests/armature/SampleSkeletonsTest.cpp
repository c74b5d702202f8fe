// The skeletons of the sample game, through the real runtime. The contact sheets land in screenshots/.

#include "armature/GxArmature.h"
#include "armature/GxConnectionData.h"
#include "config/TableFiles.h"
#include "config/world/ResCfg.h"
#include "engine/scene/ColorLayer.h"
#include "engine/sprites/FrameCache.h"
#include "support/Stage.h"

namespace {

using namespace engine;

// Each test gets a fresh fixture, so poses from one test never show up on another's sheet. One
// test checks the resource table against the skeleton data. The others call pose() repeatedly,
// which fills the stage, and then save it as a picture; nothing compares the pixels, so a person
// has to look at the result.
class SampleSkeletons : public testing::Test {
 protected:
  SampleSkeletons() {
    // Matches the step that pose() feeds to update(), so a frame number means the same length of
    // time everywhere.
    mStage.director().setAnimationInterval(test::Stage::kFrame);
    test::loadSampleTables();
    mStage.add<ColorLayer>(Color(104, 138, 110));
  }

  // The sheet is loaded along with the bones because the frame lookups by texture name depend on
  // it.
  static GxConnectionData& load(const std::string& skeleton) {
    GxConnectionData::addSkeletonData(skeleton + ".xml");
    FrameCache::get().addSheet(skeleton + ".plist");
    return *GxConnectionData::getConnectData(skeleton);
  }

  /// Shows the skeleton frozen at one frame of a movement.
  void pose(const std::string& skeleton, const std::string& movement, int frame, Point at) {
    load(skeleton);
    const std::string name = GxConnectionData::findArmatureFromAnimation(skeleton, movement, 0);
    // An empty name means that no armature has the movement. The assertion leaves only pose(), so
    // the caller carries on and that cell stays blank.
    ASSERT_NE(name, "") << skeleton << " lacks " << movement;
    auto* holder = mStage.add<Node>();
    holder->setPosition(at);
    GxArmature* armature = GxArmature::create(0, skeleton, name, name, holder, holder);
    armature->getAnimation()->playTo(movement);
    // Time is advanced by hand: frame 4 is four updates of kFrame after playTo().
    for (int i = 0; i < frame; ++i) armature->update(test::Stage::kFrame);
    // Without this, scheduled updates could move the armature past the chosen frame before the
    // picture is saved.
    armature->unscheduleUpdate();
  }

  struct Moment {
    const char* movement;
    int frame;
  };

  /// A row for each skeleton and a column for each moment.
  void contactSheet(const std::string& file, const std::vector<std::string>& skeletons,
                    const std::vector<Moment>& moments) {
    // Cells divide the sheet evenly: eight moments by eight skeletons gives 250 by 157.5.
    const Size cell(kSheet.width / std::ssize(moments), kSheet.height / std::ssize(skeletons));
    // Starts one row above the first, as the loop subtracts a cell height before use. With seven
    // rows of 180, the first sits at y 1092 and the last at 12, the margin that keeps feet off the
    // edge.
    Point at(0, kSheet.height + 12);
    for (const std::string& skeleton : skeletons) {
      at = {cell.width / 2, at.y - cell.height};
      for (const auto& [movement, frame] : moments) {
        pose(skeleton, movement, frame, at);
        at.x += cell.width;
      }
    }
    mStage.savePng(file);
  }

  static constexpr Size kSheet{2000, 1260};
  test::Stage mStage{kSheet};
};

TEST_F(SampleSkeletons, EveryRowHasItsMovementAndEveryMovementCanStart) {
  for (const auto& [id, row] : ResCfg::sAllRes) {
    if (row->type != ResCfg::kBones) continue;
    SCOPED_TRACE(row->path);
    GxConnectionData& data = load(row->path);
    // The table's movement names must exist in the skeleton; the loops below check the skeleton's
    // own data, including movements the table doesn't list.
    for (const std::string& movement : row->animationNames) {
      EXPECT_NE(GxConnectionData::findArmatureFromAnimation(row->path, movement, 0), "") << movement;
    }
    for (const auto& [name, texture] : data.getSkeleton().textures) EXPECT_TRUE(FrameCache::get().find(name + ".png"));
    for (const auto& [armature, animation] : data.getSkeleton().animations) {
      for (const auto& [name, movement] : animation.movements) {
        EXPECT_GE(movement.durationTo, 1) << name;
        // The game waits for the end of these.
        const bool mustEnd = name.starts_with("physical") || name.starts_with("skill") || name == "bruise" ||
                             name == "fell" || name == "dead";
        // Only a looping movement in the must-end group fails: a looping "stand" passes, a looping
        // "skill_1" doesn't.
        EXPECT_FALSE(mustEnd && movement.loop) << name;
      }
    }
  }
}

TEST_F(SampleSkeletons, HeroesHaveAllTheirMovements) {
  contactSheet("skeletons-heroes.png",
               {"jianshi-nan", "warrior-girl", "mage-boy", "mage-girl", "assassin-boy", "assassin-girl", "eragon-boy"},
               {{"stand", 4},
                {"run", 3},
                {"physical_1", 3},
                {"physical_2", 7},
                {"physical_3", 9},
                {"physical_4", 12},
                {"skill_1", 10},
                {"skill_3", 10},
                {"bruise", 4},
                {"fell", 6},
                {"dead", 30},
                {"mount_run", 4}});
}

TEST_F(SampleSkeletons, CreaturesHaveAllTheirMovements) {
  contactSheet(
      "skeletons-creatures.png",
      {"moss-slime", "ogre-chief", "goblin-raider", "dusk-wolf", "ember-fox", "frost-fox", "storm-owl", "ember-dragon"},
      {{"stand", 4},
       {"run", 3},
       {"run", 10},
       {"physical_1", 8},
       {"physical_1", 12},
       {"bruise", 4},
       {"fell", 6},
       {"dead", 30}});
}

TEST_F(SampleSkeletons, TownsfolkAndEffectsPlay) {
  // Each exhibit has its own movement, so the shared columns of contactSheet() don't fit here.
  const struct {
    const char* skeleton;
    Moment moment;
  } exhibits[] = {
      {"elder-rowan", {"stand", 4}},        {"captain-mira", {"physical_1", 10}}, {"portal", {"stand", 9}},
      {"effect-hit", {"play", 3}},          {"effect-death", {"play", 9}},        {"effect-level-up", {"play", 20}},
      {"effect-slash", {"play", 10}},       {"effect-fireball", {"play", 3}},     {"effect-aura", {"play", 9}},
      {"effect-stun", {"play", 4}},         {"effect-sparkle", {"play", 7}},      {"effect-knock-out", {"play", 12}},
      {"effect-ring", {"play", 4}},         {"effect-frost", {"play", 25}},       {"effect-waiting", {"play", 4}},
      {"light-warrior", {"physical_1", 6}}, {"light-mage", {"physical_2", 6}},    {"light-assassin", {"physical_3", 8}},
      {"light-eragon", {"physical_4", 12}}, {"wings-dawn", {"jsnan_stand", 4}}};
  constexpr int kColumns = 5;
  int index = 0;
  for (const auto& [skeleton, moment] : exhibits) {
    // Fills rows from the left, five to a row: index 7 is column 2, row 1, at (1000, 710). The
    // twentieth exhibit lands at (1800, 90), so a fifth row would fall below zero.
    pose(skeleton, moment.movement, moment.frame, {200 + index % kColumns * 400, 1020 - index / kColumns * 310});
    ++index;
  }
  mStage.savePng("skeletons-effects.png");
}

}  // namespace
