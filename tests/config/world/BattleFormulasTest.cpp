/*
 * Checks the damage, battle force, PvP and role formulas against numbers worked out by hand. A
 * blow has a random spread, so the helpers pin the generator to a seed whose first draw is known.
 * How much defence takes off depends on the static rows of DamageCalCfg, which is why the damage
 * tests first clear that table or load two rows into it.
 */
#include "config/world/BattleFormulas.h"

#include <gtest/gtest.h>

#include <climits>

#include "common/Random.h"
#include "config/TableFiles.h"
#include "config/world/BattleProp.h"
#include "config/world/DamageCalCfg.h"

namespace {

/// Makes the next draw leave `remainder` by 100: 0 is the weakest blow, 99 the strongest.
void pinSpread(int remainder) {
  // Seeds are tried from 1 upwards until one has the wanted first draw. The remainder has to lie
  // between 0 and 99, or the search finds no end.
  std::uint32_t seed = 0;
  do {
    Random::pin(++seed);
  } while (Random::next() % 100 != remainder);
  // The search has used up the matching draw; pinning the same seed again hands it to the blow
  // that follows.
  Random::pin(seed);
}

BattleProp fighter(int level, int attack, int defence) {
  BattleProp prop;
  prop.setLvl(level);
  prop.setAtk(attack);
  prop.setDef(defence);
  return prop;
}

// The defender is the object and the attacker the argument of calDamage. The attacker needs a
// critical rate of 0, as fighter leaves it, because the hit is expected to be ordinary.
int damageAt(int spread, const BattleProp& defender, const BattleProp& attacker) {
  pinSpread(spread);
  int damage = 0;
  EXPECT_EQ(defender.calDamage(&attacker, damage), kOrdinaryHit);
  return damage;
}

// The rows stand in falling order of level, so a lookup cannot lean on the order of the file. Row
// b leaves its coefficients at 0.
void loadBands(const test::TableFiles& files) {
  DamageCalCfg::load(files.write("dmgCoefficient.ini",
                                 "[a]\nlv=20\ndefMultiple=10\ndefValue=100\nholyHurtMultiple=5\n"
                                 "[b]\nlv=10\n"));
}

TEST(DamageTable, ARowServesTheLevelsUpToItsOwn) {
  // The temporary folder lives until the end of this statement, long enough for the load to read
  // the file.
  loadBands(test::TableFiles());
  for (const auto& [level, row] : {std::pair{-5, 10}, {10, 10}, {11, 20}, {20, 20}}) {
    EXPECT_EQ(DamageCalCfg::getDataByLvl(level)->getLevel(), row) << level;
  }
  // No row reaches level 21, and the last one does not stand in for it.
  EXPECT_EQ(DamageCalCfg::getDataByLvl(21), nullptr);
}

TEST(Damage, SpreadsInSinglePrecision) {
  DamageCalCfg::datas.clear();  // without rows of levels, no defence is taken off
  // The single-precision 0.95 lies just below 0.95, so even the middle draw stays below the attack.
  for (const auto& [spread, damage] : {std::pair{0, 94}, {50, 99}, {99, 104}}) {
    // The factor is 0.95 + draw / 1000 and the result is cut to a whole number: draw 0 gives just
    // under 95 and so 94, draw 99 gives 104.9 and so 104.
    EXPECT_EQ(damageAt(spread, fighter(1, 0, 0), fighter(1, 100, 0)), damage);
  }
}

TEST(Damage, DefenceUsesTheDefendersRowOrTheDefaults) {
  loadBands(test::TableFiles());
  const BattleProp attacker = fighter(1, 1000, 0);
  EXPECT_EQ(damageAt(99, fighter(20, 0, 300), attacker), 524);   // 300 / (300 + 20 × 10 + 100), × 1.049
  EXPECT_EQ(damageAt(99, fighter(25, 0, 2000), attacker), 524);  // 2000 / (2000 + 25 × 60 + 500)
  EXPECT_EQ(damageAt(99, fighter(5, 0, 0), attacker), 1);        // a row of zeros: 0 / 0

  pinSpread(99);
  EXPECT_EQ(fighter(20, 0, 1700).calCriDamage(&attacker), 786);  // never the row: 1700 / (1700 + 20 × 60 + 500), × 1.5
}

TEST(Damage, CriticalChanceIsTheRootOfRateOverFiftyPerLevel) {
  DamageCalCfg::datas.clear();
  const BattleProp defender = fighter(1, 0, 0);
  BattleProp attacker = fighter(2, 100, 0);
  int damage = 0;
  attacker.setCri(100);
  pinSpread(99);
  // The chance is the root of 100 / (50 × 2), which is 1, so the blow is certain to be critical.
  EXPECT_EQ(defender.calDamage(&attacker, damage), kCriticalHit);
  // This is 104 × 1.5, where 104 is 100 × 1.049 cut to a whole number.
  EXPECT_EQ(damage, 156);

  attacker.setCri(25);
  int criticals = 0;
  for (int blow = 0; blow < 2000; ++blow) criticals += defender.calDamage(&attacker, damage) == kCriticalHit;
  // The root of 25 / 100 is 0.5, so half of the blows are expected. The margin of 100 is more than
  // four standard deviations, and without the root the count would be near 500.
  EXPECT_NEAR(criticals, 1000, 100);

  attacker = fighter(0, INT_MAX, 0);  // an infinite chance, and a damage beyond int
  attacker.setCri(1);
  EXPECT_EQ(defender.calDamage(&attacker, damage), kCriticalHit);
  EXPECT_EQ(damage, INT_MAX);
}

TEST(Damage, HolyDamageHasNoLowerBound) {
  loadBands(test::TableFiles());
  BattleProp attacker;
  attacker.setHolyHurt(200);
  BattleProp defender = fighter(20, 0, 0);
  defender.setHolyDef(100);
  // Defence halves 200 to 100, and the second argument adds half of that again.
  EXPECT_EQ(defender.calHolyDamage(&attacker, 0.5f), 150);  // 100 / (100 + 20 × 5)
  defender.setLvl(30);
  defender.setHolyDef(500);
  // Level 30 lies above the last row, so a default of 50 per level applies and a quarter is taken
  // off.
  EXPECT_EQ(defender.calHolyDamage(&attacker, 0), 150);  // 500 / (500 + 30 × 50)
  // Here 0 / 0 ends in no damage, where an ordinary blow still does 1.
  EXPECT_EQ(BattleProp().calHolyDamage(&attacker, 0), 0);
}

TEST(BattleForce, WeighsEveryPropertyAndSumsLeaveTheLevel) {
  BattleProp prop = fighter(5, 1, 2);
  prop.setMaxHp(39);
  prop.setHolyHurt(4);
  prop.setBeatCri(5);
  prop.setHolyDef(6);
  prop.setHit(0.75f);
  prop.setDodge(0.875f);
  prop.setCri(0.5f);
  prop.setTenacity(10);
  prop.setCriHurt(11);
  EXPECT_EQ(calcObjBattleForce(&prop), 1 + 4 + 3 + 4 + 50 + 120 + 7 + 8 + 10 + 525);
  EXPECT_EQ(calcPetBattleForce(&prop), 439);

  prop += BattleProp(prop);
  // Terms are cut to whole numbers one by one, so not all of them double: 39 hit points count 3,
  // but 78 count 7.
  EXPECT_EQ(calcObjBattleForce(&prop), 2 + 8 + 7 + 8 + 100 + 240 + 15 + 17 + 20 + 1050);
  EXPECT_EQ(prop.getLvl(), 5);
}

TEST(PvpFormulas, MatchValuesWorkedOutByHand) {
  EXPECT_EQ(pvpHpMultipleAdFormula(1000, 50, 2, 50), 1735);              // 1000 × (1 + 2 / e)
  EXPECT_EQ(pvpBackBloodFormula(100, 1000, 0.5f, 7, 600, 1, 200), 232);  // 100 + 500 / (1 + 3) + 7
  EXPECT_EQ(pvpBackBloodFormula(100, 1000, 0.5f, 7, 0, 1, 0), 0);        // not a number
}

TEST(RoleTypes, MapToJobAndSex) {
  std::vector<int> jobs;
  std::vector<int> sexes;
  for (int roleType = 0; roleType <= 9; ++roleType) {
    jobs.push_back(static_cast<int>(RoleType2Job(roleType)));
    sexes.push_back(static_cast<int>(RoleType2Sex(roleType)));
  }
  // Types 1 to 3 and 4 to 6 are the same three jobs for the two sexes, 7 and 8 are one job for
  // both, and 0 and 9 lie outside and give job 6 and sex 0.
  EXPECT_EQ(jobs, (std::vector{6, 0, 1, 2, 0, 1, 2, 3, 3, 6}));
  EXPECT_EQ(sexes, (std::vector{0, 0, 0, 0, 1, 1, 1, 0, 1, 0}));
}

const test::Lookups probe([](int a, int b) {
  BattleProp prop = fighter(a, a, b);
  prop.setHolyDef(b);
  prop.setCri(static_cast<float>(b));
  int damage = 0;
  prop.calDamage(&prop, damage);
  prop.calHolyDamage(&prop, 0);
  calcPetBattleForce(&(prop += prop));
  RoleType2Sex(a);
});

}  // namespace
