#include "config/guild/GuildGoodsCfg.h"

#include <algorithm>

#include "config/Cfgable.h"
#include "config/Table.h"

void GuildGoodsCfg::read() {
  mRemainGoods.clear();
  readMerchant(Table(Cfgable::getFullFilePath("guildmerchant.ini")));
  readGoods(Table(Cfgable::getFullFilePath("guildgoods.ini")));
}

void GuildGoodsCfg::RemainGoods(const std::vector<int>& ids) {
  mRemainGoods.clear();
  for (const RandGoodsDef& goods : mGoods) {
    if (std::find(ids.begin(), ids.end(), goods.id) == ids.end()) mRemainGoods.push_back(&goods);
  }
}

void GuildChampaGoodsCfg::load() {
  readChampaGoods(Table(Cfgable::getFullFilePath("guildchampagoods.ini")));
  readOccupiedConfig(Table(Cfgable::getFullFilePath("guildoccupiedconfig.ini")));
}

void GuildChampaGoodsCfg::readChampaGoods(const Table& file) {
  mChampaGoods.clear();
  for (const Section& row : file) {
    const ChampaGoodsDef def{
        .index = row.integer("index"),
        .goods_id = row.integer("goods_id"),
        .goods_num = row.integer("goods_num"),
        .consume = row.integer("consume"),
        .occupied = row.integer("occupied"),
        .pic = row.text("pic"),
        .goods_name = row.text("goods_name"),
        .goods_desc = row.text("goods_desc"),
    };
    mChampaGoods.keepFirst(def.index, def);
  }
}

void GuildChampaGoodsCfg::readOccupiedConfig(const Table& file) {
  mOccupied.clear();
  for (const Section& row : file) mOccupied.try_emplace(row.integer("rank"), row.integer("num"));
}
