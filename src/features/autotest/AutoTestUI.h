#pragma once

#include <string>
#include <vector>

#include "common/ItemGroup.h"
#include "engine/widgets/EditBox.h"
#include "features/teamup/TeamUp.h"
#include "protocol/records/Pvp.h"
#include "uilogic/UILayer.h"

class PetMonster;
struct GuildSkillDef;
namespace engine {
class MenuItem;
}

/// The copy that the test tool entered last, for its log, its tips and its report.
struct EnteredCopy {
  int cityId = 0;
  std::string cityName;
  int copyId = 0;
  std::string copyName;
  int lastCopyId = 0;
};

/// The developer test tool: the server switches it on for a tester's account, and its screen, opened from the town
/// HUD, walks the copies of one kind one after another and keeps a report of what each fight brought. The class-wide
/// values are the tool's state, which the game's answers and result screens read; a plain instance that is never
/// shown holds the server's switch.
class AutoTestUI : public UILayer, public engine::EditBoxDelegate {
 public:
  AutoTestUI();
  void onEnter() override;
  void editBoxTextChanged(engine::EditBox* box, const std::string& text) override;

  // The switch
  static bool getIsOpenAutoTestTool();
  void setOpenAutoTest(int type) { mOpenAutoTest = type; }
  int getOpenAutoTest() const { return mOpenAutoTest; }
  /// The client never asks for the tool.
  static void reqAutoTesttool() {}
  /// At a role selection: the first only records the role; every later one ends the run and empties the report.
  static void clearData();

  // The copy walk
  static void goNextCopy();
  static std::string getCopyOperateTyeName(int kind);
  /// The scenes of `scenes` that the main character may enter, in order.
  static std::vector<int> getOpenScene(const std::vector<int>& scenes);

  /// Gathers the friends and guild members who may join a friend copy (`dungeon` false) or a friend dungeon.
  static void gatherCompanions(bool dungeon);

  // The activity runs
  static void onHandlePetElite(int copyId, const std::vector<int>& petIds);
  static void onHandleGetFamousHallId(int wave, int errorCode);
  static void onHandleFamousHall(int wave, int copyId);
  static void ackDefendStatue(int times);
  /// On the shared activity result screen during a statue or hall-of-fame run: true when the run leaves it.
  static bool onActivityResult(bool won);

  // The growth runs
  static void composeItem();
  /// The bag changed: a compose run goes on.
  static void dealWithComposeAckMsg();
  static void mosaicItem();
  /// The equipment changed: an inlay run goes on.
  static void dealWithAckMsg();
  void setStrongEnable();
  void setMergeEnable();
  void strongItem();
  void itemMerge();
  /// The bag's first 120 cells, page by page of five columns, as the runs walk them.
  static std::vector<int> bagWalkOrder();
  /// The gems of the bag, one a cell, highest rank first.
  static std::vector<int> gemsByRank();

  // The skill and star runs
  static constexpr int kActiveSkills = 0;
  static constexpr int kPassiveSkills = 1;
  static void autoGetSkillStype(int kind);
  static bool checkSkillType(int skillId);
  static void autoGuildSkill();
  static bool checkGuildSkillType(int familyId, const GuildSkillDef* row);
  void onHandleCsonstellation();
  static void upNextPetSkill();
  /// The pet's learned skills, then its locked slots as families.
  static std::vector<int> petSkillList(const PetMonster& pet);
  int mAutoSkillType = kActiveSkills;

  // The report
  static void addAward(const std::vector<ItemGroup>& items, int exp, int gold, int batPoint, int consVal, int petExp);
  /// The entry of a fight against a player, the first of mPvpRoles.
  static void addAward(const std::string& text);
  /// Whether a fight's award goes to the report: the tool is open and in use.
  static bool isRecording() { return getIsOpenAutoTestTool() && isAutoTest; }

