#pragma once

#include <map>
#include <optional>
#include <vector>

#include "protocol/messages/VientianeTower.h"

struct VientianeTowerCfgDef;

/// A cute pet chosen to climb the tower beside the hero, and the bonus that the tower gives it.
struct TowerPetChoice {
  int modelId = 0;
  int selected = 0;  // 1 for the chosen one
  int stage = 0;
  float bonus = 0;  // 0.05 is 5 %
};

/// The tower: floors climbed in one of several difficulties, each of which keeps the floors passed until the server
/// refreshes it. The hero may take a cute pet along, chosen for each difficulty. A cleared floor with more to climb
/// opens the portal to the next; any other end shows the award panel. Two rankings, of players and of servers, come
/// ten rows at a time. Main thread only.
class VientianeTowerCopyMgr {
 public:
  /// The tower of the game under way; null while there is none.
  static inline VientianeTowerCopyMgr* mCurrent = nullptr;

  static inline constexpr int mRankMaxData = 1000;  // the most rows that a ranking holds
  static constexpr int kPageFlags = 100;            // one for each ten rows
  static constexpr int kRankPage = 10;

  void reqVientianeTowerCopyInfo();
  /// Shows a tip when every floor of the difficulty is passed, and asks all the same.
  void reqEnterVientianeTowerCopy(int difficulty, int petId, int petStage);
  void reqEnterVientianeTowerResult(int cleared, int left);
  void reqRoleRankData(int first, int last);
  void reqServerRankData(int first, int last);

  void ackVientianeTowerCopyInfo(const ack_vientianeTower_copy_info& answer);
  void notifyVientianeTowerCopyFresh();
  void notifyVientianeTowerCopyWeekFresh() { RemainderTimes = 0; }
  void notifyVientianeTowerCopyActiveEnd();
  void ackEnterVientianeTowerCopy(const ack_enter_vientianeTower_copy& answer);
  void ackEnterVientianeTowerResult(const ack_enter_vientianeTower_result& answer);
  /// The server mailed the climb's award, the bag being full: the award panel says so, open or as it opens.
  void awardSentByMail();
  void addRoleRankData(const ack_vientianeTowerCopy_role_rank& answer);
  void addServerRankData(const ack_vientianeTowerCopy_server_rank& answer);

  /// -1 when every floor of the difficulty is passed, else its first floor's scene.
  int getSceneidByDifficulty(int difficulty, const VientianeTowerCfgDef& row) const;
  vientiane_tower_cell getVientianeDataByDifficulty(int difficulty) const;
  int getAllPassTimes() const;
  void changeVientianeTowerCell(const vientiane_tower_cell& cell);
  /// The floors that still earn awards, never below 0.
  int awardFloorsLeft() const;

  std::optional<TowerPetChoice> getChooseCutePetRecords(int difficulty) const;
  void changeChooseCutePetRecords(int difficulty, const TowerPetChoice& pet);
  void deleteChooseCutePetRecords(int difficulty) { ChosenCutePets.erase(difficulty); }
  void detectionAndDelCutePetRecords(int petId);

  int getRoleRankDatasSize() const { return static_cast<int>(RoleRankList.size()); }
  int getServerRankDatasSize() const { return static_cast<int>(ServerRankList.size()); }
  const obj_vientiane_paihangdata* getRoleRankDataByIndex(int index) const;
  const server_vientiane_paihangdata* getServerRankDatasByIndex(int index) const;
  void clearRoleRankData();
  void clearServerRankData();
  void clearRankData();
  /// Asks for the rows after the last one when the table shows it, once for each ten: `role` for the players'.
  void askNextRankPage(bool role);

  int getCurrentDifficulty() const { return CurrentDifficulty; }
  void setCurrentDifficulty(int difficulty) { CurrentDifficulty = difficulty; }

  int RemainderTimes = 0;
  int CurrentDifficulty = 0;
  int OwnRank = 0;
  std::vector<int> RoleRankPageAsked = std::vector<int>(kPageFlags, 0);
  std::vector<int> ServerRankPageAsked = std::vector<int>(kPageFlags, 0);
  std::vector<vientiane_tower_cell> TowerCells;  // in the order first seen
  std::map<int, TowerPetChoice> ChosenCutePets;  // by difficulty
  std::vector<obj_vientiane_paihangdata> RoleRankList;
  std::vector<server_vientiane_paihangdata> ServerRankList;

 private:
  bool mAwardMailed = false;  ///< told during this floor, before its award panel opens
};
