#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/Poster.h"
#include "config/Property.h"
#include "config/world/BattleProp.h"
#include "config/world/StateMutexCfg.h"
#include "core/object/BuffFactors.h"
#include "core/object/GameObject.h"
#include "core/object/GroupInfor.h"
#include "core/object/SoulStarTypes.h"
#include "graph/HitType.h"

class NoOverlapAction;
class SkillAction;
class SoulStarSkillMod;
class WordNumberEffect;
enum class SkillAffect : int;
class RoleTpltCfg;
struct SkillEffectVal;
struct obj_skill_effect_info;

/// Who drives a creature.
enum class ObjCtrlMode : int {
  Local = 1,   ///< this client alone
  Remote = 2,  ///< the server's notices, in a synchronised scene
  Own = 3,     ///< this client, which reports to the server, in a synchronised scene
};

/// What the battle HUD posts to the creature that the player controls.
enum InputEvent : int {
  kInputJoystick = 7,  ///< the point runs from the thumb to the centre
  kInputAttack = 8,
  kInputAttackHeld = 9,
  kInputAttackReleased = 10,
  kInputSkill = 11,  ///< the value is the skill id
};

/// Counts the presses of the attack button, and the blows that have been struck for them.
struct Combo {
  int mInputCount = 0;
  int mOutputCount = 0;
  int mMaxCombo = 1;

  int inputCombo();
  int outputCombo();
};

/// Declares the modifiers of one property, with `change<Name>`, `resume<Name>` and the getters of their factors.
#define ZORQ_BUFF(Name)                                                                 \
 private:                                                                               \
  BuffFactors m##Name##Buff;                                                            \
                                                                                        \
 public:                                                                                \
  void change##Name(float percent, int value) { m##Name##Buff.add(percent, value); }    \
  void resume##Name(float percent, int value) { m##Name##Buff.remove(percent, value); } \
  bool getHas##Name##Buff() const { return m##Name##Buff.isActive(); }                  \
  float get##Name##PercentFactor() const { return m##Name##Buff.percentFactor(); }      \
  float get##Name##ValueFactor() const { return m##Name##Buff.valueFactor(); }

/// A creature that can walk, fight, be hit and die. Its BattleProp holds the base values; its own getters of the same
/// names add the buffs.
///
/// A request to stand, walk, attack or fall changes the state at once, if the state table allows it, and leaves its
/// action to the next update: of several requests in a frame only the last one is seen. Other creatures are held by
/// weak handles, so an attacker or killer that is handed on may be null. Main thread only.
class LivingObject : public GameObject, public BattleProp, public Listener {
 public:
  LivingObject(ObjType type, int resID, int arg = 0);
  ~LivingObject() override;

  void update(float seconds) override;

 private:
  // What a frame reads of a creature that stands or walks lies in the cache line right after the bases: its state and
  // walking speed, whether an action waits, the town mark, how long it stays hidden and the states that hold it in
  // place, so that its update and each step of its walk read that one line. The next line holds what is shown in its
  // place while it is hidden and the anchor over its head, which the names read. What lies further down is read when
  // something changes.
  alignas(64) ObjState mState{};
  float mActionMoveSpeed{};
  bool mHasPendingAction = false;
  bool mWasInTown = false;

 public:
  /// The seconds for which it stays hidden, and what is shown in its place, which is set only while it is.
  float mStealthTime = 0;

 private:
  std::map<SkillAffect, engine::Handle<NoOverlapAction>> mNoOverlapActions;

 public:
  alignas(64) engine::Weak<GameObject> mStealthEffect;
  /// Anchors for titles, bars and halos.
  engine::Handle<engine::Node> mHeadStuffNode;

  // Who it is (LivingObject.cpp)

  /// Also takes the template's hit delays.
  virtual void setObjTpltID(int id);

