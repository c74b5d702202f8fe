#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/ItemGroup.h"
#include "config/Property.h"
#include "features/retinue/RetinueBiology.h"

class BackBag;
class PetMonster;
struct RetinueSummonDef;
struct ack_compose_retinue;
struct ack_do_spiritspeak;
struct ack_equip_retinue_skill;
struct ack_get_retinue_bag;
struct ack_get_retinue_equiped_skills;
struct ack_get_retinue_skills;
struct ack_get_retinues_info;
struct ack_get_spiritspeak_info;
struct ack_retinue_summon;
struct ack_study_retinue_skill;
struct ack_use_retinue;
struct notify_retinue_bag;
struct notify_retinue_info;
struct notify_retinue_summon_info;
struct obj_spiritspeak_info;

/// A pet of the main character beside the step of the spirit speak that holds it (0 for none).
struct RetinuePetInfor {
  int step = 0;
  PetMonster* pet = nullptr;
};

/// An owned retinue that fits a place of the spirit speak; `placed` when it is the one there now.
struct RetinueBiologyInfor {
  int placed = 0;
  RetinueBiology* retinue = nullptr;
};

/// The player's retinues. It holds the owned retinues, the summon state, the retinue
/// material bag, the spirit speak of each step and the retinue skills, applies the server's answers and refreshes the
/// retinue screen while it is open. It changes its state when the server agrees. Main thread only.
class RetinueMgr {
 public:
  /// The retinues of the game under way; null while there is none.
  static inline RetinueMgr* mCurrent = nullptr;

  RetinueMgr();
  ~RetinueMgr();
  RetinueMgr(const RetinueMgr&) = delete;
  RetinueMgr& operator=(const RetinueMgr&) = delete;

  // Requests

  void reqRetinueBiologyList();
  /// Refused with a tip, and nothing sent, below the row's level, or for a paid summon without the paid currency or
  /// without paid summons left. An unknown row sends nothing.
  void reqRetinueSummon(int summonId, bool paid);
  void reqRetinueCoolCoolDown(int summonId);
  void reqUseRetinue(int retinueId, bool fight);
  /// These two send nothing while their answer is awaited.
  void reqRetinueLevelup(int retinueId, int itemId);
  void reqRetinueStarup(int retinueId);
  void reqComposeRetinue(int modelId);
  void reqGetRetinueBag();
  /// The screen's own two requests; each sends nothing while its answer is awaited.
  void reqConvertMaterials(const std::vector<int>& gridIndexes);
  void reqSortRetinueBag();

  // Answers

  void ackRetinueBiologyList(const ack_get_retinues_info& answer);
  void ackRetinueSummon(const ack_retinue_summon& answer);
  void ackRetinueCoolDown(int result);
  void ackUseRetinue(const ack_use_retinue& answer);
  void ackRetinueLevelup(int result);
  void ackRetinueStarup(int result);
  void ackComposeRetinue(const ack_compose_retinue& answer);
  void ackGetRetinueBag(const ack_get_retinue_bag& answer);
  void notifyRetinueBag(const notify_retinue_bag& notice);
  void ackTransformMaterial(int result);
  void ackSortRetinueBag();
  void notifyFreshRetinueBiologyInfor(const notify_retinue_info& notice);
  void notifySummonInfo(const notify_retinue_summon_info& notice);

  // The roster

  const std::vector<std::unique_ptr<RetinueBiology>>& getRetinues() const { return mRetinues; }
  RetinueBiology* getRetinueBiologyByID(int id) const;
  void addRRetinueBiology(std::unique_ptr<RetinueBiology> retinue);
  void deleteRetinueBiologyByID(int id);
  /// Makes that retinue the fighting one, with its creature beside the main character, or none fight.
  void setRetinueBiologyIsFighting(int id, bool fight);
  RetinueBiology* getFightingRetinue() const;
  /// Gives the creature the properties and the equipped skills of its owned retinue, as a scene entry does.
  void reloadSceneRetinue(RetinueObjInScene& creature) const;
  /// The highest step among the owned retinues' models; 1 when none is higher.
  int getCurrentRetinueMaxOpenStep() const;
  /// Whether every model of the step has an owned retinue at its highest level; a step without models counts.
  bool isCurrentRetinueMaxLvl(int step) const;
  std::vector<RetinueTrainInfo> getRetinueTrainInfoByStep(int step) const;
  std::vector<RetinueBiology*> getAllRetinueBiologysByStepAndPos(int step, int pos) const;
  bool hasRetinueBiologyByStepAndPos(int step, int pos) const;

  // The feed list, which each append to the list given

