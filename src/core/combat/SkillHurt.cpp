/*
 * Takes a snapshot of one hit: create() copies the type, id, running effects and battle values of
 * both creatures through sideOf(), so that toSkillHurtMsg() can build its report later from the
 * record alone.
 */
#include "core/combat/SkillHurt.h"

#include "core/object/LivingObject.h"
#include "protocol/messages/WorldBoss.h"

namespace {

SkillHurt::Side sideOf(const LivingObject& creature) {
  SkillHurt::Side side;
  side.who.objType = static_cast<int>(creature.getObjType());
  // A creature that is neither role, pet nor monster keeps the id that a new Side starts with.
  if (creature.isRole() || creature.isPet()) side.who.id = creature.getServerInstID();
  if (creature.isMonster()) side.who.id = creature.getTpltID();
  side.runningEffects = creature.getObjCurrentSkillEffectList();
  SkillHurt::battlepropAssignment(side.values, &creature);
  return side;
}

}  // namespace

SkillHurt SkillHurt::create(const LivingObject* attacker, const LivingObject* target, int skillId, int effectIndex,
                            HitType hitType, int damage) {
  // Both pointers are dereferenced, so neither may be null. With skillId 0 and effectIndex 7,
  // isSkill is false and skillOrIndex is 7.
  return {.isSkill = skillId != 0,
          .skillOrIndex = skillId != 0 ? skillId : effectIndex,
          .effectIndex = effectIndex,
          .damage = damage,
          .hitType = hitType,
          .attacker = sideOf(*attacker),
          .target = sideOf(*target)};
}

void SkillHurt::battlepropAssignment(obj_current_battleprop_info& values, const LivingObject* creature) {
  values.attack = creature->getAtk();
  values.hp = static_cast<int32_t>(creature->getHp());
  values.defence = creature->getDef();
  values.hit = creature->getHit();
  values.dodge = creature->getDodge();
  values.crit = creature->getCri();
}

req_skill_hurt SkillHurt::toSkillHurtMsg() const {
  req_skill_hurt report;
  report.attackerType = attacker.who.objType;
  report.attackerId = attacker.who.id;
  report.hitType = static_cast<int>(hitType);
  report.targetId = target.who.id;
  // Carries the effect's index for a hit without a skill; isSkill itself is not copied into the
  // report.
  report.skillId = skillOrIndex;
  report.effectIndex = effectIndex;
  report.damage = damage;
  report.critical = hitType == HitType::Critical;
  return report;
}
