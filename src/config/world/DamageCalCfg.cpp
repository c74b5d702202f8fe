/*
 * Holds the damage coefficients as bands of levels, each row naming the highest level it covers.
 * Lookup scans from the start and relies on the ascending order that the load establishes at its
 * end.
 */
#include "config/world/DamageCalCfg.h"

#include <algorithm>

#include "config/Table.h"

bool DamageCalDefCmp(const DamageCalDef& a, const DamageCalDef& b) { return a.getLevel() < b.getLevel(); }

void DamageCalCfg::load(const std::string& path) {
  datas.clear();
  for (const Section& row : Table(path)) {
    DamageCalDef& band = datas.emplace_back();
    band.setLevel(row.integer("lv"));
    band.setHitValue(row.integer("hitValue"));
    band.setDefMultiple(row.integer("defMultiple"));
    band.setDefValue(row.integer("defValue"));
    band.setCriMultiple(row.integer("criMultiple"));
    band.setCriValue(row.integer("criValue"));
    band.setActualCriMultiple(row.integer("actualCriMultiple"));
    band.setActualCriValue(row.integer("actualCriValue"));
    band.setHolyHurtMultiple(row.integer("holyHurtMultiple"));
  }
  // A stable sort keeps rows of equal level in file order, so the first of them is the one that
  // lookups return.
  std::stable_sort(datas.begin(), datas.end(), DamageCalDefCmp);
}

const DamageCalDef* DamageCalCfg::getDataByLvl(int level) {
  for (const DamageCalDef& band : datas) {
    // With rows for levels 10 and 20, level 10 gets the first row, level 11 the second, and level
    // 21 none.
    if (band.getLevel() >= level) return &band;
  }
  return nullptr;
}
