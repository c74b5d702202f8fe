// A pet's properties as the server works them out. Each step keeps its precision.

#include "common/Log.h"
#include "common/MultiLanguageAdapter.h"
#include "common/Saturating.h"
#include "common/Utils.h"
#include "config/pet/PetCfg.h"
#include "config/pet/PetMergeCfg.h"
#include "config/pet/TotemCfg.h"
#include "config/world/BattleFormulas.h"
#include "config/world/SkillIncrBattle.h"
#include "core/CoreSide.h"
#include "core/World.h"
#include "core/object/PetMonster.h"
#include "core/object/PropertyNames.h"
#include "core/role/MainRole.h"
#include "hooks/Events.h"
#include "hooks/PetTotemEvents.h"
#include "hooks/ScreenAskEvents.h"

namespace {

/// "Pet %s +%d": a property name and its rise.
constexpr int kTextRise = 66118;

constexpr float kShownPerRate = 10;
constexpr float kTipSeconds = 1;
constexpr float kTipSecondsOnPetScreen = 1.5f;

/// What the points of a base attribute are worth, raised by merging.
double converted(float ratio, int points, double mergeBonus) {
  // The product is formed in float and only then widened, while the merge bonus is applied in
  // double. With ratio 1.5, 20 points and a bonus of 0.1 this gives 30 * 1.1 = 33. Another mix of
  // types can change the last digit and so the integer made from it.
  return double{ratio * static_cast<float>(points)} * (1.0 + mergeBonus);
}

// The double sum is narrowed to float first, so large values lose their last digits: 16777217
// becomes 16777216.
int truncated(double sum) { return saturatedInt(static_cast<float>(sum)); }

// The flat part is added after the factor and is not multiplied by it: 200 with factor 1.5 and
// flat 30 gives 330, not 345.
int scaled(int value, float factor, int flat = 0) {
  return saturatedInt(static_cast<float>(value) * factor + static_cast<float>(flat));
}

// Hit points have 64 bits.

int64_t truncatedHp(double sum) { return saturatedInt64(static_cast<float>(sum)); }

// The arithmetic is still in float, so large hit points keep only about seven significant digits.
int64_t scaledHp(int64_t value, float factor, int64_t flat = 0) {
  return saturatedInt64(static_cast<float>(value) * factor + static_cast<float>(flat));
}

}  // namespace

// The order matters. The base step overwrites the properties from the birth values, so a repeated
// call does not stack; the next two steps read and write back the same fields, and running one of
// them again alone would apply its bonus twice. Battle force comes after them because it is worked
// out from the finished pet.
void PetMonster::calculateAttributes() {
  if (!mPetCfg) return;
  calculateBaseAttributes(mPetCfg);
  calculateIncrAttributes(mPetCfg);
  calculateTotemAttributes();
  mBattleForce = calcPetBattleForce(this);
  calculatePetExp();
}

void PetMonster::calculateBaseAttributes(const PetCfgDef* row) {
  const PetMergeLvlItem merge = PetMergeCfg::getPetMergeLvlItem(row->getQua(), mMergelvl);
  const PetGrowthVal growth = PetCfg::getGrowthVal(mGrowthType, getLvl());
  // Shared by all grown properties. Growth 100 at rate 0.5 makes 50; with 2 attack per growth and
  // 30 at birth, the grown attack is 30 + 50 * 2 = 130, before strength and intelligence are
  // added.
  const float growthFactor = static_cast<float>(mGrowth) * mGrowthRate;
  const auto grown = [&](auto base, float perGrowth) { return static_cast<float>(base) + growthFactor * perGrowth; };

  setAtk(truncated(grown(mBatk, growth.atk) + converted(row->getStretoatk(), getStre(), merge.incr_stre) +
                   converted(row->getIntetoatk(), getInte(), merge.incr_inte)));
  setDef(truncated(grown(mBdef, growth.def) + converted(row->getCapatodef(), getCapa(), merge.incr_capa)));
  setMaxHp(truncatedHp(grown(mBhp, growth.hp) + converted(row->getPhystohp(), getPhys(), merge.incr_phys)));
  setHp(getMaxHp());
  setHit(grown(mBhit, growth.hit));
  setDodge(grown(mBdodge, growth.dodge));
  // Unlike its neighbours, crit starts from the table row and not from a value that this pet was
  // born with.
  setCri(grown(row->getCri(), growth.cri));
  setBeatCri(truncated(grown(mBbeatCri, growth.beatCri)));
  setCriHurt(truncated(grown(mBcriHurt, growth.criHurt)));
  setTenacity(truncated(grown(mBtenacity, growth.tenacity)));
  setHolyHurt(truncated(grown(mBholyHurt, growth.holyHurt)));
  setHolyDef(truncated(grown(mBholyDef, growth.holyDef)));
}

