#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/Numbers.h"
#include "config/Property.h"

/// The class that a skill belongs to. Counts from 1, where jobs count from 0.
enum class SkillOwner : int { None = 0, Warrior = 1, Mage = 2, Assassin = 3, Eragon = 4 };

enum class SkillType : int { None = 0, Passive = 1, Initiative = 2, Anger = 3, Trigger = 4 };

/// Whom an effect touches. Single bits, so that a query can ask for several.
enum SkillAffectTargetType : int {
  kForEnemies = 1,
  kForSelf = 2,
  kForSelfGroup = 4,
  kForPet = 8,
  kForActiveEveryObj = 16,
  kForPassiveEveryObj = 32,
};

/// What an effect does.
enum class SkillAffect : int {
  None = 0,
  Rush = 1,
  StaticEffect = 2,
  FlyOnce = 3,
  FlyContinue = 4,
  BuffEffect = 5,
  NewBody = 6,
  MovableNewBodyAttack = 7,
  LockTarget = 8,
  BalanceHp = 9,
  ShakeScreen = 10,
  HurtHitted = 11,
  HurtKnockBack = 12,
  HurtKnockDown = 13,
  HurtDizzy = 14,
  HurtFireExplosion = 15,
  HurtPoisoned = 16,
  Silence = 17,
  Control = 18,
  Constraint = 19,
  BuffIncrHp = 20,
  BuffReduceHpByPer = 21,
  BuffSuckBlood = 22,
  BuffChangeAttack = 23,
  BuffChangeDodge = 24,
  BuffChangeCri = 25,
  BuffChangeDef = 26,
  BuffChangeHit = 27,
  BuffChangeBeatCri = 28,
  BuffChangeCriHurt = 29,
  BuffChangeTenacity = 30,
  BuffChangeHolyHurt = 31,
  BuffChangeHolyDef = 32,
  BuffChangeSpeed = 33,
  IncrAtkForever = 34,
  IncrDefForever = 35,
  IncrMaxHpForever = 36,
  IncrHitForever = 37,
  IncrDodgeForever = 38,
  IncrCriForever = 39,
  IncrSpeedForever = 40,
  IncrHpIncrForever = 41,
  IncrStreForever = 42,
  IncrInteForever = 43,
  IncrPhysForever = 44,
  IncrCapaForever = 45,
};

// The words of the data files, matched exactly. An unknown word gives None, or kForSelf.
SkillOwner StringToSkillOwner(std::string_view word);
SkillType stringToSkillType(std::string_view word);
SkillAffectTargetType StringToSkillTargetType(std::string_view word);
SkillAffect StringToSkillAffect(std::string_view word);

/// One effect of a skill at one level. Times are seconds, distances scene points.
struct SkillEffectVal {
  ZORQ_PROPERTY(int, AffectValue)    // the flat amount
  ZORQ_PROPERTY(float, AffectFloat)  // the proportional amount
  ZORQ_PROPERTY(float, CastTime)
  ZORQ_PROPERTY(float, DelayTime)
  ZORQ_PROPERTY(float, LastTime)
  ZORQ_PROPERTY(int, EffectResId)
  ZORQ_PROPERTY(float, AppearOffset)
  ZORQ_PROPERTY(float, Speed)
  ZORQ_PROPERTY(float, MoveLength)
  ZORQ_PROPERTY(int, TargetNum)  // how many objects it locks: 0 all, negative none
  ZORQ_PROPERTY(int, AttackCount)
  ZORQ_PROPERTY(float, AttackIntervalTime)
  ZORQ_PROPERTY(int, HitBackDistance)
  ZORQ_PROPERTY(float, HitBackTime)
  ZORQ_PROPERTY(int, AudioID)

  SkillAffect Affect = SkillAffect::None;
  std::string EffectName;  ///< its section in the effects file
  SkillAffectTargetType TargetType = kForSelf;
  int EffectPosition = 1;  ///< 1 to 3: where on its object the display stands
  std::string Name;
  bool IsFullScreen = false;
  std::string CharacterAnimation;  ///< played by the character that the effect acts on
  bool CharacterAnimationLoop = false;
  bool IsBehindCharacter = false;
};

/// One skill at one level.
struct SkillCfgDef {
  std::string Name;
  std::string Desc;  ///< with this level's numbers filled in
  std::string SkillIcon;
  SkillOwner Owner = SkillOwner::None;
  bool IsBothSide = false;  ///< the attack area is centred on the caster
  std::vector<SkillEffectVal> Effects;

  ZORQ_PROPERTY(int, SkillID)
  ZORQ_PROPERTY(int, MaxLvl)
  ZORQ_PROPERTY(float, SkillCD)  // seconds
  ZORQ_PROPERTY(float, ComCD)    // the cool-down that a cast puts on all skill buttons
  ZORQ_PROPERTY(int, PrevID)
  ZORQ_PROPERTY(int, LearnLvl)
  ZORQ_PROPERTY(int, NeedGold)
  ZORQ_PROPERTY(int, BattlePoint)
  ZORQ_PROPERTY(float, AttackRectWidth)
  ZORQ_PROPERTY(float, AttackRectHeight)
  ZORQ_PROPERTY(float, AttackRectX)
  ZORQ_PROPERTY(float, AttackRectY)
  ZORQ_PROPERTY(int, CastRangeX)
  ZORQ_PROPERTY(int, CastRangeY)
  ZORQ_PROPERTY(SkillType, SKillType)
  ZORQ_PROPERTY(int, PetSkillType)  // the "is_commonskill" column
  ZORQ_PROPERTY(int, NeedPages)     // book pages for a pet to learn this level
  ZORQ_PROPERTY(bool, IsControl)
  ZORQ_PROPERTY(float, TopTotalProb)
  ZORQ_PROPERTY(float, UpFailAddProb)  // what each failed upgrade adds to the next one's chance
};
