/*
 * Finds what a piece of equipment changes into by two lookups, first the level band and then the
 * quality within it. The three getters share `find`, which logs the warning passed by its caller
 * when either lookup fails.
 */
#include "config/role/EquipChangeCfg.h"

#include "common/Log.h"
#include "config/RowStore.h"
#include "config/Table.h"

void EquipChangeCfg::load(const std::string& path) {
  mData.clear();
  for (const Section& row : Table(path)) {
    // Only the end of the band is kept: "11-20" is stored under 20.
    const int bandEnd = row.list("initial_lvl", "-")[1].strict();
    const EquipChangeMappingTable def{
        .lvl = row.integer("lvl"),
        .qua = row.list("qua").stricts(),
        .star = row.list("star").stricts(),
    };
    mData.edit(bandEnd).keepFirst(row.integer("initial_qua"), def);
  }
}

const EquipChangeMappingTable* EquipChangeCfg::find(int lvl, int qua, const char* warning) {
  // With bands ending at 10 and 20, level 15 lands in the one ending at 20. A level above the last
  // end has no band.
  const auto* band = mData.atOrAbove(lvl);
  const EquipChangeMappingTable* row = band ? band->find(qua) : nullptr;
  if (!row) Log::warn("{}", warning);
  return row;
}

int EquipChangeCfg::getNewEquipQua(int lvl, int qua, int index) {
  const EquipChangeMappingTable* row = find(lvl, qua, "没有找到对应武器的新品质！");
  return row ? itemAt(row->qua, index) : 0;
}

int EquipChangeCfg::getNewEquipStar(int lvl, int qua, int index) {
  const EquipChangeMappingTable* row = find(lvl, qua, "没有找到对应星级武器的新星级！");
  return row ? itemAt(row->star, index) : 0;
}

int EquipChangeCfg::getNewEquipLvl(int lvl, int qua, int) {
  const EquipChangeMappingTable* row = find(lvl, qua, "没有找到对应星级武器的新等级！");
  return row ? row->lvl : 0;
}