/// Only the battle pet has one.
SkillIncrBattle PetMonster::guildBonus() const {
  // Stays as constructed for a pet that is not in battle, or while there is no main role.
  SkillIncrBattle bonus;
  if (mIsBattlePet && World::mMainRole) World::mMainRole->calGuildSkillPropertyAdditionForPet(bonus);
  return bonus;
}

void PetMonster::calculateIncrAttributes(const PetCfgDef* row) {
  // The table counts qualities from 0, the row from 1. The ratio serves as the whole factor, and
  // the guild's factors are added to it: stage 1.2 and guild 0.1 turn 100 attack into 130, not
  // 132, before the flat bonus.
  const float stage = PetCfg::getStagePropertyRatio(row->getQua() - 1, mStagelvl);
  const SkillIncrBattle bonus = guildBonus();
  const BattleProp& flat = bonus.mBattleProp;
  const BattlePropMultiFactor& factor = bonus.mBattleFactor;

  setAtk(scaled(getAtk(), stage + factor.getAtkFactor(), flat.getAtk()));
  setDef(scaled(getDef(), stage + factor.getDefFactor(), flat.getDef()));
  setMaxHp(scaledHp(getMaxHp(), stage + factor.getMaxHpFactor(), flat.getMaxHp()));
  // Must follow the new maximum, which it reads for the battle pet. For others the stage alone
  // scales the hit points.
  setHp(mIsBattlePet ? getMaxHp() : scaledHp(getHp(), stage));
  setDodge(getDodge() * (stage + factor.getDodgeFactor()) + flat.getDodge());
  setHit(getHit() * (stage + factor.getHitFactor()) + flat.getHit());
  setCri(getCri() * (stage + factor.getCriFactor()) + flat.getCri());
  // From here on only the stage counts; the guild bonus is not applied to these five.
  setBeatCri(scaled(getBeatCri(), stage));
  setCriHurt(scaled(getCriHurt(), stage));
  setTenacity(scaled(getTenacity(), stage));
  setHolyHurt(scaled(getHolyHurt(), stage));
  setHolyDef(scaled(getHolyDef(), stage));
  calculatePetIncrHPAndSpeed();
}

void PetMonster::calculateTotemAttributes() {
  BattleProp totems;
  TotemLevels levels;
  // The listener fills the local levels through the pointer, and the next line reads them, so it
  // has to answer during the call and must not keep the pointer.
  events::publish(PetTotemLevelsWanted{&levels});
  SysTotemCfgMgr::sCfg.calculate(totems, levels);
  setAtk(saturatedSum(getAtk(), totems.getAtk()));
  setDef(saturatedSum(getDef(), totems.getDef()));
  setMaxHp(getMaxHp() + totems.getMaxHp());
  setHit(getHit() + totems.getHit());
  setCri(getCri() + totems.getCri());
  setDodge(getDodge() + totems.getDodge());
}

