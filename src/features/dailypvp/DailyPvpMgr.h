#pragma once

#include <map>
#include <string>

struct notify_dailyPvp_role_dead;

/// Told when the day's figures of the daily PvP changed, for the daily quests' page that shows them: the whole page
/// (`kPageUnlessShown` leaves a page that shows them already), the room's head count, or the monsters woken.
struct DailyPvpFiguresChanged {
  enum What { kPage, kPageUnlessShown, kRoomCount, kMonstersWoken };
  What what = kPage;
};

/// The daily PvP copy: a shared battle map, one room a level band, that players enter during the activity's hours
/// to kill its common and special monsters and each other, wake more monsters for diamonds, and claim an award by the
/// day's kills. It keeps the day's counts, the room's head count and the battle's time, tells the kills and deaths in
/// the copy, and refreshes the daily task screen's PvP page. Main thread only.
class DailyPvpMgr {
 public:
  /// The daily PvP of the game under way; null while there is none.
  static inline DailyPvpMgr* mCurrent = nullptr;

  /// Why the player is about to leave the copy. The server tells the first four; kFell is the hero's own fall to the
  /// pit's monsters, which gives the fight up with no death told (a death told after it still sets kDeathTold).
  enum LeaveReason { kStays = 0, kActivityEnded = 1, kGaveUp = 2, kDeathTold = 3, kFell = 4 };

  virtual ~DailyPvpMgr() = default;

  // Requests

  static void reqDailyPvpRoleInfor();
  static void reqDailyPvpRoomRoleCount();
  static void reqEnterDailyPvpCopy();
  /// Moves to the room `sceneId` through a portal; nothing while a move waits for its answer.
  static void reqChangeDailyPvpCopy(int sceneId);
  static void reqGetDailyPvpAward();
  static void reqSummonDailyPvpMonster();

  // Answers and notices

  void ackDailyPvpRoleInfor(int commonKills, int specialKills, int awardTaken, int running, int fifthValue,
                            int summons);
  void ackDailyPvpRoomRoleCount(int count);
  void ackEnterDailyPvpCopy();
  void ackChangeDailyPvpCopy(int secondsLeft);
  void ackSummonDailyPvpMonster(int summons);
  void ackGetDailyPvpAward();
  void notifyRoleDailyPvpScore(int commonKills, int specialKills);
  void notifyDailyPvpRoleDead(const notify_dailyPvp_role_dead& notice);
  void notifyDailyPvpChallengeResult() {}
  void notifyDailyPvpActivityResult(int commonKills, int specialKills);
  void notifyDailyPvpDailyFresh();
  void notifySyncDailyPvpKillMonster(int killerId, int monsterId);
  void notifyRoleSummonMonster(const std::string& name, int monsterId, int count);

  /// The player left the copy: the reason is spent, and the tip that it gives shows as the town does, not behind its
  /// loading screen.
  void leftTheCopy();
  /// The town shows: the tip of the copy left, if one waits.
  void townEntered();

  // Lookups

  /// "" for a player that is neither the main character nor in the synchronised scene.
  static std::string getRoleNameByServerInstID(int id);
  /// The award that the day's kills earn, by item id; with no kill yet, one of each item of the whole award.
  std::map<int, int> dailyPvpCurrentRoleAwards() const;
  void setDailyPvpBattleTime(int seconds) { DailyPvpBattleTime = seconds; }
  int getDailyPvpBattleTime() const { return DailyPvpBattleTime; }

  int DailyPvpBattleTime = 0;
  int mRoomRoleCount = 0;
  int common_kill_count = 0;
  int special_kill_count = 0;
  int award_taken = 0;
  int activity_open = 0;
  int cooling_seconds = 0;  ///< before the player may enter again; the page counts it down
  int summon_times = 0;
  /// The town HUD's and the daily task screen's news of the activity: 0 not shown yet, 1 shown, -1 seen.
  int mEffectState = 0;
  int mLeaveReason = kStays;
  bool mAskBeforeSummon = true;
  int mTipInTown = 0;  ///< the text of the tip that leaving the copy gave, until the town shows

 private:
  void refreshPage();
};
