#pragma once

// Which servers take part together in the cross-server activities. Times are seconds since the epoch.

#include <ctime>
#include <set>
#include <string>
#include <vector>

#include "config/RowStore.h"

struct CsPvpGroupCfgDef {
  std::vector<int> serverList;
  std::vector<std::time_t> closeTime;  ///< Monday 00:00 of each week in which the group does not play
  int groupId = 0;
};
using CsDragonTrialGroupCfgDef = CsPvpGroupCfgDef;

/// The groups of one activity: a section for each, named by its id.
struct CrossServerGroups {
  /// Returns the servers that are listed more than once; each belongs to the last group that lists it.
  std::vector<int> load(const std::string& path);

  const CsPvpGroupCfgDef* groupOf(int serverId) const;

  bool allServer = false;  ///< all servers form one group: the file lists none, or the server -1
  RowStore<CsPvpGroupCfgDef> groups;
  RowStore<int> groupIds;  ///< by server
};

/// The groups of the cross-server war.
class CsPvpGroupCfg {
 public:
  static void load(const std::string& path) { sGroups.load(path); }

  static const CsPvpGroupCfgDef* getCfgDef(int groupId) { return sGroups.groups.find(groupId); }
  static const CsPvpGroupCfgDef* getCfgDefByServerId(int serverId) { return sGroups.groupOf(serverId); }

  /// Never while all servers form one group; otherwise always for a server without a group.
  static bool isClose(int serverId, std::time_t time) { return isClosed(getCfgDefByServerId(serverId), time); }
  static bool isGroupClose(int groupId, std::time_t time) { return isClosed(getCfgDef(groupId), time); }

  static inline CrossServerGroups sGroups;

 private:
  static bool isClosed(const CsPvpGroupCfgDef* group, std::time_t time);
};

/// The groups of the cross-server dragon trial. Not loaded at start-up.
class CsDragonTrialGroupCfg {
 public:
  static void load(const std::string& path);

  static const CsDragonTrialGroupCfgDef* getCfgDef(int groupId) { return sGroups.groups.find(groupId); }
  static const CsDragonTrialGroupCfgDef* getCfgDefByServerId(int serverId) { return sGroups.groupOf(serverId); }

  static inline CrossServerGroups sGroups;
};

/// Servers that share a rank list for a while. A time that is not given is -1.
struct ServerGroupCfgDef {
  int groupid = 0;
  std::set<int> serverList;
  int beginTime = -1;
  int endTime = -1;
  int sendAwardTime = -1;
  std::vector<std::string> awards;
  int rankListFreshPeriod = 0;  ///< seconds
  int listKind = 0;
  int visibleTime = -1;  ///< until when the list is shown
  int topThreeVisibleBeginTime = -1;
  int topThreeVisibleEndTime = -1;
  std::string endTimeText;
};

/// The groups of one timed rank list. Neither of the two is loaded at start-up.
class ServerGroupCfg {
 public:
  /// In a server list: every server that no group names.
  static constexpr int kEveryServer = -1;

  /// Adds the groups that are still visible. The first group of an id, and the first of a server, stays.
  void load(const std::string& path, int listKind);

  /// These two give -1 for a server without a group.
  int getServerGroupId(int serverId) const;
  int getGroupFreshPeriod(int serverId) const;

  const ServerGroupCfgDef* getServerGroupCfgDefByGroupid(int groupId) const { return mGroups.find(groupId); }
  const ServerGroupCfgDef* getServerGroupCfgDefByServerid(int serverId) const;
  void getGroupList(std::vector<int>& out) const { out = mGroupList; }
  bool hasServers() const { return !mServerGroup.empty(); }

  /// Whether the server is in a group whose period meets that from `begin` to `end`, ends included.
  bool isFindServerid(int serverId, int begin, int end) const;

 private:
  RowStore<int> mServerGroup;
  RowStore<ServerGroupCfgDef> mGroups;
  std::vector<int> mGroupList;
};

extern ServerGroupCfg g_RechargeRankListGroupCfg;
extern ServerGroupCfg g_ConsumeRankListGroupCfg;
