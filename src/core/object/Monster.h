#pragma once

#include <optional>
#include <vector>

#include "config/world/MonsterCfg.h"
#include "core/combat/SkillColdingCell.h"
#include "core/object/LivingObject.h"

/// A creature that is built from a row of the monster table and thinks for itself, once every action period. Pets and
/// retinues derive from it.
class Monster : public LivingObject {
 public:
  Monster(ObjType type, int resID);
  ~Monster() override;

  /// An id without a row is a fault, and leaves the monster as it is.
  void MonsterInit(int tpltId);
  void InitBasicAttributes(const MonsterCfgDef* row);
  void InitDeathAttributes(const MonsterCfgDef* row);
  void InitOtherAttributes(const MonsterCfgDef* row);

  int getMonsterTpltID() const { return mMonsterTpltID; }
  bool isBoss() const { return mMonsterType == kBossMonster; }
  ZORQ_PROPERTY(int, PerAnger)          // what the main role gains for killing it
  ZORQ_PROPERTY(bool, Invisible)        // a trap or the like, which need not be beaten
  ZORQ_PROPERTY(float, Death_duration)  // seconds until the corpse fades

  void damage(int amount, LivingObject* attacker, bool raiseEvents) override;
  /// A boss takes the area's monsters with it, and the last monster of a scene is knocked out in slow motion.
  void death(LivingObject* killer) override;
  /// Whether a death that does not end the fight leaves it where it stands, rather than thrown back.
  virtual bool fallsOnTheSpot() const { return false; }
  void animationHandler(BoneAniEventType type, const std::string& movement, const std::string& frameEvent,
                        bool loop) override;
  void beginFadeOut(float = 0);
  void readyToDelMonster(float = 0) { readyToDelete(); }

  /// Regains HpIncr every Frequency seconds.
  void starIncrHP();
  void refreshMonsterHP(float = 0);
  void deleterefreshHpSchedule();
  virtual void afterRefreshMonsterHPCallBack(int gained);
  ZORQ_PROPERTY(int, Frequency)

  void deleteSkillColdingCellList();

  // The AI (MonsterAI.cpp). Chances are percent, times seconds, distances points.

  ZORQ_PROPERTY(float, ActionPeriod)
  ZORQ_PROPERTY(float, AtkPeriod)
  ZORQ_PROPERTY(float, AtkProbality)
  ZORQ_PROPERTY(float, PatrolLength)
  ZORQ_PROPERTY(float, Vision)
  ZORQ_PROPERTY(int, FollowProbality)
  ZORQ_PROPERTY(int, HangAround)
  ZORQ_PROPERTY(float, ChangingRoundX)
  ZORQ_PROPERTY(float, ChangingRoundY)
  ZORQ_PROPERTY(int, OrientFixed)  // not 0: it never turns to its target

  virtual void MonsterAIStart();
  void MonsterAIStop();
  bool isAiRunning() const { return isScheduled(&Monster::updateState); }
  /// One decision.
  virtual void updateState(float seconds);

  // Its behaviours. Each tells whether it has started something.

  virtual bool MonsterFallow(LivingObject* leader);
  virtual bool MonsterCastSkill(LivingObject* target);
  bool MonsterPatrol();
  bool InitPatrol();
  bool MonsterHangAround();
  bool MonsterTrack(LivingObject* target, bool useSkillRange);
  bool MonsterEscape(LivingObject* target);

  bool MonsterCanAtk(const LivingObject* target) const;
  void FixAtkOrient(const LivingObject* target);
  /// The reach of its shortest skill, around its position; the attack box when it has none.
  engine::Rect CalMinSkillRect() const;
  static float GetdistanceOfTwoPoint(engine::Point a, engine::Point b) { return a.distanceTo(b); }

  engine::Weak<LivingObject> mAiTarget;
  std::vector<MonsterSkills> mSkills;
  SkillColdingCellMgr mSkillCells{*this};
  /// The chance, at each decision, to try a skill.
  int mCastSkillRol = 0;
  /// Relative to the position.
  engine::Rect mSkillRect;

 protected:
  /// Leaves the corpse for a while, fades it and has it deleted.
  void scheduleFadeOut();
  /// Stands again after an animation, unless a skill keeps the state.
  void standAfterAnimation();
  void rewardKill(LivingObject* killer);

  MonsterType mMonsterType = kPlainMonster;
  int mMonsterTpltID = 0;
  float mFadeTime = 1;
  int mTickCount = 0;
  /// Spreads the attacks of different monsters.
  int mTickOffset;

 private:
  struct PatrolRoute {
    engine::Point left;
    engine::Point right;
  };

  bool killsLastMonster(LivingObject* killer);
  bool endsFight(bool allDead);
  void knockOut(LivingObject* killer);
  void checkAreaCleared();

  void engage(LivingObject& target, bool followsOwner);
  bool tryAttack(LivingObject& target);
  bool trackForSkill(const LivingObject& target);
  bool trackForAttack(const LivingObject& target);
  /// Ends a walk after a foe that would carry the monster through `target`, who has come within his reach on the way,
  /// to his far side: the target has moved since the walk was chosen. Tells whether it did.
  bool stopBeforePassing(const LivingObject& target);
  bool canRoam() const;
  bool run(engine::Point destination);

  std::optional<PatrolRoute> mPatrol;
  /// Where the last walk after a foe went; a walk to anywhere else since is not one.
  std::optional<engine::Point> mTrackedTo;
};
