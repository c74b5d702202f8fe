/*
 * Lays temporary bonuses over the base attributes and runs the speed and life-steal effects. The
 * getters pass the BattleProp value through the matching buff, so callers see the boosted figure.
 * Life steal gathers the damage dealt in mDmgOtherNum and turns it into healing on a timer that
 * runs while a bonus is active.
 */
#include <cmath>

#include "common/Saturating.h"
#include "core/combat/SkillEffects.h"
#include "core/object/LivingObject.h"

namespace {

constexpr float kSuckBloodInterval = 0.5f;
constexpr float kNoSuckBloodFactor = 0.000001f;

}  // namespace

// The explicit BattleProp:: call fetches the base value; without it the getter would call itself
// forever.
int LivingObject::getAtk() const { return mAtkBuff.applyTo(BattleProp::getAtk()); }
int LivingObject::getDef() const { return mDefBuff.applyTo(BattleProp::getDef()); }
float LivingObject::getHit() const { return mHitBuff.applyTo(BattleProp::getHit()); }
float LivingObject::getDodge() const { return mDodgeBuff.applyTo(BattleProp::getDodge()); }
float LivingObject::getCri() const { return mCriBuff.applyTo(BattleProp::getCri()); }
int LivingObject::getBeatCri() const { return mBeatCriBuff.applyTo(BattleProp::getBeatCri()); }
int LivingObject::getCriHurt() const { return mCriHurtBuff.applyTo(BattleProp::getCriHurt()); }
int LivingObject::getTenacity() const { return mTenacityBuff.applyTo(BattleProp::getTenacity()); }
int LivingObject::getHolyHurt() const { return mHolyHurtBuff.applyTo(BattleProp::getHolyHurt()); }
int LivingObject::getHolyDef() const { return mHolyDefBuff.applyTo(BattleProp::getHolyDef()); }

// Speed

void LivingObject::changeSpeed(float percent, int value) {
  mSpeedBuff.add(percent, value);
  setCurSpeedToWalkActionSpeed();
}

void LivingObject::resumeSpeed(float percent, int value) {
  mSpeedBuff.remove(percent, value);
  setCurSpeedToWalkActionSpeed();
}

void LivingObject::setSpeedFactor(float factor, int value) {
  mSpeedBuff.replace(factor, value);
  setCurSpeedToWalkActionSpeed();
}

void LivingObject::clearSpeedFactor() { mSpeedBuff = {}; }

// Walking uses a copy of the speed, so a change in mid-walk has to be written through; in other
// states mActionMoveSpeed is left as it is.
void LivingObject::setCurSpeedToWalkActionSpeed() {
  if (mState == ObjState::Walk) mActionMoveSpeed = getCurSpeed();
}

// Life steal

void LivingObject::addSuckBlood(float percent, int value) {
  if (percent == 0 && value == 0) return;
  // Further bonuses add to the sums but share the one timer.
  if (!mHasSuckBlood) {
    mHasRecordDmgOther = true;
    schedule(&LivingObject::suckBlood, kSuckBloodInterval);
  }
  mHasSuckBlood = true;
  mSuckBloodPercentFactor += percent;
  mSuckBloodValueFactor += value;
}

void LivingObject::resumeSuckBlood(float percent, int value) {
  if (!mHasSuckBlood) return;
  mSuckBloodPercentFactor -= percent;
  mSuckBloodValueFactor -= value;
  // Adding and subtracting floats can leave a tiny remainder, so the percentage is compared with a
  // tolerance and the whole number exactly. While another bonus remains, the timer goes on.
  if (std::abs(mSuckBloodPercentFactor) >= kNoSuckBloodFactor || mSuckBloodValueFactor != 0) return;
  unschedule(&LivingObject::suckBlood);
  mHasRecordDmgOther = false;
  mDmgOtherNum = 0;
  mHasSuckBlood = false;
}

void LivingObject::suckBlood() {
  // Reading and zeroing together means damage is paid out once. With 200 damage, a factor of 0.1
  // and a flat 5, this tick heals 25; with no damage it still heals 5.
  const float stolen = static_cast<float>(std::exchange(mDmgOtherNum, 0)) * mSuckBloodPercentFactor;
  IncrHp(this, saturatedInt(stolen + static_cast<float>(mSuckBloodValueFactor)));
}
