#pragma once

#include <memory>
#include <vector>

#include "config/event/DailyScheduleCfg.h"

struct ack_daily_schedule_list;
struct ack_get_daily_schedule_award;
struct notify_daily_schedule_point;

/// One row of the daily schedule, with what the server and the character's progress say of it today.
struct ScheduleEvent {
  int type = -1;  ///< the schedule type of the row's name; -1 for a name that has none
  const DailyScheduleCfgDef* cfg = nullptr;
  int doneCount = 0;
  bool isTimed = false;  ///< it follows the opening hours of its activity
  int questId = 0;       ///< the quest that opens it; 0 for none
  int openLevel = 1;
  bool available = true;  ///< open now
  bool finished = false;  ///< done as often as its row counts
};

/// A treasure box of the points bar, for the character's level.
struct ScheduleAward {
  int awardId = 0;
  const DailyScheduleAwardCfgDef* cfg = nullptr;
  bool taken = false;
  bool canTake = false;
};

/// The day's schedule: the points, the events in the order that the schedule screen shows them, and the treasure
/// boxes that the points open. The screen's flags let it come back after one of its shortcuts led elsewhere. Main
/// thread only.
class DailyScheduleMgr {
 public:
  /// The daily schedule of the game under way; null while there is none.
  static inline DailyScheduleMgr* mCurrent = nullptr;

  /// Makes one event for each row of the table, 1 to its count, with the rule that opens it.
  DailyScheduleMgr();

  int getMyPoint() const { return mMyPoint; }
  void setMyPoint(int point) { mMyPoint = point; }
  int getMaxPoint() const { return mMaxPoint; }
  void setMaxPoint(int point) { mMaxPoint = point; }

  void reqDailyScheduleList();
  void ackDailyScheduleList(const ack_daily_schedule_list& answer);
  void notifyDailySchedulePoint(const notify_daily_schedule_point& notice);
  void reqGetDailyScheduleAward(int awardId);
  void ackGetDailyScheduleAward(const ack_get_daily_schedule_award& answer);

  ScheduleEvent* getScheduleEventByType(int type);
  ScheduleAward* getScheduleAwardByID(int awardId);
  int getScheduleEventListSize() const { return static_cast<int>(mSortedEvents.size()); }
  const std::vector<ScheduleEvent*>& sortedEvents() const { return mSortedEvents; }
  const std::vector<std::unique_ptr<ScheduleAward>>& awards() const { return mAwards; }
  void sortScheduleEvent();
  static bool isTimeActivityOpen(int activityId);
  /// Whether a box can be taken; the first box that the points reach is marked so.
  bool isCanGetDailyScheduleAward();
  void setScheduleAwards(const std::vector<int>& takenIds);
  /// A level was reached: more events may show, which marks the HUD's schedule button.
  void onLevelUp(int level);

  bool mReopen = false;
  int mGuildBossActivityId = 0;
  bool mGuildChallengePending = false;
  bool mRequestOnMainUI = true;
  bool mOpenOnAnswer = false;
  int mShownCount = 0;
  bool mNewEventMark = false;

 private:
  int mMyPoint = 0;
  int mMaxPoint = 0;
  std::vector<ScheduleEvent> mEvents;
  std::vector<ScheduleEvent*> mSortedEvents;
  std::vector<std::unique_ptr<ScheduleAward>> mAwards;
};
