/*
 * Keeps the day's schedule as the server tells it, and works out which events show, in what order,
 * and which boxes the points open. The constructor turns the table's rows into events once. After
 * that each list answer without an error sets the points, boxes and counts, sorts the events and,
 * if wanted, opens the screen. Point notices and box answers change the same state between two
 * lists, and a level-up sorts again. The sorted list holds pointers into the events, so the two
 * must live and change together.
 */
#include "features/dailyschedule/DailyScheduleMgr.h"

#include <algorithm>

#include "common/MultiLanguageAdapter.h"
#include "common/Rewards.h"
#include "common/Settings.h"
#include "common/StringTokenizer.h"
#include "config/event/ActivityCfg.h"
#include "config/event/TypeNames.h"
#include "config/pvp/CrossServerCfg.h"
#include "config/pvp/ServerGroupCfg.h"
#include "config/role/RewardTables.h"
#include "config/system/NewguidanceCfg.h"
#include "core/GamePacketHandlers.h"
#include "core/Tips.h"
#include "core/World.h"
#include "core/role/MainRole.h"
#include "features/GameManagers.h"
#include "features/activity/Activity.h"
#include "features/crosswar/CrossWar.h"
#include "features/dailyschedule/DailySchedule.h"
#include "features/dailyschedule/DailyScheduleEvents.h"
#include "features/dailyschedule/DailyScheduleUI.h"
#include "features/quest/Quest.h"
#include "hooks/Events.h"
#include "hooks/FunEvents.h"
#include "hooks/RedDots.h"
#include "protocol/messages/Activity.h"
#include "protocol/messages/Link.h"
#include "tcp/Tcp.h"
#include "uilogic/UIMgr.h"

namespace {

enum TextId { kTextPointsFor = 66927, kTextBoxOpened = 60016, kTextListSeparator = 66637 };
constexpr int kCrossServerPvp = 36;

DailyScheduleMgr* schedule() { return DailyScheduleMgr::mCurrent; }

// Without a main character the level is 0, which locks even an event left at the default opening
// level of 1.
int roleLevel() { return World::mMainRole ? World::mMainRole->getLvl() : 0; }

void hander_ack_daily_schedule_list(const ack_daily_schedule_list& answer) {
  if (DailyScheduleMgr* manager = schedule()) manager->ackDailyScheduleList(answer);
}

void hander_notify_daily_schedule_point(const notify_daily_schedule_point& notice) {
  if (DailyScheduleMgr* manager = schedule()) manager->notifyDailySchedulePoint(notice);
  RedDots::refresh("dailySchedule");
}

void hander_ack_get_daily_schedule_award(const ack_get_daily_schedule_award& answer) {
  if (DailyScheduleMgr* manager = schedule()) manager->ackGetDailyScheduleAward(answer);
}

const GamePacketHandlers<hander_ack_daily_schedule_list, hander_notify_daily_schedule_point,
                         hander_ack_get_daily_schedule_award>
    handlers;

/// The rule that opens the event, from its row's "openCfg" and "openType".
void setOpenRule(ScheduleEvent& event) {
  // A kind not listed here, or an activity key without a row, leaves the event's defaults: open
  // from level 1, untimed, tied to no quest.
  const std::string& kind = event.cfg->openCfg;
  const std::string& key = event.cfg->openType;
  if (kind == "daily_activity") {
    if (const OrdinaryActivityCfgDef* row = OrdinaryActivityCfg::getCfg(std::atoi(key.c_str()))) {
      event.openLevel = row->lvl;
    }
  } else if (kind == "activity") {
    if (const ActivityCfgDef* row = ActivityCfg::getCfg(std::atoi(key.c_str()))) {
      event.openLevel = row->lvl;
      event.isTimed = true;
    }
  } else if (kind == "newguidance") {
    for (const Newguidance* step : NewguidanceCfg::getNewDateFromTask()) {
      // A quest set here outweighs the level set below: sortScheduleEvent() looks at openLevel
      // only when questId is 0. If several steps carry the key, the last one wins.
      if (step->type == key) event.questId = step->taskID;
    }
    event.openLevel = NewguidanceCfg::getLevelByName(key);
  } else if (kind == "funny_activity") {
    for (const FunnyActCfgDef* row : FunnyActCfg::getFunnyActList()) {
      if (row->type == key) event.openLevel = row->lvl;
    }
  } else if (kind == "csPvp") {
    event.isTimed = true;
    event.openLevel = CrossServiceWarWorshipCfg::getOpenLvl();
  } else if (kind == "retinue") {
    event.openLevel = NewguidanceCfg::getLevelByName("retinue");
  }
}

}  // namespace

