/*
 * Adds property sets field by field, for example to stack bonuses onto a base. Integer fields go
 * through wrappedSum, because plain signed overflow is undefined in C++.
 */
#include "config/world/BattleProp.h"

#include <initializer_list>

#include "config/Arithmetic.h"

BattleProp& BattleProp::operator+=(const BattleProp& other) {
  mHp = wrappedSum(mHp, other.mHp);
  mMaxHp = wrappedSum(mMaxHp, other.mMaxHp);
  // The two 64-bit fields cannot join this loop, whose member pointers are to int. A new int
  // property must be listed here, or sums will ignore it.
  for (int BattleProp::*field :
       {&BattleProp::mOriginMaxHp, &BattleProp::mMaxMp, &BattleProp::mAtk, &BattleProp::mDef, &BattleProp::mBeatCri,
        &BattleProp::mCriHurt, &BattleProp::mTenacity, &BattleProp::mHolyHurt, &BattleProp::mHolyDef,
        &BattleProp::mMoveSpeed, &BattleProp::mHpIncr}) {
    this->*field = wrappedSum(this->*field, other.*field);
  }
  mHit += other.mHit;
  mDodge += other.mDodge;
  mCri += other.mCri;
  return *this;
}

BaseProp& BaseProp::operator+=(const BaseProp& other) {
  mStre = wrappedSum(mStre, other.mStre);
  mInte = wrappedSum(mInte, other.mInte);
  mPhys = wrappedSum(mPhys, other.mPhys);
  mCapa = wrappedSum(mCapa, other.mCapa);
  return *this;
}
