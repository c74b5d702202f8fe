#pragma once

#include <string>
#include <vector>

#include "config/shop/RandGoodsCfg.h"

/// The guild's shop.
class GuildGoodsCfg : public RandGoodsCfgBase {
 public:
  void read();

  /// Makes mRemainGoods the goods that are not among the `ids` on sale.
  void RemainGoods(const std::vector<int>& ids);
  int getRemainGoodsSize() const { return static_cast<int>(mRemainGoods.size()); }

  std::vector<const RandGoodsDef*> mRemainGoods;
};

struct ChampaGoodsDef {
  int index = 0;
  int goods_id = 0;
  int goods_num = 0;
  int consume = 0;
  int occupied = 0;
  std::string pic;
  std::string goods_name;
  std::string goods_desc;
};

/// The goods for guilds that occupy territory. Not loaded at start-up.
class GuildChampaGoodsCfg {
 public:
  static void load();
  static void readChampaGoods(const Table& file);
  static void readOccupiedConfig(const Table& file);

  static const ChampaGoodsDef* getChampaGoods(int index) { return mChampaGoods.find(index); }
  /// 0 for a rank that the table lacks.
  static int getOccupied(int rank) { return valueAt(mOccupied, rank); }

 private:
  static inline RowStore<ChampaGoodsDef> mChampaGoods;
  static inline std::map<int, int> mOccupied;
};
