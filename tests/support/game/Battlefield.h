#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/game/Game.h"
#include "config/TableFiles.h"
#include "core/object/Monster.h"
#include "core/object/Scene.h"
#include "core/role/MainRole.h"
#include "support/Stage.h"

namespace test {

/// The fixture for the rules of creatures: the sample tables and figures in one area of a copy, on the test clock and
/// with pinned chance, without a server, a map or any screen. The game exists but does not run; each frame only updates
/// the scenes. Nobody dodges or hits critically, and no AI runs until a test starts it.
///
///     using test::Battlefield;
///
///     TEST_F(Battlefield, ABlowHurts) {
///       Monster* slime = addMonster({600, 200});
///       player()->atkInput();
///       stage().run(1);
///       EXPECT_LT(slime->getHp(), kHp);
///     }
class Battlefield : public testing::Test {
 public:
  static constexpr int kCopyID = 503001;
  static constexpr int kTownID = 501101;
  static constexpr int kSlime = 1001;
  static constexpr int kGoblin = 1003;  ///< has a skill
  static constexpr int kOgre = 1004;    ///< a boss
  static constexpr engine::Rect kArea{0, 0, 2000, 400};
  static constexpr engine::Point kPlayerPosition{500, 200};
  /// What every creature starts with.
  static constexpr int kHp = 10000;
  static constexpr int kAtk = 100;

  Battlefield();
  ~Battlefield() override;

  Stage& stage() { return mStage; }
  /// The player's.
  Scene& scene() const { return *mPlayer->getScene(); }
  /// A warrior who faces right.
  MainRole* player() const { return mPlayer; }

  /// An enemy that belongs to kArea and faces left.
  Monster* addMonster(engine::Point position, int tpltId = kSlime);
  /// Puts any creature into the player's scene, with the fixture's numbers.
  void place(LivingObject* creature, engine::Point position, eGroupType group);
  /// Takes the player to a new, empty scene.
  void moveTo(int sceneID);

 private:
  SampleTables mSample;
  Stage mStage;
  engine::Handle<Game> mGame;
  engine::Handle<MainRole> mPlayer;
};

}  // namespace test
