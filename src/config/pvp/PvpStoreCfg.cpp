/*
 * Loads the goods of two point stores and their description texts, and finds goods by index and
 * texts by id. Both stores share one row reader; the second adds an honor requirement and leaves
 * out one store type.
 */
#include "config/pvp/PvpStoreCfg.h"

#include "config/Table.h"

namespace {

constexpr int kSkippedStoreType = 1;

PvpStoreGoodsDef readGoods(const Section& row) {
  return {
      .index = row.integer("index"),
      .id = row.integer("id"),
      .consume = row.integer("consume"),
      .descId = row.has("desc") ? 0 : row.integer("desc_id"),
      .desc = row.text("desc"),
  };
}

}  // namespace

void PvpStoreCfg::load(const std::string& path) {
  mPvpGoods.clear();
  for (const Section& row : Table(path)) mPvpGoods.push_back(readGoods(row));
}

const PvpStoreGoodsDef* PvpStoreCfg::getGoodsDefByIdx(int index) {
  return findRow(mPvpGoods, &PvpStoreGoodsDef::index, index);
}

void SynPvpStoreCfg::load(const std::string& path) {
  mSynPvpGoods.clear();
  for (const Section& row : Table(path)) {
    if (row.integer("store_type") == kSkippedStoreType) continue;
    mSynPvpGoods.push_back({readGoods(row), row.integer("need_honor")});
  }
}

const SynPvpStoreGoodsDef* SynPvpStoreCfg::getGoodsDefByIdx(int index) {
  // `index` belongs to the base struct, so its member pointer has the base's type and deduction
  // would clash with the list's element type. Naming the types lets it convert.
  return findRow<SynPvpStoreGoodsDef, int>(mSynPvpGoods, &SynPvpStoreGoodsDef::index, index);
}

void StoreDescriptions::load(const std::string& path) {
  mTexts.clear();
  for (const Section& row : Table(path)) mTexts.keepFirst(row.integer("id"), row.text("desc"));
}

std::string StoreDescriptions::textOf(int descId) const {
  const std::string* text = mTexts.find(descId);
  return text ? *text : std::string();
}
