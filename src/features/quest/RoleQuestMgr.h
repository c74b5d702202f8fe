#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/Poster.h"
#include "features/quest/QuestMgr.h"

/// What the next step of a quest is, as guidance sees it.
enum eClientQuestState : int {
  kQuestNothing = 0,
  kQuestAcceptable = 1,
  kQuestSubmittable = 3,
  kQuestDialog = 4,
  kQuestFinishCopy = 5,
  kQuestDailyDone = 6,
  kQuestUpEquip = 7,
  kQuestStudySkill = 8,
  kQuestNextLevel = 9,
  kQuestArena = 10,
  kQuestCopyStar = 11,
  kQuestCopyCombo = 12,
  kQuestEliteCopy = 13,
  kQuestConstellation = 14,
  kQuestPassiveSkill = 15,
  kQuestFriendCopy = 16,
  kQuestPetCamp = 17,
  kQuestPetAdventure = 18,
  kQuestFamousHall = 19,
  kQuestFashionMaterial = 20,
  kQuestPetEvolution = 21,
  kQuestInspire = 22,
  kQuestRetinue = 23,
  kQuestBaptize = 24,
  kQuestPetStage = 25,
  kQuestPetStar = 26,
  kQuestFashion = 27,
  kQuestDungeon = 28,
  kQuestAddFriends = 29,
};

/// Told when a daily quest was taken, given up or handed in, or the server counted them again: the daily quests' page
/// shows them anew.
struct DailyQuestsChanged {};

/// The main character's quest book: `World::mMainRole->mRoleQuestMgr`. It is filled from the server's quest list,
/// changes when the server agrees to an accept, a give-up or a hand-in, and counts the progress that the rest of the
/// game reports. It tells its listeners (the quest log) of every change with the numbers of QuestNotice, the quest id
/// and the point (0, 0), and redraws the HUD's quest hints and the NPCs' signs. Main thread only.
class RoleQuestMgr : public Poster {
 public:
  enum QuestNotice : int {
    kAddDoing = 20,
    kAddAcceptable = 21,
    kDeleteDoing = 22,
    kDeleteAcceptable = 23,
    kRefreshOne = 24,
    kClearAcceptable = 25,
    kRefreshAll = 26,
    kClearDoing = 27,
  };
  /// When a copy shows a quest's story dialog.
  enum CopyDialogPhase : int { kOnEntry = 0, kOnVictory = 1 };
  /// The NPC signs.
  enum NpcSign : int { kNoSign = 0, kSignNewQuest = 1, kSignHandIn = 2, kSignDoing = 3 };

  // Requests. Each returns 0, and sends nothing, while one of its kind is unanswered; else 1.

  int reqAcceptQuest(int questId);
  int reqGiveUpQuest(int questId);
  int reqSubmitQuest(int questId);

  // Answers and notices

  /// Ids that the quest table lacks are ignored. A counter list shorter than the conditions is filled up with 0.
  void addADoingQuest(int questId, const std::vector<int>& progress);
  void addADoingQuest(int questId);
  void addAFinishedQuest(int questId);
  void getAcceptableQuestIDs();
  void updataAcceptableQuestIDs();
  void ackAccpetQuest(int questId);
  void ackGiveUpQuest(int questId);
  void ackSubmitQuest(int questId);
  void notifyQuests(const std::vector<int>& questIds);
  void notifyADoingQuest(int questId);
  /// The server's quest list after the login.
  void ackGetQuests(int dailyCount, const QuestProgress& progress, const std::vector<int>& finished);
  /// The role's level has changed.
  void onLevelUp();
  /// Shows the main-line quest of the next two levels while the book is empty. True while one is shown.
  bool checkShowNextLvQuest();
  int getNextLvQuest(int level) const;
  bool isNextLvQuest(int questId) const;

  // Queries

