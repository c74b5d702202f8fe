#pragma once

#include <array>
#include <string>
#include <vector>

#include "config/RowStore.h"

class Section;
class Table;

struct RandGoodsDef {
  int id = 0;
  int lvl = 0;  ///< from which it is on offer
  int pro = 0;  ///< its weight in the draw
  std::array<int, 2> consume{};
  std::array<int, 2> brmb{};
  float consume_pro = 0;
  std::string desc;
};

/// What the shops with a random selection share: the guild's shop and the mysterious merchant.
class RandGoodsCfgBase {
 public:
  virtual ~RandGoodsCfgBase() = default;

  /// Replaces the settings. It also empties the goods and the index that all shops share, so the shop whose goods
  /// belong there, the guild's, loads last.
  void readMerchant(const Table& file);
  void readGoods(const Table& file);

  static const RandGoodsDef* getGoods(int id) { return valueAt(cfgGoods, id); }
  static bool GoodsVecCmp(const RandGoodsDef& a, const RandGoodsDef& b) { return a.lvl < b.lvl; }

  /// Appends a draw of the goods that `level` has reached.
  void randGoods(int level, std::vector<const RandGoodsDef*>& out) const;

  /// The refreshes that a VIP level adds; 0, and a line in the log, for a level that the table does not cover.
  int getVipRefreshTimes(int vipLvl) const;
  int getGuildVipRefreshTimes(int vipLvl) const;
  bool isUseGuildViplvlRefreshLimit() const { return mUseGuildViplvlRefreshLimit; }

  /// Whether the goods numbered `index` is the item `id`.
  virtual bool checkIsIndex(int /*index*/, int /*id*/) const { return true; }

  int mFree = 0;  ///< free refreshes
  int mTime = 0;
  int mRmb = 0;                      ///< the price of a paid refresh
  std::vector<RandGoodsDef> mGoods;  ///< by rising level

 protected:
  /// A section whose keys are ranges "low-high", by their high ends.
  static RowStore<int> readRanges(const Section& section);

  /// As many positions in `weights` as `level` is offered goods, drawn without repeats. Once no weight is left, the
  /// remaining positions are 0.
  std::vector<int> draw(int level, std::vector<int> weights) const;

  RowStore<int> mVipRefreshLimit;
  bool mUseViplvlRefreshLimit = false;

 private:
  static inline std::map<int, const RandGoodsDef*> cfgGoods;

  RowStore<int> mLvlGoods;
  RowStore<int> mGuildVipRefreshLimit;
  bool mUseGuildViplvlRefreshLimit = false;
};
