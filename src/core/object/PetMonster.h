#pragma once

#include <map>
#include <memory>
#include <vector>

#include "core/object/Monster.h"

class PetSkillPanel;
class PetEquip;
struct PetCfgDef;
struct SkillIncrBattle;
struct obj_petBattleProp;
struct obj_petinfo;

/// A pet: a creature that follows its owner and fights beside it, and also the client's record of one that the player
/// owns. Main thread only.
class PetMonster : public Monster, public BaseProp {
 public:
  // Null when the pet table or the monster table lacks its row.

  /// With `calculate` the battle properties are worked out here, as for the pet of the opening battle.
  static PetMonster* create(const obj_petinfo& info, bool calculate);
  static PetMonster* create(const obj_petinfo& info, const obj_petBattleProp& props);
  /// Another's pet, of which only the battle properties are known.
  static PetMonster* create(const obj_petBattleProp& props);

  PetMonster(ObjType type, int resID);
  ~PetMonster() override;

  void InitWithPetInfo(const obj_petinfo& info, bool calculate);
  void initBattleProWithServerData(const obj_petBattleProp& props);
  void InitWithBattlePro(const obj_petBattleProp& props);

  ZORQ_PROPERTY(int, MonterTpltID)  // the monster that it looks and fights as
  ZORQ_PROPERTY(bool, IsBattlePet)
  ZORQ_PROPERTY(bool, IsNewPet)       // not yet looked at
  ZORQ_PROPERTY(bool, IsSwallowLock)  // it may not be absorbed or merged
  ZORQ_PROPERTY(bool, IsHasReqPetEquipInfo)
  /// Whether it holds one of the main role's assist positions.
  bool isCheerPet() const;

  // Growth

  ZORQ_PROPERTY(int, Exp)           // within its level
  ZORQ_PROPERTY(int, MaxExp)        // what its level needs
  ZORQ_PROPERTY(int, AllBeforeExp)  // of all lower levels
  ZORQ_PROPERTY(int, MaxLvl)
  ZORQ_PROPERTY(int, BattleForce)
  ZORQ_PROPERTY(int, MaxFat)
  ZORQ_PROPERTY(int, RetinueProp)
  ZORQ_PROPERTY(int, Growth)
  ZORQ_PROPERTY(float, GrowthRate)
  ZORQ_PROPERTY(int, AdditionalValue)  // the sum of its base attributes
  ZORQ_PROPERTY(int, Star)
  ZORQ_PROPERTY(int, Starlvl)  // two make a star on screen
  ZORQ_PROPERTY(int, Stagelvl)
  ZORQ_PROPERTY(int, Stagevalue)  // the stage that it was born at
  ZORQ_PROPERTY(int, Mergelvl)
  ZORQ_PROPERTY(int, Mergecurrentexp)
  ZORQ_PROPERTY(int, Extlvladd)  // these three are granted by merging
  ZORQ_PROPERTY(int, Maxlvladd)
  ZORQ_PROPERTY(int, Growthadd)
  ZORQ_PROPERTY(int, OriginalSpeed)
  ZORQ_PROPERTY(int, FightSpeed)  // with the bonus of guild skills

  // The values that it was born with

  ZORQ_PROPERTY(int, Batk)
  ZORQ_PROPERTY(int, Bdef)
  ZORQ_PROPERTY(int, Bhp)
  ZORQ_PROPERTY(float, Bdodge)
  ZORQ_PROPERTY(float, Bhit)
  ZORQ_PROPERTY(int, BbeatCri)
  ZORQ_PROPERTY(int, BcriHurt)
  ZORQ_PROPERTY(int, Btenacity)
  ZORQ_PROPERTY(int, BholyHurt)
  ZORQ_PROPERTY(int, BholyDef)
  ZORQ_PROPERTY(int, Bexp)
  ZORQ_PROPERTY(int, BmergeExp)

  // Skills

  /// Takes a skill that was learned, raised or unlocked, in the place of its family's.
  void updatePetSkills(int skillId);
  /// Whether the chance of the family's next study is known, and that chance or 0.
  bool getSkillProState(int skillId) const;
  float getSkillProStateTimes(int skillId) const;

  // Properties (PetMonsterAttributes.cpp)

  void calculateAttributes();
  void calculateBaseAttributes(const PetCfgDef* row);
  void calculateIncrAttributes(const PetCfgDef* row);
  void calculateTotemAttributes();
  void calculatePetIncrHPAndSpeed();
  void calculatePetExp();
  void calculateAdditionalValue();
  /// What another pet gains by absorbing it.
  int getBeAbsortedExp() const;
  /// Shows a tip for each property that has risen.
  void showPropertyChange(const BaseProp& oldBase, const BattleProp& oldBattle, int oldForce) const;

  // In a scene (PetMonsterFighting.cpp)

  /// Beside its owner, at full health, and thinking. Does nothing without an owner.
  void resetPetState();
  /// At full health, and waiting for the pet elite copy to begin.
  void setElitePetStand();
  /// It stops being the battle pet, and leaves the scene.
  void unActive();

  /// These two show its hit points on the battle HUD, as the player's pet or as the opponent's.
  void refreshPetHP(int lost = 0);
  void refreshEnemyPetHP();

  void damage(int amount, LivingObject* attacker, bool raiseEvents) override;
  void death(LivingObject* killer) override;
  void animationHandler(BoneAniEventType type, const std::string& movement, const std::string& frameEvent,
                        bool loop) override;
  void afterRefreshMonsterHPCallBack(int gained) override { refreshPetHP(-gained); }
  bool MonsterCastSkill(LivingObject* target) override;

  void notifyCreateSilenceEffect(float seconds) override;
  void notifyRefreshSilenceTime(float seconds) override;
  void notifyEndSilenceTime() override;
  void notifyCreateControlEffect(float seconds) override;
  void notifyEndControlTime() override;

  int mPetTpltID = 0;
  const PetCfgDef* mPetCfg = nullptr;
  int mQuality = 1;
  int mGrowthType = 0;
  int mTownSpeed = 0;
  /// Never null.
  const std::unique_ptr<PetEquip> mPetEquip;
  std::vector<int> mLockedSkills;
  /// The chance of the next study, by skill family.
  std::map<int, float> mSkillProStates;

 private:
  static PetMonster* createBody(int petTpltId);
  /// False when a row is missing.
  bool takeTemplate(int petTpltId);
  void takeSkills(const std::vector<int>& skillIds);
  void takeBattleProps(const obj_petBattleProp& props);
  void takeOwnership(const obj_petinfo& info);
  SkillIncrBattle guildBonus() const;

  /// Its panel on the HUD of the pet elite copy, or null.
  PetSkillPanel* elitePanel() const;
  void freshen(ObjOrientation orient);
  void finishDying();
};
