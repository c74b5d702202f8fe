/*
 * Keeps the award periods grouped by copy and picks the one running now.
 */
#include "config/pve/CopyExtraAwardCfg.h"

#include "common/Clock.h"
#include "config/Table.h"

void CopyExtraAwardCfg::load(const std::string& path) {
  mCfg.clear();
  for (const Section& row : Table(path)) {
    const CopyExtraAward award{
        .id = row.name().strict(),
        .copy_id = row.integer("copy_id"),
        .begin_time = row["begin_time"].date(),
        .end_time = row["end_time"].date(),
        .after_openserver_days = row.integer("after_openserver_days"),
        .multiple = row.integer("multiple"),
        .extra_items = row.text("extra_items"),
    };
    // Rows of one copy stay in file order, so where periods overlap the earlier row wins.
    mCfg.edit(award.copy_id).push_back(award);
  }
}

const CopyExtraAward* CopyExtraAwardCfg::getExtraAward(int copyId) {
  const std::vector<CopyExtraAward>* awards = mCfg.find(copyId);
  if (!awards) return nullptr;
  const std::time_t now = Clock::now();
  for (const CopyExtraAward& award : *awards) {
    // Both comparisons are strict: a period from 100 to 200 holds for 101 to 199. Equal ends never
    // match.
    if (award.begin_time < now && now < award.end_time) return &award;
  }
  return nullptr;
}
