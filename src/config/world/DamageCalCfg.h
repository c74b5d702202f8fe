#pragma once

#include <string>
#include <vector>

#include "config/Property.h"

/// The coefficients of the battle formulas for one band of levels.
struct DamageCalDef {
  ZORQ_PROPERTY(int, Level)              // the highest level that the row serves
  ZORQ_PROPERTY(int, HitValue)           // attacker: added to the target's dodge
  ZORQ_PROPERTY(int, DefMultiple)        // defender: per level, in the defence reduction
  ZORQ_PROPERTY(int, DefValue)           // defender: the constant of the defence reduction
  ZORQ_PROPERTY(int, CriMultiple)        // attacker: per level, scales the critical rate
  ZORQ_PROPERTY(int, CriValue)           // defender: per level, scales the critical resistance
  ZORQ_PROPERTY(int, ActualCriMultiple)  // attacker: per level, scales the critical damage
  ZORQ_PROPERTY(int, ActualCriValue)     // defender: per level, scales the tenacity
  ZORQ_PROPERTY(int, HolyHurtMultiple)   // defender: per level, in the holy defence reduction
};

bool DamageCalDefCmp(const DamageCalDef& a, const DamageCalDef& b);

/// "dmgCoefficient.ini".
class DamageCalCfg {
 public:
  static void load(const std::string& path);

  /// The first row that reaches `level`; null above the last row.
  static const DamageCalDef* getDataByLvl(int level);

  static inline std::vector<DamageCalDef> datas;  ///< by ascending level
};
