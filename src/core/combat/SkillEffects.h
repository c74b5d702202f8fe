#pragma once

// What each kind of skill effect does. Main thread only.

#include <map>

#include "config/world/SkillCfgDef.h"
#include "core/combat/Damage.h"
#include "engine/base/Geometry.h"
#include "graph/ObjOrientation.h"

/// Applies one effect of a skill. The target is never null; the caster is null in a buff's callback when it has gone.
using SkillEffectFunc = void (*)(LivingObject* caster, LivingObject* target, int skillId, const SkillEffectVal* effect);

class SkillEffectMgr {
 public:
  SkillEffectMgr() = delete;

  /// Fills the table anew, and tells whether it holds anything.
  static bool InitEffectTable();
  /// Null for the lasting bonuses of passive skills, and for unknown kinds.
  static SkillEffectFunc GetEffectFunc(SkillAffect kind);

 private:
  static inline std::map<SkillAffect, SkillEffectFunc> sTable;
};

/// What the skill reaches, in map coordinates, when `caster` faces `orient`. Empty without a row.
engine::Rect CalSkillCastRect(const LivingObject* caster, const SkillCfgDef* row, ObjOrientation orient);
