#include "uilogic/MaterialCount.h"

#include "common/Utils.h"
#include "config/role/ItemCfg.h"

std::string materialCount(int itemId, int have, int need) {
  const ItemCfgDef* item = ItemCfg::getCfg(itemId);
  return item ? Utils::makeStr("%s %d/%d", item->ReadStr("name"), have, need) : Utils::makeStr("%d/%d", have, need);
}
