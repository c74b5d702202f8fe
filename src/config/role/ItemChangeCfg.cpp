/*
 * Loads the item exchange table, keyed by the id of the item that changes, and looks its rows up.
 */
#include "config/role/ItemChangeCfg.h"

#include "config/Cfgable.h"
#include "config/Table.h"

void ItemChangeCfg::read(const Table& table) {
  mRows.clear();
  for (const Section& row : table) {
    const ItemChangeDef def{
        .proto_id = row.integer("proto_id"),
        .goal_id = row.integer("goal_id"),
        .change = row.real("change"),
        .compensation_rmb = row.integer("compensation_rmb"),
    };
    // The first row of an id wins, so later repeats have no effect.
    mRows.keepFirst(def.proto_id, def);
  }
}

const ItemChangeDef* ItemChangeCfg::getCfg(int protoId) const {
  const ItemChangeDef* row = mRows.find(protoId);
  return row ? row : &mDefaultRow;
}

void ItemChangeCfgMgr::load() { sCfg.read(Table(Cfgable::getFullFilePath("item_change.ini"))); }
