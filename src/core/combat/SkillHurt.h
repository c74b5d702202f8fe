#pragma once

#include <vector>

#include "graph/HitType.h"
#include "protocol/records/Role.h"

class LivingObject;
struct req_skill_hurt;

/// One skill hit, with the state of both sides at that moment.
struct SkillHurt {
  struct Side {
    obj_type_and_id who;
    std::vector<obj_skill_effect_info> runningEffects;
    obj_current_battleprop_info values;
  };

  static SkillHurt create(const LivingObject* attacker, const LivingObject* target, int skillId, int effectIndex,
                          HitType hitType, int damage);
  static void battlepropAssignment(obj_current_battleprop_info& values, const LivingObject* creature);

  /// The report of a hit on the world boss, still without its time.
  req_skill_hurt toSkillHurtMsg() const;

  bool isSkill = false;
  int skillOrIndex = 0;  ///< the effect's index when it was no skill
  int effectIndex = 0;
  int damage = 0;
  HitType hitType = HitType::None;
  Side attacker;
  Side target;
};