  /// Null unless the quest is under way.
  const std::vector<int>* getQuestProgress(int questId) const;
  bool isCanSubmit(int questId) const;
  bool checkQuestInDoingList(int questId) const;
  bool checkQuestInFinishedList(int questId) const;
  bool checkQuestInAcceptableList(int questId) const;
  bool isQuestsListEmpty() const;
  int getAcceptQuestSize() const { return static_cast<int>(mAcceptableQuests.size()); }
  /// False unless the quest is under way. A "dialog", "copycombo" or "copystar" condition reads 0/1 or 1/1.
  bool getDoingQuestProgress(int questId, int& current, int& required) const;
  /// Also remembers the daily quest in mDailyQuestId.
  void getDailyQuestData(int& count, int& questId);
  int getAQuestMinLv(int questId) const;
  int checkQuestOpenStep(int questId, bool atAccept) const;
  /// The job's own rewards of jobs 0 to 3; empty for another job or an unknown quest.
  std::vector<std::string> getItemForJob(int questId, int job) const;
  /// All that the quest gives the main character: its rewards and then its job's own, as reward commands. The dialog
  /// and the quest log show these, so that both tell the same.
  std::vector<std::string> rewardsOfMainRole(int questId) const;
  /// The item of the first of them, or 0.
  int getItemIDforJob(int questId, int job) const;
  /// "id_type_name".
  std::string getAQuestFullName(int questId) const;
  /// The quest's accept step; sets mIsSweepTip for a sweep quest.
  int IsDoingSweepQuest(int questId);

  // The observer messages

  void uiAddaDoingQuest(int questId) { send(kAddDoing, questId, {}); }
  void uiAddaAcceptableQuest(int questId);
  void uiAddaNextLevelQuest(int questId) { uiAddaAcceptableQuest(questId); }
  void uiDeleteaDoingQuest(int questId) { send(kDeleteDoing, questId, {}); }
  void uiDeleteaAcceptableQuest(int questId);
  void uiRefreshAQuest(int questId) { send(kRefreshOne, questId, {}); }
  void uiClearAcceptableQuest();
  void uiClearNextLevelQuest() { uiClearAcceptableQuest(); }
  void uiRefreshAllQuest() { send(kRefreshAll, 0, {}); }
  void uiClearDoingQuest() { send(kClearDoing, 0, {}); }
  void uiAddDoingList();
  /// Whether the quest button's red dot is lit: since a quest was added to the acceptable tab, and until the tab was
  /// cleared or its last quest removed.
  bool hasAcceptableMark() const { return mHasAcceptableMark; }
  void uiAddAcceptableList();

  // Progress that the game reports: a check whether a quest waits for the event, then, when one does, the finish.
  // A check may accept a quest that waits for it on the spot, and make it the guided one.

  bool checkIsFinishQuest(std::string_view word, int id, bool anyId);
  void finishQuest(const QuestCondition& condition);

  bool checkAddFriendsQuest(int id);
  void finshAddFriendsQuest(int id);
  bool checkEnterDungeonCopyQuest(int id);
  void finshEnterDungeonCopyQuest(int id);
  bool checkFinishFashionCollectQuest(int id);
  void finishFashionCollectQuest(int id);
  bool checkFinishPetUpStageQuest(int id);
  void finishPetUpStageQuest(int id);
  bool checkFinishPetUpStarQuest(int id);
  void finishPetUpStarQuest(int id);
  bool checkFinishInspireQuest(int id);
  void finishInspireQuest(int id);
  bool checkFinishBaptizeQuest(int id);
  void finishBaptizeQuest(int id);
  bool checkFinishCollectRetinueQuest(int id);
  void finishCollectRetinueQuest(int id);
  bool checkFinishCopyQuest(int copyId);
  void finishCopyQuest(int copyId, int count = 1);
  bool checkFinishSweepQuest(int copyId);
  void finishCopySweepQuest(int copyId);
  bool checkCopyStarQuest(int copyId);
  void finishCopyStarQuest(int copyId, int stars);
  bool checkCopyComboQuest(int copyId);
  void finishCopyComboQuest(int copyId, int combo);
  bool checkFinishEliteCopyQuest(int copyId);
  void finishEliteCopyQuest(int copyId, int count = 1);
  bool checkArenaBattleQuest(int id);
  void finishArenaQuest(int id);
  bool checkStudypassiveskillQuest(int skillId);
  void finishStudypassiveskillQuest(int skillId);
  bool checkConstellUpQuest(int constellationId);
  void finishConstelupgQuest(int constellationId);
  bool checkStudySkillQuest(int skillId);
  void finishStudySkillQuest(int skillId);
  bool checkUpEquipQuest(int itemId);
  void finishUpEquipQuest(int itemId, int level);
  bool checkPetevolutionQuest();
  void finishPetevolutionQuest(int count);
  bool checkFashionCollectMaterialQuest();
  void finishFashionCollectMaterialQuest(int count);
  bool checkFinishFamousHall(int wave);
  void finishFamousHallQuest(int wave, int count = 1);
  bool checkFinishPetAdventure(int copyId);
  void finishPetAdventureQuest(int copyId, int count = 1);
  bool checkEnterPetCampQuest(int sceneId);
  void enterPetCampQuest(int sceneId, int count = 1);
  bool checkEnterFriendCopyQuest(int sceneId);
  void enterFriendCopyQuest(int sceneId, int count = 1);

