#pragma once

#include <string>
#include <vector>

#include "common/ItemGroup.h"
#include "config/Property.h"
#include "engine/base/Geometry.h"
#include "protocol/messages/Copy.h"

class Monster;
struct ItemCfgDef;

/// The time-limited monster copy, a ticket activity: the player has a fixed time in a map whose monsters the server
/// places and refreshes; every kill is reported, and the server answers with the run's kills and score. When the time
/// is up the account screen offers the award: the plain one, or a draw of the cards. The manager also holds what that
/// draw needs to pick the cards that were not won. Main thread only.
class LimitTimerMgr {
 public:
  /// The time-limited copy of the game under way; null while there is none.
  static inline LimitTimerMgr* mCurrent = nullptr;

  enum LeaveTlkCopyType { kTakeTicket = 0, kTakeChargeFlop = 1 };
  static constexpr int kDecoys = 3;  // the cards that were not chosen

  /// Nothing is sent while an earlier enter request waits for its answer.
  void reqEnterLimitTimerCopy(int mapId, int activityId);
  void ackEnterLimitTimerCopy(int code, int mapId, int seconds, const std::vector<obj_tlk_monster>& monsters);
  void notifyRefreshMonsters(const std::vector<obj_tlk_monster>& monsters);
  void createLimitTimerMonster(const obj_tlk_monster& record, const engine::Rect& area);
  /// A point of the area with whole coordinates, each drawn evenly.
  static engine::Point getMonsterRandomPosInArea(const engine::Rect& area);
  /// Facing the main character: 3 when the monster stands to its right, else 6.
  static void setMonsterOrientation(Monster& monster);

  void reqkillLimitTimerMonsters(int instanceId, int monsterId);
  void ackKillLimitTimerMonsters(int code, int kills, int score);
  void reqLeaveLimitTimerCopy(LeaveTlkCopyType type);
  /// The leave answer is applied by its handler; see LimitTimerMgr.cpp.
  void ackLeaveLimitTimerCopy() {}
  void clearPreloadMonsterXmls();

  // What the card draw of the account screen uses.
  /// True when b's item id is below a's, so that a sort puts the larger ids first.
  static bool compareItemById(const ItemGroup& a, const ItemGroup& b);
  /// The same items and counts, in any order.
  static bool checkItemIsEqual(std::vector<ItemGroup> a, std::vector<ItemGroup> b);
  /// The same items and the same eleven currencies, however the commands are ordered.
  static bool checkAwardIsEqual(const std::string& a, const std::string& b);
  /// Appends up to three of the box's awards for the cards not chosen: with one to three awards, three draws that may
  /// repeat; with more, awards unlike the one received and unlike each other, as many as there are, at most three.
  static void getRandBoxItems(const ItemCfgDef& box, const std::string& received, std::vector<std::string>& out);

  ZORQ_PROPERTY(int, Score)
  ZORQ_PROPERTY(int, KillsCount)
  ZORQ_PROPERTY(int, GameTimer)  // seconds of the run

  int mMapId = 0;
  std::vector<std::string> mPreloaded;  // skeleton files of the map's monsters
};
