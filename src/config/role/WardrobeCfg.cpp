/*
 * Reads parallel lists from one section, an item for each level, and turns them into a vector of
 * levels for getWardrobeCfg.
 */
#include "config/role/WardrobeCfg.h"

#include "config/RowStore.h"
#include "config/Table.h"

bool WardrobeCfg::load(const std::string& path) {
  const Table table(path);
  const Section common = table["common"];
  // Limits the loop below, however large the number in the file is.
  maxLvl = std::min(common.integer("maxlvl"), Section::kMaxCount);
  const FieldList needexp = common.list("needexp");
  const FieldList atk = common.list("atk");
  const FieldList def = common.list("def");
  const FieldList hp = common.list("hp");
  const FieldList hit = common.list("hit");
  const FieldList dodge = common.list("dodge");
  const FieldList cri = common.list("cri");

  cfg.clear();
  for (int i = 0; i < maxLvl; ++i) {
    WardrobeCfgDef& level = cfg.emplace_back();
    level.setNeedexp(needexp[i].atoi());
    level.setAtk(atk[i].atoi());
    level.setDef(def[i].atoi());
    level.setHp(hp[i].atoi());
    level.setHit(hit[i].atof());
    level.setDodge(dodge[i].atof());
    level.setCri(cri[i].atof());
  }
  return true;
}

// Level 1 is at index 0. The subtraction is done in long long, so even the lowest int can't
// overflow.
const WardrobeCfgDef* WardrobeCfg::getWardrobeCfg(int level) { return findItem(cfg, level - 1LL); }
