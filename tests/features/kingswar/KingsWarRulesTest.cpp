// What the kings' war works out in a fight: when its waves spawn and when they wait, how many wave monsters are left,
// the obstruction's wounds and sparks, the mortar squad's blast, and a level's end reported once.

#include <gmock/gmock.h>

#include "app/game/Game.h"
#include "config/world/ResCfg.h"
#include "config/world/SeparateResIDs.h"
#include "features/kingswar/KingsWarObjects.h"
#include "features/kingswar/KingsWarsMgr.h"
#include "support/game/Battlefield.h"

using namespace testing;

namespace {

// Drives the manager of the war and two of its objects by hand. The waves are set directly and
// each call of createDelayMonster is one pass over them, so their countdowns can be followed
// without a clock. The obstruction and the mortar squad stand in a real scene, are moved on by
// running the stage, and meet the manager through KingsWarsMgr::mCurrent. Both ways of ending a
// level lead to the manager's result, which the last tests read back.
constexpr int kSiege = 507101;
constexpr int kBarricade = 1402;
constexpr int kMortarSquad = 1401;

// The numbers after the monster are the delay before the first spawn, the passes to wait between
// spawns, the monsters in each spawn and the number of spawns.
obj_kingswar_delay_monster_info wave(int monsterId, int delay, int interval, int count, int spawns) {
  return {monsterId, delay, interval, count, spawns, 700, 200};
}

// Makes its own manager the current one for the length of a test. The destructor body runs before
// the members are destroyed, so mCurrent is already null when mKingsWar goes.
class KingsWarRules : public test::Battlefield {
 protected:
  KingsWarRules() { KingsWarsMgr::mCurrent = &mKingsWar; }
  ~KingsWarRules() override { KingsWarsMgr::mCurrent = nullptr; }

  // WaveIntervals holds one interval for each wave, at the same index, so both lists have to be
  // filled together.
  void setWaves(std::vector<obj_kingswar_delay_monster_info> waves) {
    mKingsWar.Waves = std::move(waves);
    mKingsWar.WaveIntervals.clear();
    for (const auto& each : mKingsWar.Waves) mKingsWar.WaveIntervals.push_back(each.interval);
  }

  int monstersOf(int monsterId) const {
    int count = 0;
    for (GameObject* object : scene().getObjsByType(ObjType::Monster)) {
      const auto* monster = dynamic_cast<const Monster*>(object);
      if (monster && monster->getMonsterTpltID() == monsterId) ++count;
    }
    return count;
  }

  ObstructionsObj* addObstruction() {
    auto* obstruction = engine::make<ObstructionsObj>(ObjType::Monster, MonsterCfg::getCfg(kBarricade)->resID);
    obstruction->MonsterInit(kBarricade);
    obstruction->mAreaRect = kArea;
    place(obstruction, {700, 200}, eGroupType::Enemy);
    return obstruction;
  }

