/*
 * Answers questions about skills from records that are built on demand and then kept in mData. The
 * lookup by id is the way in: it asks loadOneSkillFromFile for a record that is not there yet, and
 * the queries for effects and lasting increases go through it. The two listing queries walk mData
 * instead and build nothing, so their answers grow with the lookups made before them.
 */
#include "config/world/SkillCfg.h"

#include <set>

#include "config/world/SkillIncrBattle.h"

namespace {

// Flat amounts are set in fresh props and added at the end, while factors are summed straight into
// the bonus, so calls for several effects accumulate. An AffectValue of 250 adds 250 attack, but
// 2.5 hit.
void addLastingIncrease(const SkillEffectVal& effect, SkillIncrBattle& bonus) {
  const int value = effect.getAffectValue();
  const float rate = static_cast<float>(value) / 100.0f;  // rates are written in hundredths
  const float factor = effect.getAffectFloat();
  BattleProp battle;
  BaseProp base;
  BattlePropMultiFactor& battleFactors = bonus.mBattleFactor;
  BasePropMultiFactor& baseFactors = bonus.mBaseFactor;
  switch (effect.Affect) {
    case SkillAffect::IncrAtkForever:
      battle.setAtk(value);
      battleFactors.setAtkFactor(battleFactors.getAtkFactor() + factor);
      break;
    case SkillAffect::IncrDefForever:
      battle.setDef(value);
      battleFactors.setDefFactor(battleFactors.getDefFactor() + factor);
      break;
    case SkillAffect::IncrMaxHpForever:
      battle.setMaxHp(value);
      battleFactors.setMaxHpFactor(battleFactors.getMaxHpFactor() + factor);
      break;
    case SkillAffect::IncrHitForever:
      battle.setHit(rate);
      battleFactors.setHitFactor(battleFactors.getHitFactor() + factor);
      break;
    case SkillAffect::IncrDodgeForever:
      battle.setDodge(rate);
      battleFactors.setDodgeFactor(battleFactors.getDodgeFactor() + factor);
      break;
    case SkillAffect::IncrCriForever:
      battle.setCri(rate);
      battleFactors.setCriFactor(battleFactors.getCriFactor() + factor);
      break;
    case SkillAffect::IncrSpeedForever:
      battle.setMoveSpeed(value);
      battleFactors.setMoveSpeedFactor(battleFactors.getMoveSpeedFactor() + factor);
      break;
    case SkillAffect::IncrHpIncrForever:
      battle.setHpIncr(value);
      battleFactors.setHpIncrFactor(battleFactors.getHpIncrFactor() + factor);
      break;
    case SkillAffect::IncrStreForever:
      base.setStre(value);
      baseFactors.setStreFactor(baseFactors.getStreFactor() + factor);
      break;
    case SkillAffect::IncrInteForever:
      base.setInte(value);
      baseFactors.setInteFactor(baseFactors.getInteFactor() + factor);
      break;
    case SkillAffect::IncrPhysForever:
      base.setPhys(value);
      baseFactors.setPhysFactor(baseFactors.getPhysFactor() + factor);
      break;
    case SkillAffect::IncrCapaForever:
      base.setCapa(value);
      baseFactors.setCapaFactor(baseFactors.getCapaFactor() + factor);
      break;
    // Any other kind returns before the sums below and leaves the bonus as it was.
    default: return;
  }
  bonus.mBattleProp += battle;
  bonus.mBaseProp += base;
}

}  // namespace

const SkillCfgDef* SkillCfg::getCfg(int id) {
  if (!mData.contains(id)) {
    // A failed build stores nothing, so an unknown id stays null and is tried again at the next
    // call.
    if (const auto record = loadOneSkillFromFile(id)) mData.keepFirst(id, *record);
  }
  return mData.find(id);
}

const SkillCfgDef* SkillCfg::getCfg(int id, bool& found) {
  const SkillCfgDef* record = getCfg(id);
  found = record != nullptr;
  return record;
}

std::vector<const SkillEffectVal*> SkillCfg::GetEffectFuncByTargetType(int id, int mask) {
  const SkillCfgDef* record = getCfg(id);
  if (!record) return {};
  std::vector<const SkillEffectVal*> effects;
  for (const SkillEffectVal& effect : record->Effects) {
    // The pointers lead into the kept record, so they must not outlive it.
    if ((effect.TargetType & mask) != 0 && effect.Affect != SkillAffect::None) effects.push_back(&effect);
  }
  return effects;
}

void SkillCfg::calcBattlePropFromSkill(int id, SkillAffectTargetType type, SkillIncrBattle& bonus) {
  for (const SkillEffectVal* effect : GetEffectFuncByTargetType(id, type)) addLastingIncrease(*effect, bonus);
}

std::vector<int> SkillCfg::roleTotal(SkillOwner owner) {
  std::vector<int> ids;
  for (const auto& [id, record] : mData) {
    // Passes when the record's owner has no bit outside the asked one: Assassin (3) also takes in
    // Warrior (1) and Mage (2), and None (0) passes for every owner.
    if ((static_cast<int>(record.Owner) & ~static_cast<int>(owner)) == 0) ids.push_back(id);
  }
  return ids;
}

bool SkillCfg::getCfgByRoleJob(int job, std::vector<int>& out) {
  constexpr long long kFirstJobSkill = 4'000'000;
  constexpr int kIdsPerJob = 100'000;
  constexpr int kNumbers = 1000;
  std::set<int> numbers;
  for (const auto& [id, record] : mData) {
    if (id / kIdsPerJob != kFirstJobSkill / kIdsPerJob + job) continue;
    // For job 1, id 4101003 passes the test above (41 = 40 + 1) and its record gives 101003 / 1000
    // % 1000 = 101. The levels of a skill share this number, which the set keeps once, in rising
    // order.
    numbers.insert(static_cast<int>((record.getSkillID() - kFirstJobSkill) / SKILLID_MOD_FACTOR % kNumbers));
  }
  out.insert(out.end(), numbers.begin(), numbers.end());
  return true;
}
