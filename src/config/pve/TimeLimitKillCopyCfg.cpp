/*
 * Loads the timed killing copies and finds their monsters by scene id. A copy keeps its monsters
 * in groups, each with its needScores value at the same position of a second vector, and the
 * lookups walk the groups in file order. Pointers handed out lead into sCfg, so they must not be
 * kept across a load, which clears it.
 */
#include "config/pve/TimeLimitKillCopyCfg.h"

#include "config/Table.h"

namespace {

std::vector<TlkMonsterCfgDef> readGroup(const Section& row, int group) {
  std::vector<TlkMonsterCfgDef> monsters;
  // Entry 2 of group 1 has the key monster1_2.
  const std::string prefix = numbered("monster", group) + '_';
  for (int n = 1, entries = row.count(numbered("monsternum", group)); n <= entries; ++n) {
    const FieldList items = row.list(numbered(prefix, n));
    // An entry with fewer than four fields is left out, so a group can hold fewer monsters than
    // its count says.
    if (items.size() < 4) continue;
    monsters.push_back({items[0].strict(), items[1].strict(), items[2].strict(), items[3].atof()});
  }
  return monsters;
}

TimeLimitKillCopyCfgDef readCopy(const Section& row) {
  TimeLimitKillCopyCfgDef copy{
      .lasttime = row.integer("lasttime", 300),
      .refreshtime = row.integer("refreshtime", 5),
      .maxmonsternum = row.integer("maxmonsternum", 5),
  };
  for (int n = 1, awards = row.count("awardnum"); n <= awards; ++n) {
    copy.awardList.push_back({
        .awardScore = row.integer(numbered("awardscore", n)),
        .awardItem = row.text(numbered("awards", n)),
        .awardDesc = row.localised(numbered("awarddesc", n)),
    });
  }
  for (int group = 1, groups = row.count("groupnum"); group <= groups; ++group) {
    // A group is added even when it is empty, which keeps needScores aligned with the groups.
    copy.monsterGroups.push_back(readGroup(row, group));
    copy.needScores.push_back(row.integer(numbered("needscore", group)));
  }
  return copy;
}

}  // namespace

void TimeLimitKillCopyCfg::load(const std::string& path) {
  sCfg.clear();
  // Of several rows with the same scene id, the first is kept.
  for (const Section& row : Table(path)) sCfg.keepFirst(row.name().strict(), readCopy(row));
}

const TlkMonsterCfgDef* TimeLimitKillCopyCfg::getTlkMonsterCfg(int mapId, int monsterId) {
  const TimeLimitKillCopyCfgDef* copy = sCfg.find(mapId);
  if (!copy) return nullptr;
  for (const auto& group : copy->monsterGroups) {
    if (const TlkMonsterCfgDef* monster = findRow(group, &TlkMonsterCfgDef::monsterId, monsterId)) return monster;
  }
  return nullptr;
}

std::vector<int> TimeLimitKillCopyCfg::getAllMonsterModByMap(int mapId) {
  const TimeLimitKillCopyCfgDef* copy = sCfg.find(mapId);
  if (!copy) return {};
  std::vector<int> ids;
  for (const auto& group : copy->monsterGroups) {
    for (const TlkMonsterCfgDef& monster : group) ids.push_back(monster.monsterId);
  }
  return ids;
}
