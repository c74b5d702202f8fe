#pragma once

#include <map>
#include <memory>
#include <set>
#include <vector>

#include "core/role/Role.h"

class BackBag;
class MaterialBoxForFashion;
class PlayerEquip;
struct SkillCfgDef;
struct SkillIncrBattle;

/// What stands between a skill and its next level.
enum class SkillLearnState : int {
  CannotLearn = 0,  ///< not learned, and short of level, gold or battle points
  CanLearn = 1,
  CanUpgrade = 2,
  CannotUpgrade = 3,
  AtMaximum = 4,
};

/// The player's own character, World::mMainRole, with all that only it has: bag, quests, skills, pets and titles. It
/// lasts from the choice of a character to the return to the login. Main thread only.
class MainRole : public Role {
 public:
  using PetList = std::vector<engine::Handle<PetMonster>>;

  /// Null without a template.
  static MainRole* create(int serverInstID, const RoleTpltCfg* tplt, int bodyItemID, int awakeLightResID);
  /// Asks the server for the saved record.
  MainRole(ObjType type, int resID, int awakeLightResID = 0);
  ~MainRole() override;

  void update(float seconds) override;

  /// Also shows on the bag screen.
  void changeCloth(BodyPart part, int id);
  using Role::changeCloth;

  /// Whether the award of that VIP level can be claimed.
  bool checkVipLvlAward(int level) const;
  bool IsEliteCopyFinish(int copyID) const { return mFinishedEliteCopies.contains(copyID); }
  /// The kills in the current copy.
  int getMonsterDeadNum() const { return mMonsterDeadNum; }
  void addMonsterDeadNum() { ++mMonsterDeadNum; }
  void clearMonsterDeadNum() { mMonsterDeadNum = 0; }

  void onLevelUp();
  void playLevelUpEffect();
  /// The most energy that it can hold: its level's, and what guild and title add.
  void calcPlayerFat();
  void calcGuildMaxFat();
  void calFatAddFromTitle(int factor);
  /// Floats up a line for each property that rose since these values, the battle force included. The figures that a
  /// level raised are the town's, as they tell how the hero grew: they wait for it to show, though they were asked
  /// over a screen, such as a sweep's result whose experience raised the level.
  void showPropertyChange(const BaseProp& oldBase, const BattleProp& oldBattle, int oldBattleForce,
                          bool raisedByALevel = false) const;

  // Properties (MainRoleBonuses.cpp)

  /// Marks the moments at which the totals change. The server works them out, and sends them.
  void calcPlayerProp(SceneType) {}
  /// Each adds one source's bonus.
  void calcGuildSkills(BattleProp& battle, BaseProp& base) const;
  void equipPassiveSkill(BattleProp& battle, BaseProp& base) const;
  void calPropAddFromTitle(BattleProp& battle, BaseProp& base) const;
  /// The bonuses of the guild's god for the guild's level and the character's rank in it.
  void calcGuildGad(BattleProp& battle, BaseProp& base) const;
  void addPropertyByCheersPetList(BattleProp& battle, BaseProp& base) const;
  void calGuildSkillPropertyAdditionForPet(SkillIncrBattle& bonus) const;

  // Fighting and dying (MainRoleFighting.cpp)

  void emitSkill(int skillId) override;
  void damage(int amount, LivingObject* attacker, bool raiseEvents) override;
  void notifyCreateSilenceEffect(float seconds) override;
  void notifyRefreshSilenceTime(float seconds) override;
  void notifyEndSilenceTime() override;
  void notifyCreateControlEffect(float seconds) override;
  void notifyEndControlTime() override;

  int getMaxAnger() const;
  /// Does nothing until an anger skill is learned.
  void addAnger(int amount);
  void emitAngerSkill(int skillId);

  void death(LivingObject* killer) override;
  /// Has showDeathDialog() follow in a second.
  void scheduleDeathDialog();
  /// Ends the copy as a defeat, or revives, as the kind of scene demands.
  void showDeathDialog(float = 0);
  void shotDownShowDeathDialog();
  void reBornInFighting(float = 0);
  /// Revives the fallen character where it stands after `seconds`, while the battle HUD is up.
  void reviveInPlaceAfter(int seconds);
  /// Starts again what its death has halted: auto battle, and its followers.
  void rallyAfterRevival();

  // Skills (MainRoleSkills.cpp). An id is family * 1000 + level; level 0 is known but not learned.

  /// Swaps in the skills that its awakening has replaced.
  void resetSkillList();
  void setSkillLvlByServer(int skillId);
  SkillLearnState getSkillLearnState(int skillId) const;
  bool checkCanLearn4InitiativeSkills(const SkillCfgDef* level) const;
  bool checkHasActiveSKillsCanLearn() const;
  std::vector<int>::const_iterator FindSkillInEquip(int skillId) const;
  void getStudySkillList(std::vector<int>& skills) const { skills = mSkillList; }

