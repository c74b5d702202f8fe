#pragma once

#include "config/Property.h"

/// A skill on one of the skill buttons.
class RoleEquipSkill {
 public:
  RoleEquipSkill() = default;
  RoleEquipSkill(int skillId, int index) : mSkillid(skillId), mIndex(index) {}

  ZORQ_PROPERTY(int, Skillid)
  ZORQ_PROPERTY(int, Index)  // the button, from 0
};