void PetMonster::calculatePetIncrHPAndSpeed() {
  const BattleProp flat = guildBonus().mBattleProp;
  // Starts from the original speed, not from the last fight speed, so that repeated calls do not
  // add the bonus again.
  mFightSpeed = saturatedSum(mOriginalSpeed, flat.getMoveSpeed());
  setHpIncr(flat.getHpIncr());
}

void PetMonster::calculatePetExp() {
  const int needed = PetCfg::getLvlExp(mQuality, getLvl());
  // A negative answer means that the table has no value; the fields not yet assigned then keep
  // what they had.
  if (needed < 0) return Log::error("can't read pet growth exp!!!");
  mMaxExp = needed;
  const int gathered = PetCfg::getLvlTotalExp(mQuality, getLvl());
  if (gathered < 0) return Log::error("can't read pet total exp!!!");
  mAllBeforeExp = gathered;
}

void PetMonster::calculateAdditionalValue() {
  mAdditionalValue = saturatedSum(saturatedSum(getStre(), getInte()), saturatedSum(getPhys(), getCapa()));
}

// With 100 at birth, 30 within the level and 250 for the lower levels, this gives 380. The last
// part is only as fresh as the latest calculatePetExp.
int PetMonster::getBeAbsortedExp() const { return saturatedSum(saturatedSum(mBexp, mExp), mAllBeforeExp); }

// The caller passes copies taken before the change; the new values are read from the pet itself.
// Properties that fell or stayed the same give no line.
void PetMonster::showPropertyChange(const BaseProp& oldBase, const BattleProp& oldBattle, int oldForce) const {
  std::vector<std::string> lines;
  // Subtracting in double keeps the difference of two distant integers from overflowing.
  const auto rise = [](auto now, auto before) {
    return saturatedInt(static_cast<double>(now) - static_cast<double>(before));
  };
  const auto add = [&](PropertyName name, auto now, auto before) {
    // The test uses the same whole number that is shown, so no line reads +0.
    if (rise(now, before) > 0) lines.push_back(localText(kTextRise, localText(name), rise(now, before)));
  };
  const auto addRate = [&](PropertyName name, float now, float before) {
    // The scaled difference is passed as the new value against 0, because the rise is already
    // worked out here.
    add(name, now * kShownPerRate - before * kShownPerRate, 0);
  };
  const auto addPlain = [&](PropertyName name, int now, int before) {
    if (now > before) lines.push_back(Utils::makeStr("%s+%d", localText(name), rise(now, before)));
  };

  add(kTextStrength, getStre(), oldBase.getStre());
  add(kTextIntelligence, getInte(), oldBase.getInte());
  add(kTextPhysique, getPhys(), oldBase.getPhys());
  add(kTextCapacity, getCapa(), oldBase.getCapa());
  add(kTextAttack, getAtk(), oldBattle.getAtk());
  add(kTextDefence, getDef(), oldBattle.getDef());
  addRate(kTextHit, getHit(), oldBattle.getHit());
  addRate(kTextDodge, getDodge(), oldBattle.getDodge());
  addRate(kTextCritical, getCri(), oldBattle.getCri());
  add(kTextMaxHp, getMaxHp(), oldBattle.getMaxHp());
  addPlain(kTextCriticalResistance, getBeatCri(), oldBattle.getBeatCri());
  addPlain(kTextCriticalDamage, getCriHurt(), oldBattle.getCriHurt());
  addPlain(kTextTenacity, getTenacity(), oldBattle.getTenacity());
  addPlain(kTextHolyDamage, getHolyHurt(), oldBattle.getHolyHurt());
  addPlain(kTextHolyDefence, getHolyDef(), oldBattle.getHolyDef());
  add(kTextBattleForce, mBattleForce, oldForce);
  if (lines.empty()) return;

  coreSide().setPetAbsorbDone();
  // Stays false, and the shorter time applies, when no listener answers.
  bool onPetScreen = false;
  events::publish(PetScreenOpenAsked{&onPetScreen});
  coreSide().showPromptTips(lines, onPetScreen ? kTipSecondsOnPetScreen : kTipSeconds);
}
