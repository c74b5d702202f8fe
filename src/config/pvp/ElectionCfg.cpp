/*
 * Loads the election's offices, awards, tickets and server groups from configuration tables into
 * static stores and answers lookups on them. Both office rankings go through one reader, which an
 * `OfficeFile` tells the key names of its table. A load replaces the rows of the one before, so
 * pointers that the getters handed out must not be kept across it. A percentage or begin time out
 * of range is reported, but its row stays in use.
 */
#include "config/pvp/ElectionCfg.h"

#include <climits>

#include "common/DateTime.h"
#include "common/Log.h"
#include "common/Saturating.h"
#include "config/GeneratedTable.h"
#include "engine/base/Diagnostics.h"

namespace {

/// What sets the files of the two rankings apart.
struct OfficeFile {
  // Names the ranking in fault reports; the three keys after it are looked up in the table's rows.
  const char* title;
  const char* idKey;
  const char* nameKey;
  const char* descKey;
};

constexpr OfficeFile kHoldVote{"holdVoteList", "hold_vote_id", "hold_vote_name", "hold_vote_desc"};
constexpr OfficeFile kCastVote{"castVoteList", "cast_vote_id", "cast_vote_name", "cast_vote_desc"};

std::vector<ItemGroup> readItems(Field list) {
  std::vector<ItemGroup> items;
  for (const DataItemDef& entry : readDataItems(list)) items.emplace_back(entry.id, entry.count);
  return items;
}

RowStore<ElectionOffice> readOffices(const std::string& path, const OfficeFile& file) {
  RowStore<ElectionOffice> offices;
  for (const Section& row : Table(path)) {
    // Without an "own_max_role" key the office gets INT_MAX seats, in effect no limit.
    const ElectionOffice office{
        .id = row.integer(file.idKey),
        .name = row.text(file.nameKey),
        .need_min_votes = row.integer("need_min_votes"),
        .own_max_role = row.integer("own_max_role", INT_MAX),
        .own_title_id = row.integer("own_title_id"),
        .own_awards = row.text("own_awards"),
        .ownAwardItems = readItems(row["own_awards"]),
        .descs = row.list(file.descKey).texts(),
        .votePercent = row.precise("votePercent"),
    };
    // 0 and 100 both pass. The report does not drop the office: it is stored below like the
    // others.
    if (office.votePercent < 0 || office.votePercent > 100) {
      engine::reportFault("{}: {}  votePercent error.", file.title, office.id);
    }
    offices.keepFirst(office.id, office);
  }
  return offices;
}

const ElectionOffice* officeFor(const RowStore<ElectionOffice>& offices, int votes) {
  // Takes the first match in the store, not the closest one, so the offices must run from the
  // highest need to the lowest. With needs of 100, 50 and 10 for offices 1, 2 and 3, 60 votes give
  // office 2; in the opposite order they would give the office that needs 10. Null when no office
  // is within reach.
  return offices.findIf([votes](const ElectionOffice& office) { return office.need_min_votes <= votes; });
}

/// "day-hour:minute:second". Numbers out of range are logged and kept.
void readBeginTime(Field text, ElectionSystemCfgDef& group) {
  // "3-20:30:00" gives day 3 and 20 * 3600 + 30 * 60 + 0 = 73800 seconds.
  const FieldList parts = text.split("-");
  const FieldList clock = parts[1].split(":");
  const int hour = clock[0].strict();
  const int minute = clock[1].strict();
  const int second = clock[2].strict();
  group.beginDay = parts[0].strict();
  // The sum is formed in 64 bits and then clamped: an hour of 1000000 makes 3600000000 seconds,
  // more than a 32-bit int holds.
  group.beginDaySeconds =
      saturatedInt(std::int64_t{hour} * kSecondsPerHour + std::int64_t{minute} * kSecondsPerMinute + second);

  const bool soundDay = IntRange{1, 7}.contains(group.beginDay);
  const bool soundTime = clock.size() >= 3 && hour < 24 && minute < 60 && second < 60;
  // Day and time are judged apart, so a row with both wrong logs the same line twice.
  for (const bool sound : {soundDay, soundTime}) {
    if (!sound) Log::info("electionSystem.ini  groupid: {} beginTime error", group.groupId);
  }
}

ElectionSystemCfgDef readGroup(const Section& row) {
  const Field servers = row["server_list"];
  // The section's name is the group's id. It is set before `readBeginTime` runs, which needs it
  // for its log line.
  ElectionSystemCfgDef group{
      .groupId = row.name().strict(),
      .isOpen = row.integer("isOpen"),
      .allServers = servers.empty() || servers == "-1",
      .continuingSeconds = row.integer("continuingSeconds", kSecondsPerDay),
  };
  readBeginTime(row["beginTime"], group);
  // A group for all servers keeps `serverIds` empty, so a membership test has to look at
  // `allServers` first.
  if (!group.allServers) {
    for (const Field id : servers.split()) group.serverIds.insert(id.strict());
  }
  return group;
}

}  // namespace