  ObjCtrlMode getCtrlMode() const { return mCtrlMode; }
  void setCtrlMode(ObjCtrlMode mode) { mCtrlMode = mode; }
  ZORQ_PROPERTY(int, SyncID)
  ZORQ_PROPERTY(int, GroupID)  // its side in a synchronised scene
  GroupInfor getGroupInfor() const { return mGroupInfor; }
  void setGroupInfor(GroupInfor group) { mGroupInfor = group; }
  void setGroupInfor(eGroupType group, eTeamMateAffect teamMateAffect, eEnemyBeAtk enemyBeAtk) {
    mGroupInfor = {group, teamMateAffect, enemyBeAtk};
  }

  /// Whom a pet, retinue or cute pet follows; null for others, and once the owner is gone.
  LivingObject* getOwner() const { return mOwner; }
  void setOwner(LivingObject* owner) { mOwner = owner; }
  bool isOwnedByMainRole() const;
  bool isMainRolesPet() const { return isPet() && isOwnedByMainRole(); }

  // Life and death (LivingObject.cpp)

  /// The one way to lose hit points. A lethal hit raises the soul-star events whatever `raiseEvents` says.
  virtual void damage(int amount, LivingObject* attacker, bool raiseEvents);
  /// Ends its skills and sets the state. It plays nothing: see deadAction().
  virtual void death(LivingObject* killer);
  /// Like damage(), but it ignores invincibility and raises no events.
  void SoulStarSkillDamage(int damage, LivingObject* attacker);
  /// Comes back with the fraction `hpShare` of its hit points.
  void rebirth(float hpShare, int = 0);
  bool isDead() const { return mState == ObjState::Dead; }
  ZORQ_PROPERTY(int, ChangedHp)  // the running sum of changes
  ZORQ_PROPERTY(int, CurAnger)

  // Running skills and control states (LivingObject.cpp)

  void addSkillAction(SkillAction* action);
  void removeSkillAction(int actionId);
  /// Ends them all, and the control states too.
  void removeAllSkillAction();
  /// Takes back a cast: ends the newest action of each of the skill's effects, and its control states.
  void removeNewSkillActionsBySkillID(int skillId);
  bool hasChangeBodySkillAction() const;
  std::vector<obj_skill_effect_info> getObjCurrentSkillEffectList() const;

  /// One of each kind: silence, control, constraint. A kind that is present keeps its first action.
  void addNoOverlapAction(SkillAffect kind, NoOverlapAction* action);
  /// Always false in town.
  bool noOverlapActionIsExist(SkillAffect kind) const;
  /// Under control or constraint.
  bool isHeldInPlace() const;
  NoOverlapAction* getNOoverlapActionByType(SkillAffect kind) const;
  /// Forgets it without ending it.
  void deleteNoOverlapActionByType(SkillAffect kind);
  void deleteNoOverlapActionBySkillID(int skillId);
  void removeAllNoOverlapAction();

  /// For the creatures whose skill buttons show these states.
  virtual void notifyCreateSilenceEffect(float /*seconds*/) {}
  virtual void notifyRefreshSilenceTime(float /*seconds*/) {}
  virtual void notifyEndSilenceTime() {}
  virtual void notifyCreateControlEffect(float /*seconds*/) {}
  virtual void notifyEndControlTime() {}

  // Buffs (LivingObjectBuffs.cpp). `percent` is a fraction; resume with the arguments of the change.

  ZORQ_BUFF(Atk)
  ZORQ_BUFF(Def)
  ZORQ_BUFF(Hit)
  ZORQ_BUFF(Dodge)
  ZORQ_BUFF(Cri)
  ZORQ_BUFF(BeatCri)
  ZORQ_BUFF(CriHurt)
  ZORQ_BUFF(Tenacity)
  ZORQ_BUFF(HolyHurt)
  ZORQ_BUFF(HolyDef)

  virtual int getAtk() const;
  virtual int getDef() const;
  virtual float getHit() const;
  virtual float getDodge() const;
  virtual float getCri() const;
  virtual int getBeatCri() const;
  virtual int getCriHurt() const;
  virtual int getTenacity() const;
  virtual int getHolyHurt() const;
  virtual int getHolyDef() const;

