/*
 * Reads a shop's goods and refresh settings and draws a weighted random selection from them.
 * readMerchant empties the goods, so readGoods has to follow it. randGoods gathers the weights of
 * the goods in reach and turns the positions that draw returns into pointers into mGoods, which
 * the next load makes invalid.
 */
#include "config/shop/RandGoodsCfg.h"

#include <algorithm>

#include "common/Log.h"
#include "common/Random.h"
#include "config/Table.h"
#include "config/shop/VipCfg.h"

namespace {

std::array<int, 2> readPair(const FieldList& items) { return {items[0].strict(), items[1].strict()}; }

int refreshTimes(const RowStore<int>& limits, int vipLvl) {
  const int* times = limits.atOrAbove(vipLvl);
  // A negative level would still find the lowest range, so the bounds are checked as well as the
  // row.
  if (times && vipLvl >= 0 && vipLvl <= VipPrivilegeCfg::getMaxLvl()) return *times;
  Log::error("role vip level ERROR !!!");
  return 0;
}

}  // namespace

RowStore<int> RandGoodsCfgBase::readRanges(const Section& section) {
  RowStore<int> values;
  // Only the high end is kept: "1-10" is stored under 10, where level 4 finds it.
  for (const std::string& range : section.keys())
    values.keepFirst(Field(range).split("-")[1].strict(), section.integer(range));
  return values;
}

void RandGoodsCfgBase::readMerchant(const Table& file) {
  cfgGoods.clear();
  mGoods.clear();
  mVipRefreshLimit.clear();
  mUseViplvlRefreshLimit = false;

  mRmb = file["rmb"].integer("rmb");
  mFree = file["free"].integer("free");
  mTime = file["time"].integer("time");
  mLvlGoods = readRanges(file["lvlgoods"]);
  mUseGuildViplvlRefreshLimit = file["use_viplvl_refresh_limit"]["use_guild_viplvl_refresh_limit"] == "true";
  mGuildVipRefreshLimit =
      mUseGuildViplvlRefreshLimit ? readRanges(file["guild_viplvl_refresh_limit"]) : RowStore<int>();
}

void RandGoodsCfgBase::readGoods(const Table& file) {
  cfgGoods.clear();
  mGoods.clear();
  for (const Section& row : file) {
    mGoods.push_back({
        .id = row.name().strict(),
        .lvl = row.integer("lvl"),
        .pro = row.integer("pro"),
        .consume = readPair(row.list("consume")),
        .brmb = readPair(row.list("brmb")),
        .consume_pro = row.real("consume_pro", 0.5f),
        .desc = row.localised("desc"),
    });
  }
  // Equal levels keep their order. The index is built after the sort, because sorting moves the
  // rows its pointers lead to.
  std::stable_sort(mGoods.begin(), mGoods.end(), GoodsVecCmp);
  for (const RandGoodsDef& goods : mGoods) cfgGoods.try_emplace(goods.id, &goods);
}

std::vector<int> RandGoodsCfgBase::draw(int level, std::vector<int> weights) const {
  const int* wanted = mLvlGoods.atOrAbove(level);
  // A level past the last range, or a range that says 0, takes the last range's number.
  if (!wanted || *wanted == 0) wanted = mLvlGoods.last();
  const int candidates = static_cast<int>(weights.size());
  // With 6 wanted and 4 candidates, 4 are drawn.
  const int count = wanted ? std::clamp(*wanted, 0, candidates) : 0;

  for (int& weight : weights) weight = std::max(weight, 0);
  std::vector<int> positions(count);
  getRands(weights.data(), candidates, count, positions.data(), false);
  return positions;
}

void RandGoodsCfgBase::randGoods(int level, std::vector<const RandGoodsDef*>& out) const {
  std::vector<int> weights;
  // The goods in reach form the front of the sorted mGoods, so a position in weights is also one
  // in mGoods.
  for (const RandGoodsDef& goods : mGoods) {
    if (goods.lvl <= level) weights.push_back(goods.pro);
  }
  for (const int position : draw(level, weights)) out.push_back(&mGoods[position]);
}

int RandGoodsCfgBase::getVipRefreshTimes(int vipLvl) const { return refreshTimes(mVipRefreshLimit, vipLvl); }

int RandGoodsCfgBase::getGuildVipRefreshTimes(int vipLvl) const { return refreshTimes(mGuildVipRefreshLimit, vipLvl); }