void ElectionDataMgr::loadHoldVoteAndCastVoteFile(const std::string& holdPath, const std::string& castPath,
                                                  const std::string& awardsPath, const std::string& voteNumPath) {
  mHoldVoteData = readOffices(holdPath, kHoldVote);
  mCastVoteData = readOffices(castPath, kCastVote);

  const Table awards(awardsPath);
  tempTicketid = awards["common"].integer("tempTicketid");
  perpetualTicketid = awards["common"].integer("perpetualTicketid");
  // The list is static and rows are appended to it. Without the clear, a second load would leave
  // the old first row in place, and `getVoteAwardsInfo` would go on returning it.
  mVoteAwards.clear();
  for (const Section& row : awards) {
    mVoteAwards.push_back({
        .id = row.integer("id"),
        .name = row.text("name"),
        .awards = readItems(row["awards"]),
        .desc = row.text("desc"),
    });
  }

  mVoteNumArwardData.clear();
  for (const Section& row : Table(voteNumPath)) {
    mVoteNumArwardData.push_back({
        .id = row.integer("id"),
        .name = row.text("name"),
        .vote_num = row.integer("vote_num"),
        .awards = readItems(row["awards"]),
        .awards_desc = row.text("awards_desc"),
    });
  }
}

const HoldVoteInfo* ElectionDataMgr::getHoldVoteInfoByVoteCount(int votes) { return officeFor(mHoldVoteData, votes); }

const CastVoteInfo* ElectionDataMgr::getCastVoteInfoByVoteCount(int votes) { return officeFor(mCastVoteData, votes); }

std::vector<ItemGroup> ElectionDataMgr::getVoteAwards() {
  const ElectionVoteAwardsInfo* info = getVoteAwardsInfo();
  // Returns a copy of the items, or an empty list when the awards table had no rows.
  return info ? info->awards : std::vector<ItemGroup>();
}

const VoteNumArwardInfo* ElectionDataMgr::getVoteNumArwardInfoByAwardsID(int id) {
  return findRow(mVoteNumArwardData, &VoteNumArwardInfo::id, id);
}

std::vector<const VoteNumArwardInfo*> ElectionDataMgr::getVoteNumArwardInfosByVoteNum(int votes) {
  std::vector<const VoteNumArwardInfo*> reached;
  for (const VoteNumArwardInfo& award : mVoteNumArwardData) {
    // Awards add up, unlike offices: with thresholds of 100, 200 and 500, 200 votes return the
    // first two, in file order.
    if (award.vote_num <= votes) reached.push_back(&award);
  }
  return reached;
}

void ElectionSystemCfg::load(const std::string& path) {
  mAllCfg.clear();
  for (const Section& row : Table(path)) {
    // The "common" section carries the global settings and any other section is a group. Without a
    // "common" section the settings keep the values they had before the call.
    if (row.name() != "common") {
      mAllCfg.push_back(readGroup(row));
      continue;
    }
    lvl = row.integer("lvl");
    reFreshTime = row.integer("refreshtime");
    robTicketsCd = row.integer("robTicketsCd");
    lowerBoundVotes = row.integer("lowerBoundVotes");
    freshRankingLogTime = row.integer("freshRankingLogTime", 300);
  }
}

const ElectionSystemCfgDef* ElectionSystemCfg::getGroupCfg(int groupId) {
  return findRow(mAllCfg, &ElectionSystemCfgDef::groupId, groupId);
}

const ElectionSystemCfgDef* ElectionSystemCfg::getGroupCfgByServerId(int serverId) {
  // The list is a temporary, but its items point into `mAllCfg`, so the result outlives it. When
  // several groups cover the server, the first in the file wins.
  return itemAt(getAllGroupCfgByServerId(serverId), 0);
}

std::vector<const ElectionSystemCfgDef*> ElectionSystemCfg::getAllGroupCfgByServerId(int serverId) {
  std::vector<const ElectionSystemCfgDef*> groups;
  for (const ElectionSystemCfgDef& group : mAllCfg) {
    // `isOpen` is not looked at here, so closed groups are returned too and the caller has to
    // check.
    if (group.allServers || group.serverIds.contains(serverId)) groups.push_back(&group);
  }
  return groups;
}