  int getPriAtk() const { return BattleProp::getAtk(); }
  int getPriDef() const { return BattleProp::getDef(); }
  float getPriHit() const { return BattleProp::getHit(); }
  float getPriDodge() const { return BattleProp::getDodge(); }
  float getPriCri() const { return BattleProp::getCri(); }
  int64_t getPriHp() const { return getMaxHp(); }

  /// Points per second, without buffs.
  ZORQ_PROPERTY(float, Speed)
  float getCurSpeed() const { return mSpeedBuff.applyTo(mSpeed); }
  void changeSpeed(float percent, int value);
  void resumeSpeed(float percent, int value);
  /// In place of all speed buffs; `factor` is the whole multiplier.
  void setSpeedFactor(float factor, int value);
  void clearSpeedFactor();
  bool getHasSpeedBuff() const { return mSpeedBuff.isActive(); }
  float getSpeedPercentFactor() const { return mSpeedBuff.percentFactor(); }
  float getSpeedValueFactor() const { return mSpeedBuff.valueFactor(); }
  void setCurSpeedToWalkActionSpeed();

  /// Life steal: twice a second it regains `percent` of the damage dealt since, and `value`.
  void addSuckBlood(float percent, int value);
  void resumeSuckBlood(float percent, int value);
  ZORQ_PROPERTY(bool, HasSuckBlood)
  ZORQ_PROPERTY(float, SuckBloodPercentFactor)
  ZORQ_PROPERTY(int, SuckBloodValueFactor)
  ZORQ_PROPERTY(bool, HasRecordDmgOther)
  ZORQ_PROPERTY(int, DmgOtherNum)

  // The state machine (LivingObjectStates.cpp)

  ObjState getState() const { return mState; }
  void setState(ObjState state) { mState = state; }
  float getActionMoveSpeed() const { return mActionMoveSpeed; }
  void setActionMoveSpeed(float speed) { mActionMoveSpeed = speed; }
  ZORQ_PROPERTY(bool, IsKeepStateWhenAnimationEnd)
  ZORQ_PROPERTY(bool, IsUnhurtState)     // hits do not make it flinch
  ZORQ_PROPERTY(bool, IsSkillMoveState)  // it may walk and stand during its skill

  static bool askStateMutexTable(ObjState current, ObjState next) { return StateMutexCfg::allows(current, next); }
  bool canChangeToState(ObjState next) const { return askStateMutexTable(mState, next); }
  /// Does not ask the table. Any state but Attack drops the blow that is under way.
  bool chgState(ObjState next);
  /// Back to no state and no action.
  void clearState();
  void startSkillMoveState();
  void endSkillMoveState() { mIsSkillMoveState = false; }

  /// Enters `newState` if it may, and has the action of `actionState` start at the next update.
  void action(ObjState actionState, ObjState newState, const std::string& animation);
  void readyToRunAction(ObjState actionState, ObjState newState, const std::string& animation);
  void doRunAction(ObjState actionState, const std::string& animation);

  /// Falls, thrown `distance` away from the killer in `seconds`.
  void deadAction(LivingObject* killer, float seconds, float distance);
  void deadAction(LivingObject* killer);
  void hittedAction(LivingObject* attacker, float seconds, float distance, const std::string& animation);
  void hittedAction(LivingObject* attacker, float seconds, float distance, eAnimationID animation);

  /// Seconds.
  static float getHalfPing();

  // Walking and standing (LivingObjectMovement.cpp). False when refused; the "Strongly" forms clear the state first.

  /// A `speed` of 0 is its own.
  bool walkTo(engine::Point destination, float speed, const std::string& animation);
  bool walkToStrongly(engine::Point destination, const std::string& animation);
  /// Where the last walk that was set out on goes, or where the creature last stood.
  engine::Point getWalkDestination() const { return mLastWalkDest; }
  /// As walkTo, at its own speed, but it keeps facing the way it faces: a step back from a foe.
  bool stepBackTo(engine::Point destination, const std::string& animation);
  bool skillWalkTo(engine::Point destination, const std::string& animation, float speed, bool turn);
  bool stand(const std::string& animation);
  bool standStrongly(const std::string& animation);
  bool skillStand(const std::string& animation);
  bool skillStandStrongly(const std::string& animation);
  virtual void objWalkToCallBack() {}
  virtual void objStopWalkToCallBack() {}