  // Conversions
  static std::string getStringFromInt(int value) { return std::to_string(value); }
  static int getIntFromString(const std::string& text);
  static std::string trim(const std::string& text);
  static bool isNum(const std::string& text);
  static std::string getItemNameByTag(int itemId);

  static inline bool isAutoTestGMBack = false;
  static inline AutoTestUI* mAutoTestInstance = nullptr;

  static inline bool isAutoTest = false;
  static inline bool mIsCopyCycle = false;
  static inline int mCopyOperateType = -1;
  static inline int operatType = 0;
  static inline bool mIsOneKeyPass = false;
  static inline int mSelectedCopyId = 0;
  static inline int mLastRoleId = 0;
  static inline std::string mInputCopyid = "-1";
  static inline std::string mInputCopyCycleNum = "-1";
  static inline std::vector<std::string> awardLogs;
  static inline std::vector<int> mStCopyTargetScenes;
  static inline std::vector<int> mCurrCopyTargetScenes;
  static inline std::vector<int> mELiteCopyTargetScenes;
  static inline std::vector<int> mEnDrawingCopyTargetScenes;
  static inline std::vector<int> mTeamCopyTargetScenes;
  static inline std::vector<int> mEChangeMysticalCopyTargetScenes;
  static inline std::vector<int> mDailyUndergroundCityTargetScenes;
  static inline std::vector<int> mTeamUndergroundCityTargetScenes;
  static inline std::vector<obj_pvp_role> mPvpRoles;
  static inline std::vector<int> mMysticalCopyIndex;
  static inline std::vector<teamInfor> mFriendListInfo;
  static inline std::vector<teamInfor> mGuildFriendListInfo;
  static inline std::vector<teamInfor> mCanFightFriendsListInfo;
  static inline int mFriendLastTime = -1;

  // The activity runs' marks
  static constexpr int kStatueRun = 13;
  static constexpr int kFamousRun = 16;
  static constexpr int kPetEliteMark = 19;
  static inline int mDefendStatue = 0;
  static inline int mDefendStatueId = 1;
  static inline int mFamousDunge = 0;
  static inline int mFamousHallId = -1;
  static inline int mAutoPetEliteTag = 0;
  static inline int mcopyId = 0;
  static inline int mSelectedPetSkillIndex = -1;
  static inline bool hasNeedComposeItem = false;

  static inline EnteredCopy mEntered;

 private:
  static void walkKind(int kind);
  /// Sends the entry of the current kind into `position`; false when nothing went.
  static bool enterCopy(int& position);
  static bool enterDailyDungeon(int& position);
  static bool enterFriendDungeon(int& position);
  static void fightFirstOpponent();

  static std::vector<ItemGroup> walkedBag();

  void onMenuItemStrongCliecked(engine::MenuItem* sender);
  void onMenuItemMergeClicked(engine::MenuItem* sender);
  void onMenuItemComposeClicked(engine::MenuItem* sender);
  void onMenuItemBesetClicked(engine::MenuItem* sender);
  void onMenuItemActiveSkillClicked();
  void onMenuItemPassiveSkillClicked();
  void onMenuItemPetSkillClicked();
  void onMenuItemImproveTestClicked();

  void onMenuItemPetEliteClicked();
  void onMenuItemFamousHallClicked();
  void onMenuItemDefendStatueClicked();

  void onMenuItemCloseClicked();
  void onMenuItemTestReadyClicked();
  void onMenuItemAntoFightingClicked();
  void onMenuItemAwardAccountClicked();
  void onMenuItemCopyCycleClicked();
  void onMenuItemCopyCycleConfirmClicked();
  void onMenuItemCopyCycleCancelmClicked();
  void removeCycleBoxes();

  int mOpenAutoTest = 0;
  int mAutoIndex = 0;
  int mAutomStagelvl = 0;
  int mAutoSetp = 0;
  int mStrongBatches = 0;
  int mMergeBatches = 0;
  engine::EditBox* mCopyIdEditBox = nullptr;
  engine::EditBox* mCycleNumEditBox = nullptr;
};
