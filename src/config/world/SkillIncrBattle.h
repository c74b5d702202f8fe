#pragma once

#include "config/Property.h"
#include "config/world/BattleProp.h"

/// Factors that belong to the four base attributes.
class BasePropMultiFactor {
 public:
  ZORQ_PROPERTY(float, StreFactor)
  ZORQ_PROPERTY(float, InteFactor)
  ZORQ_PROPERTY(float, PhysFactor)
  ZORQ_PROPERTY(float, CapaFactor)
};

/// Factors that belong to the battle properties.
class BattlePropMultiFactor {
 public:
  ZORQ_PROPERTY(float, LvlFactor)
  ZORQ_PROPERTY(float, MaxHpFactor)
  ZORQ_PROPERTY(float, MaxMpFactor)
  ZORQ_PROPERTY(float, AtkFactor)
  ZORQ_PROPERTY(float, DefFactor)
  ZORQ_PROPERTY(float, HitFactor)
  ZORQ_PROPERTY(float, DodgeFactor)
  ZORQ_PROPERTY(float, CriFactor)
  ZORQ_PROPERTY(float, MoveSpeedFactor)
  ZORQ_PROPERTY(float, HpIncrFactor)
};

/// What the lasting effects of skills add up to, flat and by factor; see SkillCfg::calcBattlePropFromSkill.
struct SkillIncrBattle {
  BaseProp mBaseProp;
  BattleProp mBattleProp;
  BasePropMultiFactor mBaseFactor;
  BattlePropMultiFactor mBattleFactor;
};
