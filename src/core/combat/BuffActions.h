#pragma once

// The skill actions that change their target for a while. Make one with engine::make().

#include "core/combat/SkillAction.h"
#include "core/combat/SkillEffects.h"

/// What a buff does. Any of the three may be null. `end` runs exactly once after `start`, unless the target is gone.
struct BuffCallbacks {
  SkillEffectFunc start = nullptr;
  SkillEffectFunc interval = nullptr;
  SkillEffectFunc end = nullptr;
};

class BuffEffect : public SkillAction {
 public:
  BuffEffect(LivingObject* caster, LivingObject* target, int skillId, const SkillEffectVal* effect)
      : SkillAction(SkillActionKind::Buff, caster, target, skillId, effect) {}

  /// Before start().
  void setCallbacks(const BuffCallbacks& callbacks) { mCallbacks = callbacks; }

 protected:
  using SkillAction::SkillAction;

  void perform() override;
  void finish() override;
  void checkAttack() override { intervalBufCheck(); }

  void run(SkillEffectFunc callback);
  /// The weapon glows while the skill that its enchantment has triggered lasts.
  void startWeaponEnchant();

  BuffCallbacks mCallbacks;

 private:
  void intervalBufCheck();
  void showGraphic();
  bool isOwnTriggerSkill() const;
};

/// Only lights the weapon.
class SuckBloodEffect : public BuffEffect {
 public:
  SuckBloodEffect(LivingObject* caster, LivingObject* target, int skillId, const SkillEffectVal* effect)
      : BuffEffect(SkillActionKind::SuckBlood, caster, target, skillId, effect) {}

 protected:
  void perform() override;
};

/// The effect's graphic stands in for the target.
class BodyChange : public BuffEffect {
 protected:
  using BuffEffect::BuffEffect;

  /// Null without a graphic.
  GameObject* putOnBody();
  void finish() override;

 private:
  engine::Weak<GameObject> mNewBody;
};

/// A transformation, in which the target fights on as usual.
class NewBodyEffect : public BodyChange {
 public:
  NewBodyEffect(LivingObject* caster, LivingObject* target, int skillId, const SkillEffectVal* effect)
      : BodyChange(SkillActionKind::NewBody, caster, target, skillId, effect) {}

 protected:
  void perform() override;
};

/// A transformation such as a whirlwind, which strikes by itself while the target steers it.
class MovableNewBodyAttackEffect : public BodyChange {
 public:
  MovableNewBodyAttackEffect(LivingObject* caster, LivingObject* target, int skillId, const SkillEffectVal* effect)
      : BodyChange(SkillActionKind::MovableNewBodyAttack, caster, target, skillId, effect) {}

 protected:
  void perform() override;
  void finish() override;
  void checkAttack() override { SkillAction::checkAttack(); }
};