DailyScheduleMgr::DailyScheduleMgr() {
  for (int id = 1; id <= DailyScheduleCfg::getDailySheduleCfgListSize(); ++id) {
    const DailyScheduleCfgDef* row = DailyScheduleCfg::getCfg(id);
    if (!row) continue;  // a gap in the table's ids
    ScheduleEvent event;
    event.type = getDailyScheduleTypeByName(row->name);
    event.cfg = row;
    setOpenRule(event);
    // The events are added only here. sortScheduleEvent() keeps pointers to them, which a later
    // push_back could leave dangling.
    mEvents.push_back(event);
  }
}

void DailyScheduleMgr::reqDailyScheduleList() { Tcp::send(req_daily_schedule_list()); }

void DailyScheduleMgr::reqGetDailyScheduleAward(int awardId) {
  req_get_daily_schedule_award request;
  request.award_id = awardId;
  Tcp::send(request);
}

// Searches all events, locked ones included, so an answer can update an event that has no card
// yet.
ScheduleEvent* DailyScheduleMgr::getScheduleEventByType(int type) {
  const auto found = std::ranges::find(mEvents, type, &ScheduleEvent::type);
  return found == mEvents.end() ? nullptr : &*found;
}

// The pointer is good until the next setScheduleAwards(), which throws the boxes away; keep the
// id, not the pointer.
ScheduleAward* DailyScheduleMgr::getScheduleAwardByID(int awardId) {
  const auto found = std::ranges::find_if(mAwards, [&](const auto& award) { return award->awardId == awardId; });
  return found == mAwards.end() ? nullptr : found->get();
}

bool DailyScheduleMgr::isTimeActivityOpen(int activityId) {
  // The cross-server war is judged by this server's group and the server's time. Other activities
  // ask the effects manager, and count as closed while there is none.
  if (activityId == kCrossServerPvp) {
    return !CsPvpGroupCfg::isClose(Settings::getLastServerInfo().id, CrossServiceWarMgr::getServerTime());
  }
  const ActivityEffectMgr* effects = ActivityEffectMgr::mCurrent;
  if (!effects) return false;
  return effects->isOpenNow(activityId);
}

void DailyScheduleMgr::sortScheduleEvent() {
  std::vector<ScheduleEvent*> open;
  std::vector<ScheduleEvent*> closed;
  std::vector<ScheduleEvent*> finished;
  const RoleQuestMgr* quests = World::mMainRole ? World::mMainRole->mRoleQuestMgr : nullptr;
  for (ScheduleEvent& event : mEvents) {
    // Being done comes before every other test, so a finished event stays on the list even when
    // its hours are over. Its `available` is left as it was, so readers must test `finished`
    // first.
    if (event.finished) {
      finished.push_back(&event);
    } else if (event.questId > 0) {
      const bool unlocked =
          quests && (quests->checkQuestInFinishedList(event.questId) || quests->checkQuestInDoingList(event.questId));
      if (unlocked) {
        open.push_back(&event);
      } else {
        // A locked event goes into none of the three lists and so gets no card; a timed one
        // outside its hours still does, after the open ones.
        event.available = false;
      }
    } else if (event.openLevel > roleLevel()) {
      event.available = false;
    } else if (event.isTimed && !isTimeActivityOpen(event.cfg->activityID)) {
      closed.push_back(&event);
    } else {
      open.push_back(&event);
    }
  }
  mSortedEvents.clear();
  for (ScheduleEvent* event : open) {
    event->available = true;
    mSortedEvents.push_back(event);
  }
  for (ScheduleEvent* event : closed) {
    event->available = false;
    mSortedEvents.push_back(event);
  }
  mSortedEvents.insert(mSortedEvents.end(), finished.begin(), finished.end());
}

