#pragma once

#include <deque>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "config/world/SceneType.h"
#include "core/combat/SkillColdingCell.h"
#include "core/object/LivingObject.h"
#include "core/role/ObjSave.h"
#include "core/role/RoleEquipSkill.h"
#include "protocol/records/Item.h"

class Monster;
class PetMonster;

/// The boards of the rankings.
enum class SortType : int { BattleForce = 1, Level = 2, Pet = 3, Arena = 4, Recharge = 5, Consumption = 6 };

/// A player's character in a scene: our own, which is a MainRole, or another player's. Main thread only.
class Role : public LivingObject, public ObjSave, public BaseProp {
 public:
  /// Points per second on foot.
  static constexpr int kBaseSpeed = 350;
  /// Of the head decorations, above the figure.
  static constexpr int kHeadStuffOffset = kHeadAnchorOffset;
  static constexpr int kNameFontSize = 22;

  /// The figure is that of the body item, or the template's for item 0. A role of the town loads nothing for fighting.
  /// Null without a template.
  static Role* create(int serverInstID, const RoleTpltCfg* tplt, int bodyItemID, int awakeLightResID, bool inTown);
  Role(ObjType type, int resID, int awakeLightResID = 0, bool inTown = false);
  ~Role() override;

  /// Unknown while its scene has no row.
  SceneType getSceneType() const;

  ZORQ_PROPERTY(int64_t, MaxExp)  // needed for the next level
  ZORQ_PROPERTY(int, MaxFat)
  ZORQ_PROPERTY(int, HpNum)  // bars
  ZORQ_PROPERTY(float, HpPer)
  ZORQ_PROPERTY(float, LastTime)
  ZORQ_PROPERTY(int, LastBeat)
  ZORQ_PROPERTY(int, UseTitle)  // 0 for none
  ZORQ_PROPERTY(int, GuildMemberRank)

  /// Whether a board must be fetched again. A board that does not exist never must.
  void setRankNeedfreshByType(SortType type, bool stale);
  bool getRankNeedfreshByType(SortType type) const;
  void setCsRankNeedfreshByType(SortType type, bool stale);
  bool getCsRankNeedfreshByType(SortType type) const;

  /// Whether one skill is on two buttons.
  bool checkHasSampleEquipSkills() const;

  // Followers and the mount (RoleFollowers.cpp)

  /// The pet that fights beside it, or null.
  virtual PetMonster* getPet() const { return mPet; }
  /// The pet joins the role's scene. Null only forgets the last one.
  void setPet(PetMonster* pet);
  void resetPetSpeed();
  Monster* getRetinue() const { return mRetinue; }
  /// These two take the last one out of the scene. Null leaves none.
  void setRetinueBiologyInScene(Monster* retinue);
  void setCutePetBiologyInScene(LivingObject* cutePet);
  LivingObject* getCutePet() const { return mCutePet; }
  void removeCutePetFromScene();

  void setOrient(ObjOrientation orient) override;
  void setSpeedByMount(float speed) override;
  void resumeSpeedByMount() override;

  // Above its head and under its feet (RoleDecorations.cpp)

  /// Removes all other decorations, so it comes first.
  void showObjNameNew(engine::Color color, int fontSize);
  void showObjVipNew();
  void showObjHonor(engine::Color color, int fontSize);
  void showObjGuild(engine::Color color, int fontSize);
  void reSetHeadStuff();
  /// Leaves only the name.
  void cleanHeadStuff();
  void setObjNameIsShow(bool shown);
  void ShowObjVipLevel(int yOffset);
  void startJustOhtersPos(engine::Point) override { resetHeadStuffNode(kHeadStuffOffset); }
  void restoreJustOhtersPos(engine::Point) override { resetHeadStuffNode(kHeadStuffOffset); }

  void showRoleAwakeEffect();
  void reSetFootStuff() { showRoleAwakeEffect(); }
  void cleanFootStuff();

  /// The marks that its mount leaves while it walks; effect 0 leaves none. Times are in seconds.
  void setMountFootMarkValue(int effectID, float firstDelay, float interval);
  /// Ends the marks of this walk.
  void stopMountFootMark();
  /// Ends them for good.
  void stopMountFootMarRun();
  void objWalkToCallBack() override { showMountFootMark(); }
  void objStopWalkToCallBack() override { stopMountFootMark(); }

  // Fighting and dying (RoleFighting.cpp)