  KingsWarsMgr mKingsWar;
};

TEST_F(KingsWarRules, AWaveSpawnsOnThePassAfterItsDelayAndThenAfterEachInterval) {
  setWaves({wave(kSlime, 0, 2, 3, 2), wave(kGoblin, 1, 0, 1, 1)});
  // The slimes spawn three on pass 1, wait through passes 2 and 3 for their interval of 2, and
  // spawn three more on pass 4. The goblin's delay of 1 is used up by pass 1, so it appears on
  // pass 2.
  const std::vector<std::pair<int, int>> afterPass = {{3, 0}, {3, 1}, {3, 1}, {6, 1}};
  for (std::size_t pass = 0; pass < afterPass.size(); ++pass) {
    mKingsWar.createDelayMonster(0);
    EXPECT_EQ(monstersOf(kSlime), afterPass[pass].first) << "slimes after pass " << pass + 1;
    EXPECT_EQ(monstersOf(kGoblin), afterPass[pass].second) << "goblins after pass " << pass + 1;
  }
  EXPECT_TRUE(mKingsWar.allDelayMonsterIsCreate());
  EXPECT_TRUE(mKingsWar.WaveIntervals.empty());

  // The schedule is switched on again with the list already empty, so that the next pass has
  // something to stop.
  Game::current()->startFreshKingsWarsMonster();
  mKingsWar.createDelayMonster(0);
  EXPECT_FALSE(Game::current()->getKingsWarsScheduleExist()) << "no wave left: the schedule stops";
}

TEST_F(KingsWarRules, AFullAreaEndsThePassAtTheFirstWaveThatIsDue) {
  Monster* last = nullptr;
  for (int i = 0; i < KingsWarsMgr::kMostMonstersInArea; ++i) last = addMonster({900, 200});
  // The order of the waves matters here. The pass counts the first from 5 to 4, meets the goblins,
  // due at once, with no room left, and ends there.
  setWaves({wave(kSlime, 5, 0, 1, 1), wave(kGoblin, 0, 0, 2, 1), wave(kSlime, 3, 0, 1, 1)});
  EXPECT_TRUE(mKingsWar.isPauseFreshMonster());
  mKingsWar.createDelayMonster(0);
  EXPECT_EQ(monstersOf(kGoblin), 0);
  EXPECT_EQ(mKingsWar.Waves[0].delay, 4) << "counted before the due wave";
  EXPECT_EQ(mKingsWar.Waves[2].delay, 3) << "not reached";

  last->setState(ObjState::Dead);  // the dead do not count
  mKingsWar.createDelayMonster(0);
  EXPECT_EQ(monstersOf(kGoblin), 2);
  // The goblins had a single spawn, so their wave is taken out and the two slime waves remain.
  EXPECT_EQ(mKingsWar.Waves.size(), 2u);
}

TEST_F(KingsWarRules, TheWaveMonstersLeftAreCountedDownByEveryDeath) {
  setWaves({wave(kSlime, 0, 0, 3, 2), wave(kGoblin, 0, 0, 5, 1)});
  mKingsWar.calculateDelayMonsterCount();
  // Each wave counts its monsters times its spawns: 3 * 2 + 5 * 1 = 11.
  EXPECT_EQ(mKingsWar.DelayMonsterCount, 11);
  mKingsWar.countWaveMonsterDown();
  EXPECT_EQ(mKingsWar.DelayMonsterCount, 10);
}

TEST_F(KingsWarRules, AProgressWithoutRecordsChangesOnlyTheCards) {
  mKingsWar.WarId = 2;
  mKingsWar.LevelListId = 5;
  ack_kingswar_get_data answer;
  answer.kingCards = 4;
  mKingsWar.ackGetKingsWarData(answer);
  EXPECT_TRUE(mKingsWar.DataReceived);
  EXPECT_EQ(mKingsWar.KingCards, 4);
  EXPECT_EQ(mKingsWar.LevelListId, 5);

  // Only the first record is read; the sevens of the second show up nowhere. Its war is 0, so its
  // list 3 is not kept, while its last level 1 and its two levels taken are.
  answer.wars = {{0, 3, 1, 2}, {7, 7, 7, 7}};
  mKingsWar.ackGetKingsWarData(answer);
  EXPECT_EQ(mKingsWar.WarId, 0);
  EXPECT_EQ(mKingsWar.LevelListId, 0) << "no war, no list";
  EXPECT_EQ(mKingsWar.LastLevelIndex, 1);
  EXPECT_EQ(mKingsWar.LevelsTaken, 2);

  mKingsWar.resetKingsWarsData();
  EXPECT_EQ(mKingsWar.LevelsTaken, 0);
  EXPECT_EQ(mKingsWar.KingCards, 4) << "a new day keeps the cards";
}

TEST_F(KingsWarRules, TheObstructionShowsItsWoundsAndOneSparkAtATime) {
  moveTo(kSiege);
  ObstructionsObj* obstruction = addObstruction();
  ASSERT_EQ(scene().getSceneType(), SceneType::KingsWarSiege);
  // Without this resource there would be no spark to look for, so the test stops here instead of
  // failing further down.
  ASSERT_NE(ResCfg::getCfg(SeparateResIDs::sObstructionsEffect), nullptr);
  EXPECT_EQ(obstruction->standName(), "stand1");
  obstruction->damage(kHp / 2, player(), true);
  EXPECT_EQ(obstruction->standName(), "stand2");
  ASSERT_NE(obstruction->getChildByTag(ObstructionsObj::kEffectTag), nullptr);
  // This hit falls while the first spark is still there and must not add a second.
  obstruction->damage(1, player(), true);
  int sparks = 0;
  for (const engine::Node* child : obstruction->getChildren()) sparks += child->getTag() == ObstructionsObj::kEffectTag;
  EXPECT_EQ(sparks, 1);
  stage().run(3);
  EXPECT_EQ(obstruction->getChildByTag(ObstructionsObj::kEffectTag), nullptr) << "the spark takes itself away";

  // By now a half, one point and a fifth of kHp have been dealt.
  obstruction->damage(kHp / 5, player(), true);
  EXPECT_EQ(obstruction->standName(), "stand3");
  // Health goes back up to nine tenths, and the next hit has the looks worked out again: they go
  // only from bad to worse.
  obstruction->setHp(kHp * 9 / 10);
  obstruction->damage(1, player(), true);
  EXPECT_EQ(obstruction->standName(), "stand3") << "healing keeps the last wounds";

  // Its fall wins the siege, once.
  obstruction->death(player());
  EXPECT_TRUE(obstruction->isDead());
  EXPECT_TRUE(mKingsWar.getIsWin());
  EXPECT_EQ(Game::getState(), GameState::Won);
  // A defeat reported after the victory has to change nothing, neither the manager's result nor
  // the state of the game.
  mKingsWar.reqKingswarBattleResult(false);  // the time runs out as it falls
  EXPECT_TRUE(mKingsWar.getIsWin());
  EXPECT_EQ(Game::getState(), GameState::Won);
}

TEST_F(KingsWarRules, TheMortarSquadBlowsUpWithTheHeroItReaches) {
  const engine::Handle<MortarArmyObj> mortar =
      engine::make<MortarArmyObj>(ObjType::MortarArmy, MonsterCfg::getCfg(kMortarSquad)->resID);  // outlives its fall
  mortar->MonsterInit(kMortarSquad);
  place(mortar, {200, 200}, eGroupType::None);
  // The target is set before the AI starts, since the run is towards it.
  mortar->setTarget(player());
  mortar->MonsterAIStart();
  stage().run(1);
  EXPECT_GT(mortar->getPositionX(), 200) << "it runs to the right";
  EXPECT_FALSE(player()->isDead());
  // The first second only showed the approach; this longer run leaves time to reach the hero, and
  // the blast takes both of them.
  stage().run(10);
  EXPECT_TRUE(player()->isDead());
  EXPECT_TRUE(mortar->isDead());
  EXPECT_FALSE(mortar->isAiRunning());
}

TEST_F(KingsWarRules, AReportedResultStopsTheMortarSquadWhereItStands) {
  const engine::Handle<MortarArmyObj> mortar =
      engine::make<MortarArmyObj>(ObjType::MortarArmy, MonsterCfg::getCfg(kMortarSquad)->resID);
  mortar->MonsterInit(kMortarSquad);
  place(mortar, {100, 200}, eGroupType::None);
  mortar->setTarget(player());
  mortar->MonsterAIStart();
  // Half a second sets the squad moving, so that there is a run for the result to stop.
  stage().run(0.5f);
  mKingsWar.reqKingswarBattleResult(true);
  // The place is read after the report. A further second of the stage must not change it, and the
  // AI must be off as well.
  const float stoppedAt = mortar->getPositionX();
  stage().run(1);
  EXPECT_FLOAT_EQ(mortar->getPositionX(), stoppedAt) << "it runs no further";
  EXPECT_FALSE(mortar->isAiRunning());
}

}  // namespace
