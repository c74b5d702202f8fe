#pragma once

// The skill actions that move, look for victims or throw them about. Make one with engine::make().

#include "core/combat/SkillAction.h"

/// Gives an action the constructor (caster, target, skill id, effect).
template <SkillActionKind Kind>
class SkillActionOf : public SkillAction {
 public:
  SkillActionOf(LivingObject* caster, LivingObject* target, int skillId, const SkillEffectVal* effect)
      : SkillAction(Kind, caster, target, skillId, effect) {}
};

/// The caster dashes ahead, and strikes what is in its way.
class Rush : public SkillActionOf<SkillActionKind::Rush> {
 public:
  using SkillActionOf::SkillActionOf;

 protected:
  void perform() override;
  void finish() override;

 private:
  /// The effect's whole length, past the foes in the way who fall back before the strikes, but short of one ahead who
  /// gives no ground: the caster would come onto his spot and go through him.
  float dashLength();
  /// The foes whose bodies lie in `way`. In a synchronised scene, where this client strikes nobody itself, they are
  /// those of the other sides, as the server tells the sides apart.
  std::vector<LivingObject*> foesOnTheWay(const engine::Rect& way) const;
  /// Stops the dash where a foe who gives no ground has come up to the push's distance ahead of the caster.
  void keepShortOfTheFoes(float seconds);

  engine::Point mDashEnd;
};

/// Sends the effect's graphic ahead. Without a graphic it hits nothing.
class Missile : public SkillAction {
 protected:
  using SkillAction::SkillAction;

  void launch();
  /// True when it has met an enemy.
  bool attackAroundMissile();

 private:
  engine::Weak<GameObject> mMissile;
};

/// A missile that ends at the first enemy.
class Fly : public Missile {
 public:
  Fly(LivingObject* caster, LivingObject* target, int skillId, const SkillEffectVal* effect)
      : Missile(SkillActionKind::Fly, caster, target, skillId, effect) {}

 protected:
  void perform() override;
  void checkAttack() override;
};

/// A missile that passes through.
class ContinueFly : public Missile {
 public:
  ContinueFly(LivingObject* caster, LivingObject* target, int skillId, const SkillEffectVal* effect)
      : Missile(SkillActionKind::ContinueFly, caster, target, skillId, effect) {}

 protected:
  void perform() override;
  void checkAttack() override { attackAroundMissile(); }

 private:
  void checkAttackFirst();
};

/// The caster strikes around itself, behind a graphic that stays in place.
class StaticEffect : public SkillActionOf<SkillActionKind::Static> {
 public:
  using SkillActionOf::SkillActionOf;

 protected:
  void perform() override;
};

/// An explosion on a victim.
class HurtEffect : public SkillActionOf<SkillActionKind::Hurt> {
 public:
  using SkillActionOf::SkillActionOf;

 protected:
  void perform() override;
};

/// Strikes the spots where the nearest enemies stood when it began.
class LockTargetEffect : public SkillActionOf<SkillActionKind::LockTarget> {
 public:
  using SkillActionOf::SkillActionOf;

 protected:
  void perform() override;
  void checkAttack() override;

 private:
  std::vector<LivingObject*> lockedTargets() const;

  std::vector<engine::Point> mLockedPositions;
};

/// Pushes a victim along for as long as its attacker's skill lasts.
class KnockBackAction : public SkillActionOf<SkillActionKind::KnockBack> {
 public:
  using SkillActionOf::SkillActionOf;

  void setOwner(LivingObject* attacker);

 protected:
  void perform() override;
  void finish() override { release(mTarget); }
  void checkAttack() override { checkEnd(); }

 private:
  void checkEnd();

  engine::Weak<LivingObject> mOwner;
};

class ShakeScreenEffect : public SkillActionOf<SkillActionKind::ShakeScreen> {
 public:
  using SkillActionOf::SkillActionOf;

 protected:
  void perform() override;
  void finish() override;
};

/// Brings those around the caster down to its own share of hit points, but not below the effect's percentage.
class BalanceHpAction : public SkillActionOf<SkillActionKind::BalanceHp> {
 public:
  using SkillActionOf::SkillActionOf;

 protected:
  void perform() override;
  void checkAttack() override;
};