  void getOwnRetinueBiologyList(std::vector<RetinueTrainInfo>& list) const;
  /// Recomputes the feed red dot.
  void getNotOwnRetinueBiologyList(std::vector<RetinueTrainInfo>& list);
  void getShowRetinueTrainList(std::vector<RetinueTrainInfo>& list);
  void checkHasCanFeed();
  /// Before `b`: a ready entry, then the lower step, then the stronger model.
  static bool cmpRetinueBiologyList(const RetinueTrainInfo& a, const RetinueTrainInfo& b);
  /// The family of a skill: its id without its level.
  static int skillFamily(int skillId);

  // Materials

  bool materialIsMeetByRetinueModel(int modelId) const;
  bool materialIsMeetByRetinueModel(int modelId, std::vector<RetinueTrainInfo::OwnMaterialInfo>& list) const;
  bool materialIsMeetByStepAndPos(int step, int pos) const;
  std::vector<ItemCell> getCanUpLevelMaterialByRetinueModId(int modelId) const;
  std::vector<ItemCell> getCanUpStarMaterialByRetinueModId(int modelId) const;
  std::map<int, int> getCanUpLevelByRetinueModId(int modelId) const;
  std::map<int, int> getCanUpStarByRetinueModId(int modelId) const;
  BackBag& bag() const { return *mBag; }

  // Summoning

  int getCollectRetinueCount() const;
  /// True when the free summon is ready.
  bool isCoolDown() const { return mRetinueCoolDownTime <= 0; }
  /// The row that the collection opens on; null without rows. `index` receives its place, from 0.
  const RetinueSummonDef* getRecentlySummonDefByLvl(int roleLevel, int* index) const;
  /// How many summon pages are open.
  int getOpenSummonPageCount() const;
  /// Counts the cool-down down by a second, as the game's timer does.
  void tickCoolDown();

  ZORQ_PROPERTY(int, RetinueCoolDownTime)
  ZORQ_PROPERTY(bool, ShowPsychicRedNode)
  ZORQ_PROPERTY(bool, ShowFeedRedNode)
  ZORQ_PROPERTY(bool, ShowSkillRedNode)
  ZORQ_PROPERTY(int, CurrentStep)

  int mRemoveTimesLeft = 0;
  int mPaidSummonsLeft = 0;
  int mPaidSummonCost = 0;
  int mRemoveCost = 0;

  // Spirit speak (RetinueMgrSpirit.cpp)

  void reqGetSpiritspeakInfo();
  /// -1 stands for no position and for no retinue.
  void reqDoSpiritSpeak(int petId, int spiritSpeakId, int pos, int retinueId);
  void ackGetSpiritspeakInfo(const ack_get_spiritspeak_info& answer);
  void ackDoSpiritSpeak(const ack_do_spiritspeak& answer);
  void addRetinueMosterData(const RetinueMosterInfo& info) { mSpiritSpeak.push_back(info); }
  const std::vector<RetinueMosterInfo>& getSpiritSpeak() const { return mSpiritSpeak; }
  /// The first entry of the step, or null.
  const RetinueMosterInfo* getRetinueMosterInfoByStep(int step) const;
  /// 0 when there is no entry or no such position.
  int getRetinueIDByStepAndPos(int step, int pos) const;
  std::vector<int> getAllPetByRetinueMoster() const;
  void getAllPetMonsterSortByRetinueProp(std::vector<RetinuePetInfor>& list) const;
  void getAllRetinueBiologySortByRetinueProp(std::vector<RetinueBiologyInfor>& list, int step, int pos) const;
  void checkHasNewPsychic();

  // Skills (RetinueMgrSkills.cpp)

  void reqOwnSkills();
  void reqEquipedSkills();
  void reqLearnSkill(int skillId, int level);
  void reqEquipSkill(int skillId, int pos);
  void ackOwnSkills(const ack_get_retinue_skills& answer);
  void ackEquipedSkills(const ack_get_retinue_equiped_skills& answer);
  void ackLearnSkill(const ack_study_retinue_skill& answer);
  void ackEquipSkill(const ack_equip_retinue_skill& answer);
  const std::vector<RetinueEquipSkill>& gethasEquipedSkills() const { return mEquipped; }
  const std::vector<int>& getLearnedSkills() const { return mLearned; }
  bool skillIsExit(int familyId) const;
  std::vector<int> getSkillUIShowList() const;
  void checkHasCanSkill();

  static constexpr int kEquipSlots = 3;
  static constexpr int kBagGrids = 200;

  /// Redraws the red dots of the retinue screen and of the town HUD.
  void refreshMarks() const;

 private:
  RetinueMosterInfo entryOf(const obj_spiritspeak_info& record) const;

  std::vector<RetinueMosterInfo> mSpiritSpeak;
  std::vector<std::unique_ptr<RetinueBiology>> mRetinues;
  std::vector<int> mLearned;
  std::vector<RetinueEquipSkill> mEquipped;
  std::unique_ptr<BackBag> mBag;
};
