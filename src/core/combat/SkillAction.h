#pragma once

#include <map>
#include <string>
#include <vector>

#include "config/world/SkillCfgDef.h"
#include "engine/scene/Node.h"

class GameObject;
class LivingObject;

/// The display of a skill or a control state; null when the resource table lacks it.
GameObject* createSkillGraphic(int resId);
void attachSkillGraphic(GameObject* graphic, LivingObject* owner, bool behind);
/// Plays the animation that its resource names. Null is ignored.
void playSkillGraphic(GameObject* graphic, bool loop);

enum class SkillActionKind : int {
  Rush = 1,
  Fly = 2,
  ContinueFly = 3,
  Static = 4,
  Hurt = 5,
  Buff = 6,
  SuckBlood = 7,
  NewBody = 8,
  MovableNewBodyAttack = 9,
  LockTarget = 10,
  KnockBack = 11,
  ShakeScreen = 12,
  BalanceHp = 13,
};

/// The running, timed part of one skill effect. It is a node of the object layer, for the sake of its timers.
///
/// Its life: start(), the effect's delay, perform(), the effect's last time, end(), clearSelf(). An action whose cast
/// outlasts its effect stays until the cast is over. Either creature may go at any time: without its target the action
/// ends, without its caster it runs on. Main thread only.
class SkillAction : public engine::Node {
 public:
  /// `target` is what the action is bound to: for an effect that a caster applies to itself, the caster.
  SkillAction(SkillActionKind kind, LivingObject* caster, LivingObject* target, int skillId,
              const SkillEffectVal* effect);
  ~SkillAction() override;
  /// Enters it among all actions.
  bool init() override;

  /// Does nothing without a skill row or an effect.
  void start();
  /// Stops the effect. A second call does nothing.
  void end();
  /// Breaks off both the effect and the cast.
  void endStrongly();
  /// Takes it off its creatures and out of the scene.
  void clearSelf();

  /// Later actions have higher ids.
  int getActionID() const { return mActionID; }
  SkillActionKind getKind() const { return mKind; }
  int getSkillID() const { return mSkillID; }
  /// The place of its effect in the skill's row, or -1.
  int getSkillEffectIndex() const { return effectIndex(mSkillID, mEffect); }
  static int effectIndex(int skillId, const SkillEffectVal* effect);
  std::string getEffectKey() const { return mEffect ? mEffect->EffectName : std::string(); }
  bool isEnded() const { return mEnded; }
  bool isCleared() const { return mCleared; }

  /// The graphic leaves the scene when the action ends.
  void addGenarateObj(GameObject* graphic);

  // All actions. Cleared ones stay listed until there are more than the settings allow.

  static int generateSkillActionID();
  static void addOneInAllSkillAction(SkillAction* action);
  static void deleteOneInAllSkillActions(int actionId);
  static bool isExistSkillAction(int actionId) { return sAllSkillActions.contains(actionId); }
  static void clearAllSkillAction();

 protected:
  /// Begins the effect. The target exists.
  virtual void perform() = 0;
  /// Undoes what perform() did; it runs once, and only after perform(). The target may be gone.
  virtual void finish() {}
  /// What the scheduled checks do: by default, look for victims and strike them. The target exists.
  virtual void checkAttack();
  /// Lets the caster act again.
  void castEnd();

  // Steps for perform()

  /// Whether this client decides what the action hits.
  bool isLocal() const;
  /// Sets the timer that ends the action.
  void lastFor(float seconds);
  /// Holds the target in its pose for the cast time, if there is one.
  void scheduleCastEnd();
  /// One check after the interval, or one in every interval when the effect strikes more than once.
  void scheduleChecks();
  void scheduleOneCheck();
  void scheduleRepeatedChecks();
  void scheduleChecksEvery(float seconds);
  /// Strikes the effect's pose, if it names one.
  void strikePose();
  void playSound();

  /// These two give the effect's graphic, not yet playing; null when the resource table lacks it. One hangs on the
  /// target; the other faces as `model` does, and stands on the map or behind the content of `parent`.
  GameObject* attachGraphic();
  GameObject* placeGraphic(const LivingObject& model, engine::Point position, engine::Node* parent = nullptr);
  /// The step up or down that puts a graphic behind or in front of a creature.
  engine::Point layerStep() const;
  /// Where a graphic stands on the ground ahead of `object`.
  engine::Point groundSpot(const LivingObject& object) const;

  // Steps for checkAttack()

  engine::Rect calAttackArea(const GameObject* object);
  engine::Rect calAttackArea(engine::Point position, bool facingLeft);
  /// Those whom the target may attack in `area`; with `anySide` also its allies.
  std::vector<LivingObject*> victimsIn(const GameObject* source, const engine::Rect& area, bool anySide) const;
  /// Applies the skill's enemy effects to each of them. True when any took.
  bool strikeEnemies(const std::vector<LivingObject*>& enemies);
  /// The whole check around `source`. True when it found an enemy, hit or missed.
  bool attackAround(const GameObject& source);

  /// Takes a creature out of the skill state. Null is ignored.
  static void release(LivingObject* creature);

  const SkillEffectVal* const mEffect;
  const SkillCfgDef* mSkillRow = nullptr;
  const int mSkillID;
  const int mSceneID;
  const engine::Weak<LivingObject> mCaster;
  const engine::Weak<LivingObject> mTarget;

 private:
  void begin();
  void runCheck();
  GameObject* makeGraphic();
  bool strike(const std::vector<LivingObject*>& victims, const SkillEffectVal* effect);
  bool isListedWithCaster() const;
  bool interruptsCaster() const;

  static inline std::map<int, engine::Handle<SkillAction>> sAllSkillActions;
  static inline int sCurSkillActionID = 0;

  const int mActionID;
  const SkillActionKind mKind;
  bool mPerformed = false;
  bool mCasting = false;
  bool mEnded = false;
  bool mCleared = false;
  int mSoundID = 0;
  std::vector<engine::Weak<GameObject>> mGeneratedObjs;
};