  /// Takes an InputEvent.
  void recv(int event, int value, engine::Point vector, int extra) override;
  using Listener::recv;

  /// A point far off in that direction; (0, 0) for none.
  static engine::Point getCurDest(engine::Point from, ObjOrientation direction);
  void adjustPositionAndOriention(engine::Point position, ObjOrientation orient);

  // Attacking (LivingObjectAttacks.cpp)

  /// In map coordinates, on the side that it faces.
  engine::Rect calcAtkRect() const;
  /// The body that attacks must touch, in map coordinates.
  engine::Rect calcBeAtkRect() const { return {getPosition() + mBeAtkRect.origin, mBeAtkRect.size}; }
  /// Where it must stand to have `point` in the middle of its attack box.
  engine::Point calcNewPointByAtkRect(engine::Point point) const;
  ObjOrientation getAtkOrient(const LivingObject* target) const;
  LivingObject* getNearestObj(const std::vector<LivingObject*>& candidates) const;
  using GameObject::getNearestObj;
  /// Draws the boxes, when the settings ask for it.
  void createAtkBox();

  float getAttackMoveTime() const;
  int getAttackMoveDistance() const;
  float getLastAttackHitBackTime() const;
  int getLastAttackHitBackDistance() const;
  /// From the start of a combo step, counted from 1, to its hit. A step beyond the list takes its last entry.
  float getAttackDelay(int step) const;
  ZORQ_PROPERTY(int, AtkSpeed)

  /// A press of the attack button. False when it cannot attack now.
  bool atkInput();
  /// Strikes the next blow of the combo.
  bool atkOutput();
  void attackAction(const std::string& animation, float hitDelay, int comboNo, float moveTime, float moveDistance);
  /// How far a move of `length` straight ahead, a lunge's or a dash's, may carry it among `foes`: no nearer than a blow
  /// pushes its victim to one ahead who gives no ground (armoured, in a state that takes no flinch, or held by the end
  /// of the area), or it would come onto his spot and through him. Those who give ground it passes as they fall back.
  float shortOfTheFoesWhoStand(float length, const std::vector<LivingObject*>& foes) const;
  void attack(float = 0);
  void lastAttack(float = 0);
  void atkObjs(float hitBackTime, float hitBackDistance, bool isLast);
  void clearCombo(float = 0);
  void startAttactContinue();
  void endAttackContinue();
  ZORQ_PROPERTY(bool, IsAttackContinue)

  /// 1 when the blow lands, otherwise 0.
  virtual int beAtk(LivingObject* attacker, float hitBackTime, float hitBackDistance, bool critical);
  /// 1 when the effect is applied, otherwise 0.
  int beSkill(LivingObject* attacker, int skillId, const SkillEffectVal* effect);
  /// Whether its state allows a skill, and it is neither silenced nor under control.
  bool mayCast() const;
  /// False when it did not start. The skill's effects change the state, not this call.
  virtual bool skill(int skillId);
  /// A dash of its own has ended. One that fights by itself steps off a foe it ended on.
  virtual void dashEnded() {}
  /// Whether it strikes from a spot of its own among others of its side who fight the same foe: a foe whom the floor's
  /// end holds does not set it back from there.
  virtual bool keepsToItsSpot() const { return false; }
  /// The player has pressed the skill's button.
  virtual void emitSkill(int skillId) { skill(skillId); }
  /// An opponent's traps are not shown.
  bool skillEffectIsHide(const SkillEffectVal* effect) const;
  void cancelSkillCooling(int skillId);

  // What a hit looks and sounds like, and who is told (LivingObjectFeedback.cpp)

