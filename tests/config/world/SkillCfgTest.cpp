/*
 * Checks how a skill row is turned into one record per level, how effects are joined to it and how
 * lasting bonuses are summed. SkillCfg builds a level when it is first asked for and keeps it, so
 * listings depend on which levels a test has requested; SkillCfgData builds them all at once. The
 * fixture loads both tables again for each test.
 */
#include "config/world/SkillCfg.h"

#include <gmock/gmock.h>

#include "config/TableFiles.h"
#include "config/world/SkillIncrBattle.h"
#include "support/Faults.h"

namespace {

using testing::ElementsAre;

// A row stands for several ids: 410100 with max_lvl=5 covers 4101001 to 4101005. The second row
// leaves out its first effect on purpose.
constexpr const char* kSkills = R"(
[410100]
id=410100
max_lvl=5
owner=mage
skilltype=anger
name=Hidden by the id
name_id=7
desc=Deals %s of %s
canshu1=100;150
need_gold=100;;300;
skill_cd=1.5; 2
affect_type1=aim
affect_value1=5;10
affect_float1=0.25
affect_type2=burn
target_type2=for_enemies
affect_type3=vigour
target_type3=for_self_group
affect_value3=-100
affect_type4=missing
delay_time4=0.5
[410200]
id=410200
max_lvl=1
owner=eragon
desc_id=8
affect_type2=aim
)";

// The effect named missing in the skill table has no section here, so that the unknown case is
// met.
constexpr const char* kEffects = R"(
[aim]
skill_effects_type=incr_hit_forever
[burn]
skill_effects_type=hurt_fire_explosion
[vigour]
skill_effects_type=incr_maxhp_forever
)";

class Skills : public testing::Test {
 protected:
  Skills() { SkillCfg::load(mSkillPath, mEffectsPath); }

  // Members are initialised in the order of their declaration: the folder has to come before the
  // two paths, which are written through it.
  const test::TableFiles mFiles;
  const std::string mSkillPath = mFiles.write("skill.ini", kSkills);
  const std::string mEffectsPath = mFiles.write("skillEffects.ini", kEffects);
};

TEST(SkillIds, ShortIdsGetAThreeDigitLevel) {
  for (const auto& [written, full] :
       {std::pair{0, 0}, {99, 99}, {40101, 401001}, {999999, 9999099}, {1000000, 1000000}, {-305, -3005}}) {
    // Below a million the last two digits are the level and are widened to three: 40101 splits
    // into 401 and 1 and becomes 401001.
    EXPECT_EQ(SkillCfg::getFactorSkillID(written), full);
  }
}

TEST_F(Skills, EachLevelTakesItsItemOrTheLast) {
  const SkillCfgDef* second = SkillCfg::getCfg(4101002);
  ASSERT_TRUE(second);
  EXPECT_EQ(second->getSkillID(), 4101002);
  EXPECT_EQ(second->getSKillType(), SkillType::Anger);
  // Level 2 takes the second item of canshu1, and the second placeholder has no column and shows
  // 0.
  EXPECT_EQ(second->Desc, "Deals 150 of 0");
  // The empty second item counts as 0, whereas level 5 lies beyond the list and takes its last
  // number, 300.
  EXPECT_EQ(second->getNeedGold(), 0);
  EXPECT_EQ(second->getSkillCD(), 2);
  EXPECT_EQ(SkillCfg::getCfg(4101005)->getNeedGold(), 300);
  EXPECT_EQ(SkillCfg::getCfg(4101002), second);

  for (const int id : {4101000, 4101006, 4103001, -4101001}) {
    // Starting from true shows that the lookup itself clears the flag.
    bool found = true;
    EXPECT_EQ(SkillCfg::getCfg(id, found), nullptr) << id;
    EXPECT_FALSE(found);
  }
}

