/*
 * Loads the shared settings of the team copies and the awards of each scene, and turns a team's
 * intimacy into an income multiple. The two classes read separate tables and share no state, so
 * neither load depends on the other.
 */
#include "config/pve/SyncTeamCopyCfg.h"

#include "config/Table.h"

void SyncTeamCopyFunctionCfg::load(const std::string& path) {
  const Table table(path);
  const Section common = table["common"];
  incomeTimes = common.integer("income_times");
  teamMemberCount = common.integer("team_member_count", 3);

  mTiers.clear();
  const FieldList thresholds = common.list("intimacy_base");
  const FieldList multiples = common.list("award_multiple");
  // Threshold i belongs to multiple i; entries of the longer list that have no partner are
  // dropped.
  for (std::size_t i = 0; i < thresholds.size() && i < multiples.size(); ++i) {
    mTiers.push_back({.intimacyBase = thresholds[i].strict(), .awardMultiple = multiples[i].atof()});
  }
}

float SyncTeamCopyFunctionCfg::getIncomeMultiple(int intimacy) {
  // Thresholds are searched in file order, so they must ascend. With 100 and 500, an intimacy of
  // 99 takes the first multiple and 100 the second.
  for (const Tier& tier : mTiers) {
    if (intimacy < tier.intimacyBase) return tier.awardMultiple;
  }
  return mTiers.empty() ? 1 : mTiers.front().awardMultiple;
}

void SyncTeamCopyCfg::load(const std::string& path) {
  mSyncCopys.clear();
  for (const Section& row : Table(path)) {
    const SyncTeamCopyCfgDef def{
        .scene_mod = row.integer("scene_mod"),
        .construction_award = row.integer("construction_award"),
        .fortune_award = row.integer("fortune_award"),
        .gold_award = row.integer("gold_award"),
        .battlepoint_award = row.integer("battlepoint_award"),
    };
    if (def.scene_mod != 0) mSyncCopys.keepLast(def.scene_mod, def);
  }
}

void SyncTeamCopyCfg::getAllCopyList(std::vector<int>& out) {
  for (const auto& [sceneMod, def] : mSyncCopys) out.push_back(sceneMod);
}
