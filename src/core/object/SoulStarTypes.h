#pragma once

// What creatures and the runtime of their passive soul-star skills say to each other.

#include <map>
#include <string>

namespace engine {
class Node;
}
class LivingObject;

enum class SkillAtkEventType : int {
  atkPet = 0,
  atkRole = 1,
  bePetAtk = 2,
  beRoleAtk = 3,
  beMonsterAtk = 4,
  petDie = 5,
  unHit = 6,      ///< the pet's attack missed
  roleBeAtk = 7,  ///< the pet's owner was hit
};

// The enumerators are the words of the skill table.

enum class SkillTriggerType : int {
  underHpPercent = 1,
  bePetAtk = 2,
  beRoleAtk = 3,
  bePetRoleAtk = 4,
  beAtk = 5,
  atkPet = 6,
  atkRole = 7,
  atkPetRole = 8,
  aboveHpHurtPercent = 9,
  petDie = 10,
  unHit = 11,
  rolePetBeAtk = 12,
  unknown = 0xffff,
};

enum class SkillTargetType : int {
  pet = 1,
  owner = 2,
  pet_owner = 3,
  enemy_pet = 4,
  enemy_owner = 5,
  enemy_pet_owner = 6,
  friend_ = 7,
  unknown = 0xffff,
};

enum class SkillAffectType : int {
  none = 1,
  invincible = 2,
  addDodge = 3,
  reboundHurt = 4,
  silence = 5,
  ignore_hurt = 6,
  reduce_hurt = 7,
  rebirth = 8,
  cure = 9,
  addHit = 10,
  transferHurt = 11,
  addSpeed = 12,
  reduceSpeed = 13,
  unknown = 0xffff,
};

/// One soul-star skill of a creature.
struct SoulStarSkillObj {
  int skillId = 0;
  std::string name;
  int effectResId = 0;
  int effectPosition = 0;  ///< 0 above the head, 1 at mid height
  int key1 = 0;
  int key2 = 0;
  std::map<SkillTriggerType, int> triggers;
  float probability = 0;  ///< percent
  float cooldown = 0;     ///< seconds
  SkillTargetType targetType = SkillTargetType::unknown;
  SkillAffectType affectType = SkillAffectType::unknown;
  float affectValue = 0;     ///< percent, or points of speed
  float affectDuration = 0;  ///< seconds
};

/// Undoes an affect that has run out; it is given the affect's factor and value.
using SoulStarRevert = void (LivingObject::*)(float, int);
/// Removes the affect's graphic.
using SoulStarRemove = void (LivingObject::*)(engine::Node*);
