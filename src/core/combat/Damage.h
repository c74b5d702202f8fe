#pragma once

// The arithmetic of skills, and how it changes hit points. Each step keeps its precision, for the server checks the
// results. Main thread only.

#include <cstdint>

#include "graph/HitType.h"

class LivingObject;
struct SkillEffectVal;

/// Rolls whether an attack lands.
bool IsHited(const LivingObject* attacker, const LivingObject* target);

/// Rolls the damage of a skill hit, at least 1 and without its holy part, and tells whether it is critical.
HitType GetSkillDamageValue(const LivingObject* attacker, const LivingObject* target, const SkillEffectVal* effect,
                            int& damage);
/// The damage of one tick of poison, at least 1. The target's defence buffs do not count.
int CalDecrHpBuffDamage(const LivingObject* attacker, const LivingObject* target, const SkillEffectVal* effect);

/// Shows and applies a skill hit. In a boss scene the hits of the player's side are reported to the server.
void DecHp(LivingObject* attacker, LivingObject* target, int skillId, const SkillEffectVal* effect, HitType hitType,
           int damage);

/// Heals up to the maximum, with the rising number.
void IncrHp(LivingObject* object, int amount);
/// One tick of a healing buff.
void IncrHp(LivingObject* caster, LivingObject* target, int skillId, const SkillEffectVal* effect);

/// Takes hit points, whatever the defence; the last one kills. `attacker` may be null.
void ReduceHpByPer(LivingObject* object, LivingObject* attacker, std::int64_t amount);
/// One tick of a buff that takes a share of the maximum hit points.
void ReduceHpByPer(LivingObject* caster, LivingObject* target, int skillId, const SkillEffectVal* effect);

// An effect's factor and flat amount applied to `value`, and taken back. In the second pair the factor is of `other`.

float ChangeAttribute(float value, const SkillEffectVal* effect);
float ResumeAttribute(float value, const SkillEffectVal* effect);
float ChangeAttributeWithAnotherAttribute(float value, float other, const SkillEffectVal* effect);
float ResumeAttributeWithAnotherAttribute(float value, float other, const SkillEffectVal* effect);