  // Guidance (RoleQuestGuidance.cpp)

  int isQuestWorking(int questId) const;
  /// Chooses the guided quest, stores it in mPathQuestId and returns it; 0 for none.
  int findPathQuest();
  /// True while the guided quest is not of the main line and a main-line quest waits to be handed in: the guidance
  /// that another quest's go button started (a daily quest's) then gives way, so that the hand-in stays in sight.
  bool hidesAMainLineHandIn() const;
  /// The path-finding button, the quest log's and the daily task's go buttons, the end of a quest dialog.
  void findPathStart(int questId);
  /// Walks towards the quest's NPC or copy; the game goes on with it on each arrival in a town.
  void questFindPath(int questId);
  int questFindNpc(int questId, int state) const;
  /// The target of the current condition of a quest under way; -1 for any, 0 for none.
  int getquestTarget(int questId) const;
  int questFindCopy(int questId) const;
  int findNearestCopyID() const;
  void findNpc(int sceneId, int npcId);
  void findTown(int sceneId, int targetSceneId);
  void findCopy(int sceneId, int copyId);

  int checkNpcQuestSign(int npcId) const;
  void checkAllNpcSign() const;
  /// For the quest dialog, main-line quests first.
  std::vector<int> getNpcAcceptableQuests(int npcId) const;
  std::vector<int> getNpcDialogQuests(int npcId) const;
  std::vector<int> getNpcDoingQuests(int npcId) const;
  std::vector<int> getNpcSubmitQusets(int npcId) const;
  bool isDialogToThisNpc(int questId, int npcId) const;
  bool isSubmitQuestToNpc(int questId, int npcId) const;
  /// A talk with the NPC has ended: its "dialog" conditions of the quest are met.
  void finishDialogQuset(int questId, int npcId);
  /// The story dialog of a quest under way for this copy: `phase` 0 on entering it, 1 on winning it.
  bool checkHasCopyQuestDialog(int copySceneId, int phase, int* dialogId = nullptr, int* value = nullptr) const;

  std::vector<int> mAcceptableQuests;  ///< by rising id; never a daily quest
  std::vector<int> mFinishedQuests;    ///< as they came; may hold an id twice
  QuestProgress mDoingQuests;
  int mPathQuestId = 0;
  int mDailyQuestCount = 0;
  int mDailyQuestId = 0;
  int mNextLvQuestId = 0;
  bool mIsSweepTip = false;

 private:
  std::vector<int> doingIds() const;
  /// What every change of the lists ends with.
  void refreshHints() const;
  void rebuildDoingTab();
  void rebuildAcceptableTab();
  void showQuestEffect(int resourceId) const;
  void guideAfterAccept(int questId);
  void guideAfterSubmit(int questId);
  bool isDaily(int questId) const;
  void setAcceptableMark(bool lit);

  bool mHasAcceptableMark = false;
};
