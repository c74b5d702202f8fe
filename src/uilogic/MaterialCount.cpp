#include "uilogic/MaterialCount.h"

#include "common/MultiLanguageAdapter.h"
#include "common/Utils.h"
#include "config/role/ItemCfg.h"

namespace {

/// The name and the two counts, in the order that the language puts them.
constexpr int kTextMaterialCount = 72861;

}  // namespace

std::string materialCount(int itemId, int have, int need) {
  const ItemCfgDef* item = ItemCfg::getCfg(itemId);
  return item ? localText(kTextMaterialCount, item->ReadStr("name"), have, need) : Utils::makeStr("%d/%d", have, need);
}