  ZORQ_PROPERTY(int, HitStatistics)     // the main role's run of hits
  ZORQ_PROPERTY(int, MaxHitStatistics)  // its best run in this copy
  ZORQ_PROPERTY(int, BeHitStatistics)   // the hits taken in this copy
  void addHitStat();
  void clearCurHitStat(float = 0);
  void clearHitStat();
  void ResetBeHitStatistic() { mBeHitStatistics = 0; }

  /// Numbers rise one after the other.
  void objWordNumberEffect(HitType type, int value, EffectWordColor color);
  void hittedNumEffect(HitType type, int value);
  void addHpNumberEffect(int value);
  engine::Point calcHittedNumberPos() const;
  void addWordNumberEffect(WordNumberEffect* effect);
  void clearWordNumberEffect();
  /// Removes the numbers and sparks that hang on it.
  void clearHitEffects();

  /// A hit that the server has reported, taken after `delay`. Each of the two keeps only its latest call.
  void hittedEffectDelay(HitType type, int value, LivingObject* attacker, float delay);
  void beAtkEffectDelay(LivingObject* attacker, float delay);
  /// Takes the hit that hittedEffectDelay() holds back, now, if one is pending.
  void settleDelayedHit();
  /// Forgets both, as when the fight that they belong to is left.
  void dropDelayedHits();

  virtual void hittedLight(LivingObject* attacker);
  void hittedChangeColor();
  void playAttackSound(int step);
  void playHittedScream();
  void playAttackHittedSound();

  /// Tell of the damage that the player's side has done to this boss.
  void submitAttack(LivingObject* attacker, HitType hitType, int damage);
  void collectAttackdDamage(LivingObject* attacker, int damage);

  // Above its head and at its feet (LivingObjectLabels.cpp). The head anchor's offset counts from the top of the figure
  // as it is drawn (its row's visible height, or its box's where the row gives none); a label's from the top of its
  // box; the foot anchor's from its feet.

  /// The head anchor over the figure: what hangs on it, as a player's name and title, starts just above the head.
  static constexpr int kHeadAnchorOffset = 26;

  void initHeadStuffNode(int yOffset);
  void resetHeadStuffNode(int yOffset);
  /// These two replace the anchor, and with it all that hangs on it.
  void refreshHeadStuffNodeHeigh(int yOffset);
  void refreshFootStuffNode(int yOffset);
  void initFootStuffNode(int yOffset);
  /// Later calls only change the colour.
  void showObjName(int yOffset, engine::Color color, int fontSize);
  /// The name of a fighter beside the hero, a partner, a pet or an opponent: it stands just over the head, where a
  /// player's name stands (kHeadAnchorOffset), rather than an offset over the box, which holds the whole figure.
  void showNameOverHead(engine::Color color, int fontSize);

  ZORQ_PROPERTY(bool, IsInvincibleState)
  ZORQ_PROPERTY(int, InvincibleTimes)  // the seconds left
  /// Counts the seconds down, and tells the server when they are over.
  void showInvincibleSatrtState();
  void showInvincibleStateCountDown(int yOffset, engine::Color color, int fontSize);
  void removeInvincibleStateCountDown();

  // Soul-star skills (LivingObjectSoulStars.cpp). Of `a` and `b`, the first is on the side whose skill has fired.

  /// This creature has taken a hit.
  void checkSoulStarSkillEvent(LivingObject* attacker, int amount, bool died);
  /// An attack has missed.
  void checkSoulStarSkillEvent(LivingObject* attacker, LivingObject* victim);
  void dispatchSoulStarSkillEvent(const std::vector<SoulStarSkillObj>& fired, LivingObject* a, LivingObject* b,
                                  int amount);
  static std::vector<LivingObject*> getSoulStarSkillTargets(SkillTargetType type, LivingObject* a, LivingObject* b);
  /// Plays the resource on `target`; null when there is no such resource.
  GameObject* getSoulSkillEffect(LivingObject* target, int resId, int position);
  void removeSoulStarSkillEffect(engine::Node* effect);
  void emptySkillAffectCallback(float, int) {}
  /// Starts the rebirth that has been waiting for the end of the death animation, if any.
  void onSoulStarSkillDelayEvent();