  /// These two go by the family.
  void setNewEquipSkill(int skillId);
  bool isEquipSkillById(int skillId) const;
  /// Whether the zodiac copy that the hero is in lends it a skill of that family, which it then casts by the copy's
  /// own button.
  bool isWornByZodiacCopy(int skillId) const;
  void equipSkill(int skillId, int slot);
  void equipSkillFinish(int skillId, int slot, bool success);
  void loadEquip(int bagIndex);
  void unloadEquip(int equipIndex);

  /// Lists the basic skills that can be learned now, and tells whether there are any.
  bool checkHasAutoLearnSkillCanLearn();
  std::vector<int> getAutoLearnSkillsIdVec() const { return mAutoLearnSkills; }
  /// Asks for the first of them, unless an earlier request is still unanswered.
  void autoLearn4InitiativeSkills();

  /// The newly learned skills that the guide points at.
  void setSkillGuideVec(int skillId);
  void removeSkillGuideVec(int skillId);
  std::vector<int> getSkillGuideVec() const { return mSkillGuides; }

  void initGuildSkillList(std::vector<int> skillIds) { mGuildSkillList = std::move(skillIds); }
  void changeGuildSkillList(int skillId);

  // Pets (MainRolePets.cpp), by their server instance id. An id or index that no pet has gives null or -1, and
  // changes nothing.

  PetMonster* getPet() const override { return getActivedPet(); }
  PetMonster* getActivedPet() const { return getPetByIndex(getActivedPetIndex()); }
  int getActivedPetIndex() const;
  const PetList& getPetList() const { return mPets; }
  PetMonster* getPetByIndex(int index) const;
  PetMonster* getPetByID(int id) const { return getPetByIndex(getPetIndexByID(id)); }
  int getPetIndexByID(int id) const;

  void addPet(PetMonster* pet);
  /// Appends them.
  void setPetList(const std::vector<PetMonster*>& pets);
  /// Puts it in the place of the pet with its id, and gives that place.
  int refreshPet(PetMonster* pet);
  void activePet(int id);
  void unActivePet(int id);
  void absortPet(int keeperID, int foodID);
  void deletePetByID(int id) { deletePetByIndex(getPetIndexByID(id)); }
  void deletePetByIndex(int index);
  void clearPetList() { mPets.clear(); }
  void deleteAllPets() { mPets.clear(); }

  /// The pet on each assist position; 0 for none.
  void initCheersPetList(const std::vector<int>& petIDs);
  void changCheersPetList(int index, int petID);
  int getCheerPetByIndex(int index) const;
  std::vector<int> getCheersPetList() const { return mCheersPets; }
  std::vector<int> getPetAssistList() const { return mCheersPets; }

  // Titles (MainRoleTitles.cpp), kept by the type that the title table gives them.

  void useTitle(int titleID) { setUseTitle(titleID); }
  void addTitlesByType(int type, std::vector<obj_honorInfo> titles) { mTitles[type] = std::move(titles); }
  int getTitleCountGet(int type) const;
  /// Leaves `titles` alone when none of the type have been received.
  void getTitlesByType(int type, std::vector<obj_honorInfo>& titles) const;
  obj_honorInfo* getObjHonorInfoByTitleId(int titleID);
  /// `remaining` is in seconds. Does nothing before the titles of its type have been received.
  void addTitleByID(int titleID, int timed, int remaining);
  /// Marks it as seen.
  void setTitleNew(int titleID);
  bool isNewTitle(int titleID);
  /// Fetches all titles again when one has just run out.
  void checkTitleIsExpire();

  // What it owns. The containers are never null.

  const std::unique_ptr<BackBag> mBackBag;
  const std::unique_ptr<MaterialBoxForFashion> mMaterialBox;
  const std::unique_ptr<PlayerEquip> mPlayerEquip;
  class RoleQuestMgr* mRoleQuestMgr = nullptr;
  class ConstellationMgr* mConstellationMgr = nullptr;
  class FriendsMgr* mFriendsMgr = nullptr;
  class TeamCopyMgr* mTeamCopyMgr = nullptr;
  class TeamDungeonMgr* mTeamDungeonMgr = nullptr;
  class PetDungeonMgr* mPetDungeonMgr = nullptr;
  class DungeonMgr* mDungeonMgr = nullptr;

  std::vector<int> mSkillList;  ///< one id for each skill of its job
  std::vector<int> mGuildSkillList;
  bool mHasAngerSkill = false;
  bool mHasSkillTable = false;  ///< the server has sent the levels
  bool mMayStudySkill = true;   ///< no automatic request is waiting for its answer

  int mGuildID = 0;
  int mGuildContribution = 0;
  int mBagValue = 0;  ///< a figure of the saved record that the bag screen shows
  std::set<int> mFinishedEliteCopies;
  /// These two open assist positions.
  int mPetAssistAllianceNum = 0;
  int mPetAssistCastNum = 0;

 private:
  void createManagers();
  bool isWatchingPartner() const;
  void reportDefeat(SceneType type);

  PetList mPets;
  std::vector<int> mCheersPets;
  std::map<int, std::vector<obj_honorInfo>> mTitles;
  std::vector<int> mAutoLearnSkills;
  std::vector<int> mSkillGuides;
  int mMonsterDeadNum = 0;
};