TEST_F(Skills, TextsComeFromTheCompanionAndCannotMisformat) {
  // The companion is written after the load and still counts, since texts are read when a level is
  // first built.
  mFiles.write("skillMultiLanguage.ini", "[7]\ndesc=Blaze\n[8]\ndesc=%n%s%s%s%s%s%s%s%9000d\n");
  EXPECT_EQ(SkillCfg::getCfg(4101001)->Name, "Blaze");
  test::Faults faults;
  EXPECT_LE(SkillCfg::getCfg(4102001)->Desc.size(), 2023u);
  EXPECT_THAT(faults.take(), testing::HasSubstr("%n%s"));
}

TEST_F(Skills, EffectsEndAtTheFirstGapAndAnUnknownOneKeepsItsDefaults) {
  // The row has an affect_type2 but no affect_type1, and reading stops at the first gap.
  EXPECT_TRUE(SkillCfg::getCfg(4102001)->Effects.empty());

  const std::vector<SkillEffectVal>& effects = SkillCfg::getCfg(4101001)->Effects;
  ASSERT_EQ(effects.size(), 4u);
  EXPECT_EQ(effects[1].Affect, SkillAffect::HurtFireExplosion);
  EXPECT_EQ(effects[1].getTargetNum(), -1);
  EXPECT_EQ(effects[3].getTargetNum(), 0);
  // The delay comes from the skill row, so it is set even for an unknown effect.
  EXPECT_EQ(effects[3].getDelayTime(), 0.5f);
  // The first effect names no target and counts as for self; the unknown fourth is not returned.
  EXPECT_THAT(SkillCfg::GetEffectFuncByTargetType(4101001, kForSelf | kForSelfGroup),
              ElementsAre(&effects[0], &effects[2]));
}

TEST_F(Skills, LastingBonusesAddUpForTheirTargetOnly) {
  SkillIncrBattle bonus;
  SkillCfg::calcBattlePropFromSkill(4101001, kForSelf, bonus);
  SkillCfg::calcBattlePropFromSkill(4101002, kForSelf, bonus);
  // The values are hundredths: 5 at level 1 and 10 at level 2 make 0.15. The factor has one item,
  // 0.25, which both levels use.
  EXPECT_FLOAT_EQ(bonus.mBattleProp.getHit(), 0.15f);
  EXPECT_EQ(bonus.mBattleFactor.getHitFactor(), 0.5f);
  EXPECT_EQ(bonus.mBattleProp.getMaxHp(), 0);
  SkillCfg::calcBattlePropFromSkill(4101001, kForSelfGroup, bonus);
  EXPECT_EQ(bonus.mBattleProp.getMaxHp(), -100);
}

TEST_F(Skills, ListingsSeeTheCacheAndTheEagerTableSeesAll) {
  for (const int id : {4102001, 4101002, 4101001}) SkillCfg::getCfg(id);
  EXPECT_THAT(SkillCfg::roleTotal(SkillOwner::Assassin), ElementsAre(4101001, 4101002));
  std::vector<int> numbers{9};
  SkillCfg::getCfgByRoleJob(1, numbers);
  SkillCfg::getCfgByRoleJob(2, numbers);
  // Numbers are added behind what the list holds, and the two cached levels of one skill give a
  // single 101.
  EXPECT_THAT(numbers, ElementsAre(9, 101, 102));

  SkillCfgData eager;
  eager.load(mSkillPath, mEffectsPath);
  // Five levels of the first skill and one of the second.
  EXPECT_EQ(eager.records().size(), 6u);
  EXPECT_EQ(eager.records().find(4101003)->getNeedGold(), 300);
}

const test::Lookups probe([](int a, int b) {
  SkillIncrBattle bonus;
  SkillCfg::calcBattlePropFromSkill(a, kForSelf, bonus);
  SkillCfg::GetEffectFuncByTargetType(SkillCfg::getFactorSkillID(a), b);
  std::vector<int> numbers;
  SkillCfg::getCfgByRoleJob(a, numbers);
});

}  // namespace