  /// Never null.
  const std::unique_ptr<SoulStarSkillMod> mSoulStarSkillMod;
  Combo mCombo;
  /// Both relative to the position; the attack box is that of a creature facing right.
  engine::Rect mAtkRect{35, -20, 125, 40};
  engine::Rect mBeAtkRect{-80, -40, 160, 80};
  std::vector<float> mAttackTimes;
  /// Characters only.
  const RoleTpltCfg* mRoleTplt = nullptr;
  engine::Weak<LivingObject> mLastAttacker;
  bool mIsDeadAnimEnd = false;

  engine::Handle<engine::Node> mFootStuffNode;
  engine::Handle<engine::Node> mNameLabel;

 protected:
  /// Shows the hit points on the battle HUD, if this is the main role's pet.
  void refreshPetHpBar();
  /// The spark of resource `effectResId` on top of it (none without that row), its hit colour and the attacker's hit
  /// sound.
  void showHitLight(LivingObject* attacker, int effectResId);

 private:
  struct SoulStarEvent;
  /// An affect that waits for the end of the death animation.
  struct DelayedSoulStarEvent {
    SkillAffectType type = SkillAffectType::none;
    int milliseconds = 0;
    float percent = 0;
    int value = 0;
    int effectResId = 0;
  };

  void updateStealth(float seconds);
  void recordDamageDealt(int amount);
  bool loseHp(int amount, LivingObject* attacker);
  void suckBlood();

  bool mayMoveInSkill() const { return mState == ObjState::Skill && mIsSkillMoveState; }
  bool reportsAction(ObjState actionState) const;
  void reportStop();
  void reportMotion();
  void aimDisplacement(float seconds, float distance, bool forward);
  void onJoystick(engine::Point vector);
  bool acceptsAttackButton() const;

  void miss(LivingObject* attacker);
  void countHitTaken();
  void playWordNumberEffect();
  void hittedEffectSelector();
  void beAtkEffectSelector();
  engine::Point headAnchorPosition(int yOffset) const;
  engine::Node* addOverheadLabel(const std::string& text, int yOffset, engine::Color color, int fontSize);
  void showInvincibleStateChange();

  void checkSoulStarSkillEffectRemove();
  void raiseSoulStarEvent(LivingObject& bearer, SkillAtkEventType type, const LivingObject& measured, int hurt,
                          const SoulStarEvent& event);
  void applySoulStarAffect(const SoulStarSkillObj& fired, LivingObject& target, const SoulStarEvent& event);
  void startSoulStarAffect(const SoulStarSkillObj& fired, LivingObject& target, float percent = 0, int value = 0,
                           SoulStarRevert revert = &LivingObject::emptySkillAffectCallback);

  ObjCtrlMode mCtrlMode = ObjCtrlMode::Local;
  GroupInfor mGroupInfor;
  engine::Weak<LivingObject> mOwner;
  BuffFactors mSpeedBuff;

  ObjState mPendingActionState = ObjState::None;
  std::string mPendingAnimName;
  engine::Point mActionTarget;
  engine::Point mLastWalkDest;
  engine::Point mLastSyncStopPos{-800, -800};  // off every map, so that the first stop is reported
  bool mOrientOnWalk = true;
  bool mJoystickControlled = false;

  std::map<int, engine::Handle<SkillAction>> mSkillActions;

  std::deque<engine::Weak<WordNumberEffect>> mWordNumberEffects;
  HitType mDelayedHitType = HitType::None;
  int mDelayedHitValue = 0;
  engine::Weak<LivingObject> mDelayedHitAttacker;
  engine::Weak<LivingObject> mDelayedBeAtkAttacker;
  engine::Handle<engine::Node> mInvincibleLabel;

  DelayedSoulStarEvent mDelayedSoulStarEvent;
};

#undef ZORQ_BUFF