void DailyScheduleMgr::setScheduleAwards(const std::vector<int>& takenIds) {
  mAwards.clear();
  mMaxPoint = 0;
  // The boxes come from the character's present level, and canTake from mMyPoint, so the points
  // must be set before this runs.
  for (const DailyScheduleAwardCfgDef* row : DailyScheduleCfg::getAwardListByLv(roleLevel())) {
    auto box = std::make_unique<ScheduleAward>();
    box->cfg = row;
    for (const int id : takenIds) {
      const DailyScheduleAwardCfgDef* taken = DailyScheduleCfg::getAwardCfg(id);
      // A box taken at a lower level may come from another row than today's. The place on the bar,
      // `index`, matches the two: if row 12 is due at index 2 but row 7 of index 2 was taken, the
      // box shows row 7 as taken.
      if (!taken || taken->index != row->index) continue;
      box->taken = true;
      box->cfg = taken;
    }
    // Read after the loop, since a taken row may have replaced the one that the level gives.
    box->awardId = box->cfg->id;
    box->canTake = !box->taken && mMyPoint >= box->cfg->point;
    mMaxPoint = std::max(mMaxPoint, box->cfg->point);
    mAwards.push_back(std::move(box));
  }
}

bool DailyScheduleMgr::isCanGetDailyScheduleAward() {
  for (const auto& box : mAwards) {
    if (box->taken) continue;
    if (box->canTake) return true;
    // A point notice changes only mMyPoint, so a box it reaches is still unmarked; asking this
    // question is what marks it.
    if (mMyPoint >= box->cfg->point) {
      box->canTake = true;
      return true;
    }
  }
  return false;
}

void DailyScheduleMgr::ackDailyScheduleList(const ack_daily_schedule_list& answer) {
  if (answer.errorCode != 0) return;
  // The order matters: the boxes need the points, the sort needs the finished flags, and the count
  // needs the sorted list.
  mMyPoint = answer.point;
  setScheduleAwards(answer.taken_award_ids);
  for (const obj_dailyschedule_info& info : answer.schedule_infos) {
    ScheduleEvent* event = getScheduleEventByType(info.schedule_type);
    if (!event) continue;
    event->doneCount = info.done_times;
    event->finished = info.done_times >= event->cfg->progress;
  }
  sortScheduleEvent();
  // onLevelUp() compares against this count to tell whether new events have appeared since the
  // last list.
  mShownCount = getScheduleEventListSize();
  Tcp::send(req_server_time());
  // The flag starts false, so the first good answer only fills the data; it is then raised, and
  // later answers open the screen.
  if (mOpenOnAnswer) showDailyScheduleUI();
  mOpenOnAnswer = true;
  RedDots::refresh("dailySchedule");
}

void DailyScheduleMgr::notifyDailySchedulePoint(const notify_daily_schedule_point& notice) {
  mMyPoint = notice.point;
  if (const ScheduleEvent* event = getScheduleEventByType(notice.schedule_type)) {
    const std::string tip = localText(kTextPointsFor, event->cfg->title, notice.point);
    bool held = false;
    // `held` is read as soon as publish returns, so a listener that wants to keep the tip must set
    // it during the call.
    events::publish(ActivityPointsTipAsked{tip, &held});
    if (!held) uiMgr().showPromptTips(tip, true, {}, false, true);
  }
}

void DailyScheduleMgr::ackGetDailyScheduleAward(const ack_get_daily_schedule_award& answer) {
  // The player hears why the box stayed shut; the box stays as it was.
  if (tipIfError(answer.errorCode)) return;
  if (ScheduleAward* box = getScheduleAwardByID(answer.award_id)) {
    // Marked before the event goes out, because the screen picks the box's new picture from these
    // flags while it handles it.
    box->taken = true;
    box->canTake = false;
    events::publish(ScheduleBoxTaken{answer.award_id});
  }
  RewardStruct totals;
  std::vector<ItemGroup> items;
  rewardsCmds2ItemArray(StrSpilt(answer.award_text, ";"), items, totals);
  std::vector<std::string> lines;
  reward2MailFormat(totals, items, &lines, nullptr, true);
  const std::string tip =
      localText(kTextBoxOpened) + " " + StrJoin(lines.begin(), lines.end(), localText(kTextListSeparator));
  uiMgr().showPromptTips(tip, true);
  RedDots::refresh("dailySchedule");
}

void DailyScheduleMgr::onLevelUp(int level) {
  const int opensAt = NewguidanceCfg::getLevelByName("dailySchedule");
  if (opensAt == 0 || level < opensAt) return;
  // The sort reads the level from the main character, not from `level`, so the character must
  // already have the new level here.
  sortScheduleEvent();
  // mShownCount stays as it is, so the next list answer, not this, settles what counts as seen.
  if (getScheduleEventListSize() > mShownCount) {
    mNewEventMark = true;
    RedDots::refresh("dailySchedule");
  }
}
