#pragma once

#include <string>

#include "protocol/records/Pet.h"

struct ack_enter_torturecopy;

/// The torture copy: the server draws one of the table's copies for the player, who enters it and fights an opponent
/// built from a battle record and monsters, all scaled by the server's factors; the result's text comes from the
/// server. It also keeps the days accumulated, the bonus on the player's values, the drawn copy's awards and the best
/// battle force in the player's history. Main thread only.
///
/// Only entering is locked. A refusal of a draw or a give-up shows its tip and changes nothing.
class TortureCopyMgr {
 public:
  /// The torture copy of the game under way; null while there is none.
  static inline TortureCopyMgr* mCurrent = nullptr;

  static constexpr const char* kDefaultAwards = "gold 1*1";

  int getSelectedCopyId() const { return SelectedCopyId; }
  void setSelectedCopyId(int copyId) { SelectedCopyId = copyId; }
  float getRoleHpFactor() const { return RoleHpFactor; }
  void setRoleHpFactor(float factor) { RoleHpFactor = factor; }
  float getRoleOtherFactor() const { return RoleOtherFactor; }
  void setRoleOtherFactor(float factor) { RoleOtherFactor = factor; }
  /// The bonus on the player's values, in percent plus 100.
  int getMainRoleValueFactor() const { return MainRoleValueFactor; }
  void setMainRoleValueFactor(int factor) { MainRoleValueFactor = factor; }
  float getMonsterFactor() const { return MonsterFactor; }
  void setMonsterFactor(float factor) { MonsterFactor = factor; }
  int getMonsterLvl() const { return MonsterLvl; }
  void setMonsterLvl(int level) { MonsterLvl = level; }
  int getAccumulatedDays() const { return AccumulatedDays; }
  std::string getAwardsForShow() const { return AwardsText; }
  const obj_roleBattleProp& getOpponentProp() const { return OpponentProp; }
  const std::string& getOpponentName() const { return OpponentName; }
  int getOpponentLevel() const { return OpponentLevel; }
  int getDescNumber() const { return DescNumber; }
  int getDescMark() const { return DescMark; }
  bool getInfoReceived() const { return InfoReceived; }
  int getMaxBattleForce() const { return MaxBattleForce; }
  /// Today's copy is done: won in this game, or told so by the server (a draw refused as made already, or the
  /// information's answer with that refusal) while none is drawn. A new day, or a copy drawn, clears it.
  bool isDoneToday() const { return mDoneToday; }
  void startNewDay();

  // Requests

  void reqTortureCopyInfo();
  void reqRandomTorturecopy();
  void reqCancelTorturecopy(int copyId);
  /// Dropped while an earlier entry waits for its answer.
  void reqIntoTortureCopy(int copyId);
  /// Reports the fight. A loss first stops the area's living monsters, so that the fight ends at once.
  void reqTortureCopyResult(bool win);
  void reqMaxBattleForceInHistory();

  // Answers

  /// `result` is the answer's first number: the draw's refusal "drawn already" with nothing drawn marks the day done.
  void ackTortureCopyInfo(int days, int valueFactor, const std::string& awards, int selected, int number6, int number7,
                          int result = 0);
  void ackRandomTorturecopy(int result, int copyId);
  void ackCancelTorturecopy(int result, int copyId);
  /// Stores the scaling and the opponent, and enters the copy.
  void ackIntoTortureCopy(const ack_enter_torturecopy& answer);
  /// Ends the fight (won or lost) and opens the result panel with the server's text.
  void ackTortureCopyResult(int number, bool win, const std::string& text);
  void ackMaxBattleForceInHistory(int value);

 private:
  int SelectedCopyId = 0;
  float RoleHpFactor = 0;
  float RoleOtherFactor = 0;
  int MainRoleValueFactor = 0;
  float MonsterFactor = 0;
  int MonsterLvl = 0;
  obj_roleBattleProp OpponentProp;
  std::string OpponentName;
  int OpponentLevel = 0;
  int DescNumber = 0;
  bool InfoReceived = false;
  bool mDoneToday = false;
  int DescMark = 0;
  int MaxBattleForce = 0;
  std::string AwardsText = kDefaultAwards;
  int AccumulatedDays = 0;
};
