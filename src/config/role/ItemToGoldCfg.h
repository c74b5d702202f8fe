#pragma once

#include <string>

#include "config/RowStore.h"

struct ItemToGoldDef {
  int index = 0;
  int protoId = 0;
  int compensationGold = 0;
};

/// The gold that is paid in compensation for an item.
class ItemToGoldCfg {
 public:
  static void load(const std::string& path);

  static const ItemToGoldDef* getItemToGoldDef(int protoId);

  static RowStore<ItemToGoldDef> mData;
};
