/*
 * Loads the compensation table into a static store and looks rows up by item.
 */
#include "config/role/ItemToGoldCfg.h"

#include "config/Table.h"

RowStore<ItemToGoldDef> ItemToGoldCfg::mData;

void ItemToGoldCfg::load(const std::string& path) {
  for (const Section& row : Table(path)) {
    const ItemToGoldDef def{
        .index = row.integer("index"),
        .protoId = row.integer("proto_id"),
        .compensationGold = row.integer("compensation_gold"),
    };
    // Keyed by protoId, not by index; the first row of an item counts.
    mData.keepFirst(def.protoId, def);
  }
}

const ItemToGoldDef* ItemToGoldCfg::getItemToGoldDef(int protoId) { return mData.find(protoId); }