  void animationHandler(BoneAniEventType type, const std::string& movement, const std::string& frameEvent,
                        bool loop) override;
  void damage(int amount, LivingObject* attacker, bool raiseEvents) override;
  void death(LivingObject* killer) override;
  /// Only the player's own character has buttons.
  void emitSkill(int /*skillId*/) override {}
  /// Hides it behind the effect that marks where it fell.
  virtual void playDeadEffect();
  void setDeadEffectNull() { mDeadEffect = nullptr; }
  /// Back on its feet, with all its hit points.
  virtual void reborn();
  void worldBossDeath(float = 0);
  void showRoleDeath(float = 0);

  /// Rolls for the skill of the weapon's enchantment, and casts it.
  void checkAndStartTriggerSkillBuff();
  void skillTriggerSkill(int skillId);
  void clearTriggerSkillColding();
  ZORQ_PROPERTY(bool, TriggerSkillIsCooling)

  /// Takes the main properties of an opponent.
  void RolePvpInit(const BattleProp& props);
  /// Rates the run through its scene by its pass time, its best combo and the hits that it took.
  void calcBattleStar();
  ZORQ_PROPERTY(int, Star)      // 1 to 5
  ZORQ_PROPERTY(int, PassTime)  // seconds

  // Left to itself: it strolls in a town and fights elsewhere (RoleBehaviour.cpp). True when it has acted.

  void RolesAIStart();
  void RolesAIStop();
  virtual void RolesHeartBeat(float = 0);
  bool RoleAutoCastSkill(LivingObject* target);
  bool RoleCanAtk(const LivingObject* target) const;
  void FixAtkOrient(const LivingObject* target);
  bool AutoAtkInput();
  bool RoleTrack(const LivingObject* target);
  bool RoleEscape(const LivingObject* target);
  void dashEnded() override;
  bool keepsToItsSpot() const override { return mOnOwnSpot; }
  bool canAICrossPortal() const;
  void RoleAIWalkToPortal();
  ZORQ_PROPERTY(int, Beat)
  ZORQ_PROPERTY(int, RoleRand)  // keeps the roles of a town from setting off together
  bool mOnOwnSpot = false;

  std::vector<RoleEquipSkill> mEquipSkills;
  /// Those of a role that was made for a copy.
  std::vector<obj_soulstar_skill> mSoulStarSkills;
  /// Those of the main role: records of the soul-star manager.
  std::vector<const obj_soulstar_skill*> mEquipSoulStarSkills;
  std::string mGuildName;
  int mGuildPos = 0;  ///< 1 to 4; 0 without a guild
  /// In a synchronised scene: it is on the main role's side.
  bool mIsTeammate = false;

 protected:
  static int bodyResID(const RoleTpltCfg& tplt, int bodyItemID);
  /// What every character needs once it is constructed.
  void takeIdentity(int serverInstID, const RoleTpltCfg& tplt);
  /// The death that all characters share: it is thrown back, and stops acting.
  void fall(LivingObject* killer);
  void killFollowers(LivingObject* killer);

 private:
  struct FootMark {
    ObjOrientation orient;
    engine::Point position;
  };

  void adoptFollower(LivingObject& follower);

  void showMountFootMark();
  void collectFootMark();
  void showFirstFootMark();
  void createMountFootMarkEffect();

  void continueCombo();
  void finishDying();
  void reportDeathToCopy();
  bool allOpponentsAreDead() const;
  void triggerColdingScheduleCallBack() { mTriggerSkillIsCooling = false; }

  bool mayWalk() const;
  void wander();
  void fight(const Scene& scene);
  /// Of its side whose minds are their own and stand about `target`: how many came into the scene before it, how many
  /// they are, itself among them, and the first of them.
  struct AboutTheFoe {
    const Role* first = nullptr;
    int rank = 0;
    int count = 1;
  };
  AboutTheFoe sideAbout(const LivingObject& target) const;
  /// Where it strikes `target` from when others of its side fight about him too, the first of them coming from `from`,
  /// where the approach brings him; none where the approach holds alone.
  std::optional<engine::Point> ownSpotAbout(const LivingObject& target, engine::Point from) const;
  /// In reach of `target`, far off its own spot there: steps back to it. Whether it steps.
  bool backToOwnSpot(const LivingObject& target);
  bool castEquipSkill(const RoleEquipSkill& equipped, const LivingObject* target);

  SkillColdingCellMgr mSkillCells{*this};
  std::set<SortType> mStaleRanks;
  std::set<SortType> mStaleCsRanks;

  engine::Handle<PetMonster> mPet;
  engine::Handle<Monster> mRetinue;
  engine::Handle<LivingObject> mCutePet;
  engine::Weak<GameObject> mDeadEffect;
  engine::Weak<engine::Node> mVipLevelBadge;

  int mFootMarkID = 0;
  float mFootMarkDelay = 0;
  float mFootMarkInterval = 0;
  std::deque<FootMark> mFootMarks;
};
