/*
 * Reads which servers belong together and answers look-ups by server or by group id. The plain
 * groups are rebuilt on each load as two stores, groups by id and group ids by server, so a server
 * look-up takes two steps. Timed groups are added to what earlier loads left, and expired ones are
 * passed over. Faults in the tables are logged or reported while loading goes on, so callers have
 * to handle a null group or an id of -1.
 */
#include "config/pvp/ServerGroupCfg.h"

#include <algorithm>

#include "common/Clock.h"
#include "common/DateTime.h"
#include "common/Log.h"
#include "config/Table.h"
#include "engine/base/Diagnostics.h"

ServerGroupCfg g_RechargeRankListGroupCfg;
ServerGroupCfg g_ConsumeRankListGroupCfg;

namespace {

constexpr int kDaysPerWeek = 7;
constexpr int kNoTime = -1;
constexpr int kNoGroup = -1;

/// The start of the week of each date "year-month-day".
std::vector<std::time_t> readWeeks(const FieldList& dates) {
  std::vector<std::time_t> mondays;
  for (const Field date : dates) {
    const std::time_t day = Utils::parseDate(date.word());
    // Without this skip, -1 would count as a moment just before the epoch and close a week there.
    if (day == kNoTime) continue;
    // Adding 6 instead of subtracting 1 keeps the remainder from going negative: a Wednesday, 3,
    // gives 9 % 7 = 2 days back to Monday, and a Sunday counted as 0 gives 6.
    const int daysSinceMonday = (Utils::getWeekDay(day) + kDaysPerWeek - 1) % kDaysPerWeek;
    mondays.push_back(day - std::time_t{daysSinceMonday} * kSecondsPerDay);
  }
  return mondays;
}

/// Whether all `times` are given, each later than the one before.
bool inOrder(std::initializer_list<int> times) {
  // Missing times need their own test, since -1 followed by a real time would pass as ascending.
  // Equal neighbours fail as well: 10, 20, 20 is not in order.
  return std::count(times.begin(), times.end(), kNoTime) == 0 &&
         std::adjacent_find(times.begin(), times.end(), std::greater_equal()) == times.end();
}

ServerGroupCfgDef readTimedGroup(const Section& row, int listKind) {
  // Held in a variable because both iterators that fill the set must come from the same vector.
  const std::vector<int> servers = row.list("serverList").stricts();
  ServerGroupCfgDef group{
      .groupid = row.name().strict(),
      .serverList = {servers.begin(), servers.end()},
      .beginTime = row["beginTime"].date(),
      .endTime = row["endTime"].date(),
      .sendAwardTime = row["sendAwardTime"].date(),
      .rankListFreshPeriod = std::max(row.integer("rankListFreshPeriod", kSecondsPerHour), kSecondsPerMinute),
      .listKind = listKind,
      .visibleTime = row["visibleTime"].date(),
      .topThreeVisibleBeginTime = row["topThreeVisibleBeginTime"].date(),
      .topThreeVisibleEndTime = row["topThreeVisibleEndTime"].date(),
  };
  group.endTimeText = Utils::formatTime(group.endTime, "%m月%d日 %H:%M");
  // Awards are numbered from 1. An empty text still gets its entry, so award n stays at index n -
  // 1 and load can log the gap.
  for (int n = 1, awards = row.count("awardNum"); n <= awards; ++n) {
    group.awards.push_back(row.text(numbered("Num", n) + "Award"));
  }
  return group;
}

}  // namespace

// Starts from an empty object whose allServer is true, so a table without rows leaves it true.
// Each row then sets the flag again, and a list of just -1 ends the reading.
std::vector<int> CrossServerGroups::load(const std::string& path) {
  *this = {.allServer = true};
  std::vector<int> repeated;
  for (const Section& row : Table(path)) {
    allServer = row["server_list"] == "-1";
    if (allServer) break;

    const CsPvpGroupCfgDef group{
        .serverList = row.list("server_list").stricts(),
        .closeTime = readWeeks(row.list("close_time")),
        .groupId = row.name().strict(),
    };
    groups.keepLast(group.groupId, group);
    for (const int serverId : group.serverList) {
      // Has to come before keepLast, after which the server would always be found. Server 5 in
      // groups 1 and 2 is returned once and ends up in group 2.
      if (groupIds.contains(serverId)) repeated.push_back(serverId);
      groupIds.keepLast(serverId, group.groupId);
    }
  }
  return repeated;
}

