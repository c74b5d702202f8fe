#pragma once

// The control states: silence, control and constraint. A creature is under at most one of each kind, and a second
// application sets the time of the first anew. What they forbid is the creature's business. Main thread only.

#include "config/Property.h"
#include "config/world/SkillCfgDef.h"
#include "engine/scene/Node.h"

class GameObject;
class LivingObject;

/// Counts a state down, and shows it over its owner's head.
class NoOverlapAction : public engine::Node {
 public:
  /// What an application of a state brings.
  struct Cause {
    int skillId = 0;  ///< 0 for a soul-star skill
    float seconds = 0;
    int resId = 0;
    bool behind = false;

    static Cause of(int skillId, const SkillEffectVal& effect);
  };

  NoOverlapAction(LivingObject* owner, SkillAffect kind, Cause cause);
  /// Joins the object layer and the owner, and starts.
  bool init() override;

  /// The state lasts the new time from now. Its graphic stays.
  void changeActionTime(Cause cause);
  void endNoOverlapAction();

  int getSkillID() const { return mCause.skillId; }
  ZORQ_PROPERTY(float, RemainTime)

 protected:
  virtual void notifyActionStarted(LivingObject& /*owner*/, float /*seconds*/) {}
  virtual void notifyActionTimeChanged(LivingObject& owner, float seconds) { notifyActionStarted(owner, seconds); }
  virtual void notifyRemainTimeRefreshed(LivingObject& /*owner*/, float /*seconds*/) {}
  virtual void notifyActionEnded(LivingObject& /*owner*/) {}

 private:
  void startNoOverlapAction();
  void performAction();
  void restartCountdown();
  void refreshRemainTime(float seconds);

  const engine::Weak<LivingObject> mOwner;
  const SkillAffect mKind;
  Cause mCause;
  engine::Weak<GameObject> mGraphic;
  bool mEnded = false;
};

// The effect functions of the three kinds.

void Silence(LivingObject* caster, LivingObject* target, int skillId, const SkillEffectVal* effect);
void Control(LivingObject* caster, LivingObject* target, int skillId, const SkillEffectVal* effect);
void Constraint(LivingObject* caster, LivingObject* target, int skillId, const SkillEffectVal* effect);

void SoulStarSilence(LivingObject* object, float seconds, int resId, bool behind);
