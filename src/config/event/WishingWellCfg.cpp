/*
 * Reads the prizes of the wishing well and the server groups that share a jackpot, and answers
 * lookups on them. Prizes go into one static list sorted by row id, and the level, position and
 * type queries all narrow the result of getItemsByLvl. Groups are owned by mGroups, while
 * groupList and groupMap hold pointers into it. Both loads refill their containers, so pointers
 * obtained before a reload must not be used after it.
 */
#include "config/event/WishingWellCfg.h"

#include <algorithm>
#include <tuple>

#include "common/Clock.h"
#include "common/Log.h"
#include "common/Saturating.h"
#include "config/Cfgable.h"
#include "config/Table.h"

namespace {

WishingGroupCfgDef readGroup(const Section& row) {
  WishingGroupCfgDef group{
      .groupId = row.name().strict(),
      .starttime = row["starttime"].date(),
      .endtime = row["endtime"].date(),
      .is_center = row.integer("is_center"),
      .begin_jackpot = row.integer("begin_jackpot"),
      .min_jackpot = row.integer("min_jackpot"),
      .wishing_incr = row.integer("wishing_incr"),
      .pause = row.integer("pause") != 0,
  };
  // The server list of such a group is not read: server_list stays empty and allServers false, so
  // holds() is false for every server.
  if (group.is_center == 0) return group;

  const Field servers = row["server_list"];
  // An empty field and "-1" both mean all servers; holds() then never consults server_list.
  group.allServers = servers.empty() || servers == "-1";
  if (!group.allServers) {
    for (const Field server : servers.split()) group.server_list.insert(server.strict());
  }
  return group;
}

}  // namespace

WishingGroupCfg g_WishingGroupCfg;

bool wishingWellLvlItemCfgDefCmp(const WishingWellLvlItemCfgDef& a, const WishingWellLvlItemCfgDef& b) {
  return a.rowId < b.rowId;
}

// Two groups that start at 100 with ids 7 and 9 come in that order, and both precede a group that
// starts at 200 with id 1.
bool WishingGroupCmp(const WishingGroupCfgDef* a, const WishingGroupCfgDef* b) {
  return std::tie(a->starttime, a->groupId) < std::tie(b->starttime, b->groupId);
}

void WishingWellCfg::load(const std::string& path) {
  const Table table(path);
  itemCfgList.clear();
  for (const Section& row : table) {
    const IntRange levels = row["lvl"].range();
    const Prize prize{
        .rowId = row.name().atoi(),
        .id = row["id"].atoi(),
        .name = row.text("name"),
        .type = row["type"].atoi(),
        .jackpot_percent = row["jackpot_percent"].atof(),
        .itemnum = row["itemnum"].atoi(),
        .itempos = row["itempos"].atoi(),
        .uniqueid = row["uniqueid"].atoi(),
        .prop = row["prop"].atoi(),
        .broadcast = row["broadcast"].atoi(),
        .lvlMin = levels.low,
        .lvlMax = levels.high,
    };
    // A row with uniqueid 0 is left out here, so no later lookup or weight sum sees it.
    if (prize.uniqueid != 0) itemCfgList.push_back(prize);
  }
  // Sorting comes before any pointer is handed out, as it moves the elements. Rows with equal ids
  // keep their order in the table.
  std::stable_sort(itemCfgList.begin(), itemCfgList.end(), wishingWellLvlItemCfgDefCmp);

  const Section common = table["common"];
  rmbWeight = common.integer("rmb_weight");
  itemWeight = common.integer("item_weight");
  freeTimes = common.integer("free_times");
  costRmb1 = common.integer("cost_rmb_1");
  costRmb10 = common.integer("cost_rmb_10");
  freshTimes = common.integer("freshtime");
}

std::vector<const WishingWellLvlItemCfgDef*> WishingWellCfg::getItemsByLvl(int level) {
  return selectRows(itemCfgList, [=](const Prize& prize) { return prize.lvlMin <= level && level <= prize.lvlMax; });
}

// If several prizes of the level share a position, the one with the lowest row id is returned.
const WishingWellLvlItemCfgDef* WishingWellCfg::getItem(int level, int position) {
  for (const Prize* prize : getItemsByLvl(level)) {
    if (prize->itempos == position) return prize;
  }
  return nullptr;
}

std::vector<const WishingWellLvlItemCfgDef*> WishingWellCfg::getTypeItemsByLvl(int type, int level) {
  std::vector<const Prize*> prizes = getItemsByLvl(level);
  std::erase_if(prizes, [=](const Prize* prize) { return prize->type != type; });
  return prizes;
}

// Adds up the weights of one type at one level: 30, 50 and 20 give 100, and no matching prize
// gives 0.
int WishingWellCfg::getTypePropCountByLvl(int type, int level) {
  int sum = 0;
  for (const Prize* prize : getTypeItemsByLvl(type, level)) sum = saturatedSum(sum, prize->prop);
  return sum;
}

void WishingGroupCfg::load() {
  groupMap.clear();
  groupList.clear();
  mGroups.clear();
  for (const Section& row : Table(Cfgable::getFullFilePath("WishingGroup.ini"))) {
    const WishingGroupCfgDef group = readGroup(row);
    if (group.starttime == -1 || group.endtime == -1 || group.starttime >= group.endtime) {
      Log::info("filename:WhishingGroup.ini grouid:{} beginTime endTime error", group.groupId);
    }
    // The end is exclusive here, and an end of -1 fails the test too. The clock is read at load
    // time, so a group that ends later stays listed until the next load.
    if (group.endtime > Clock::now()) mGroups.push_back(group);
  }

  // Pointers are taken once mGroups is complete, because a push_back may move its elements.
  groupList = pointersTo(mGroups);
  // For a repeated id, the group read last is the one the map keeps.
  for (const WishingGroupCfgDef* group : groupList) groupMap[group->groupId] = group;
  std::stable_sort(groupList.begin(), groupList.end(), WishingGroupCmp);
}

// Filters a copy, so groupList is untouched and its order survives. That order is why
// getGroupCfgByServerId, which takes the first entry, gets the group that starts earliest.
std::vector<const WishingGroupCfgDef*> WishingGroupCfg::getAllGroupCfgByServerId(int serverId) const {
  std::vector<const WishingGroupCfgDef*> groups = groupList;
  std::erase_if(groups, [=](const WishingGroupCfgDef* group) { return !group->holds(serverId); });
  return groups;
}
