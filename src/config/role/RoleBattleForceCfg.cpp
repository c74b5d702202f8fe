/*
 * Loads the battle force categories into the inherited table, sorts them by descending index and
 * finds one by its index.
 */
#include "config/role/RoleBattleForceCfg.h"

#include "config/Table.h"

namespace {

RoleBattleForceCfgDef readCategory(const Section& row) {
  return {
      .index = row.integer("index"),
      .battleName = row.text("battleName"),
      .composeIndex = row.list("composeIndex", ";", EmptyItems::Skip).atois(),
      .desc = row.text("desc"),
  };
}

// The comparison must stay strict, as sorting needs equal indexes to count as equivalent; >= would
// break that.
bool RoleBattleForceCfgDef_sort_desc(const RoleBattleForceCfgDef& a, const RoleBattleForceCfgDef& b) {
  return a.index > b.index;
}

}  // namespace

void RoleBattleForceCfg::load(const std::string& path) {
  readRows(Table(path), readCategory);
  sortRows(RoleBattleForceCfgDef_sort_desc);
}

const RoleBattleForceCfgDef* RoleBattleForceCfg::getRoleBattleForceCfgDefBy_index(int index) {
  return findBy(&RoleBattleForceCfgDef::index, index);
}
