#pragma once

#include "config/RowStore.h"

class Table;

struct ItemChangeDef {
  int proto_id = 0;
  int goal_id = 0;
  float change = 0;
  int compensation_rmb = 0;
};

/// "item_change.ini": the item that another changes into.
class ItemChangeCfg {
 public:
  void read(const Table& table);

  /// Never null: an unknown id gives a row of zeros.
  const ItemChangeDef* getCfg(int protoId) const;

 private:
  RowStore<ItemChangeDef> mRows;
  ItemChangeDef mDefaultRow;
};

class ItemChangeCfgMgr {
 public:
  static void load();

  static inline ItemChangeCfg sCfg;
};