const CsPvpGroupCfgDef* CrossServerGroups::groupOf(int serverId) const {
  const int* groupId = groupIds.find(serverId);
  return groupId ? groups.find(*groupId) : nullptr;
}

bool CsPvpGroupCfg::isClosed(const CsPvpGroupCfgDef* group, std::time_t time) {
  // Must precede the null test: when all servers form one group, a server may have no entry and
  // still play.
  if (sGroups.allServer) return false;
  if (!group) return true;
  // The week is half open: with M as its Monday, M + 604799 is closed and M + 604800 is open
  // again.
  return std::any_of(group->closeTime.begin(), group->closeTime.end(), [time](std::time_t monday) {
    return monday <= time && time < monday + std::time_t{kDaysPerWeek} * kSecondsPerDay;
  });
}

void CsDragonTrialGroupCfg::load(const std::string& path) {
  for (const int serverId : sGroups.load(path)) engine::reportFault("服务器id有重复--serverid : {}", serverId);
}

void ServerGroupCfg::load(const std::string& path, int listKind) {
  std::set<int> servers;
  for (const Section& row : Table(path)) {
    const ServerGroupCfgDef group = readTimedGroup(row, listKind);
    const std::string place = fmt::format("filename:{} grouid:{}", path, group.groupid);
    if (!inOrder({group.beginTime, group.endTime, group.sendAwardTime, group.visibleTime})) {
      Log::info("{} beginTime endTime sendAwardTime visibleTime error", place);
    }
    // Drops a group before it can take part in the overlap check or claim a server. A visibleTime
    // of -1 also lies in the past, so such a group is dropped too.
    if (group.visibleTime < Clock::now()) continue;

    if (!inOrder({group.topThreeVisibleBeginTime, group.topThreeVisibleEndTime})) {
      Log::info("{} topThreeVisibleBeginTime topThreeVisibleEndTime", place);
    }
    for (const std::string& award : group.awards) {
      if (award.empty()) Log::info("{} can not find awards", place);
    }
    for (const int serverId : group.serverList) {
      // Runs before this group enters mGroups, or the group would find itself. A clash is only
      // reported; the server keeps its first group.
      if (isFindServerid(serverId, group.beginTime, group.endTime)) {
        engine::reportFault("{}一个 serverid 在同一个时间段 不能出现在多个 group 里面, serverid:{}", place, serverId);
      }
      mServerGroup.keepFirst(serverId, group.groupid);
      servers.insert(serverId);
    }
    mGroups.keepFirst(group.groupid, group);
    mGroupList.push_back(group.groupid);
  }
  // The set holds just the servers of this file's visible groups, so groups from an earlier load
  // do not count here.
  if (servers.contains(kEveryServer) && servers.size() > 1) {
    Log::info("filename:{} 有一个全服 group 不能有其他 group", path);
  }
}

int ServerGroupCfg::getServerGroupId(int serverId) const {
  // A server with no entry of its own falls back to the entry of -1, if a group lists that.
  const int* groupId = mServerGroup.find(mServerGroup.contains(serverId) ? serverId : kEveryServer);
  return groupId ? *groupId : kNoGroup;
}

int ServerGroupCfg::getGroupFreshPeriod(int serverId) const {
  const ServerGroupCfgDef* group = getServerGroupCfgDefByServerid(serverId);
  return group ? group->rankListFreshPeriod : -1;
}

const ServerGroupCfgDef* ServerGroupCfg::getServerGroupCfgDefByServerid(int serverId) const {
  return getServerGroupCfgDefByGroupid(getServerGroupId(serverId));
}

bool ServerGroupCfg::isFindServerid(int serverId, int begin, int end) const {
  return mGroups.findIf([=](const ServerGroupCfgDef& group) {
    // Two closed periods meet when each begins no later than the other ends: 100 to 200 meets 200
    // to 300. The fallback to -1 plays no part here.
    return group.serverList.contains(serverId) && group.beginTime <= end && group.endTime >= begin;
  });
}
