/*
 * Loads a shop's randomly drawn goods, its timed offers and its exchange offers, and picks those
 * that suit a player or a moment. Goods for the draw are filtered by level and VIP level, then
 * weighted. Offers can be chosen in two ways: by their own dates against the clock, or by the
 * opening of their whole section at a time the caller gives. The lists returned point into the
 * stores, so reading the tables again invalidates them.
 */
#include "config/shop/MysteriousCfg.h"

#include "common/Clock.h"
#include "config/Cfgable.h"
#include "config/Table.h"

namespace {

// "5-20" gives the low end 5 and the high end 20.
IntRange readStrictRange(const std::string& text) {
  const FieldList ends = Field(text).split("-");
  return {ends[0].strict(), ends[1].strict()};
}

MysteriousOffer readOffer(const Section& row) {
  return {
      .index = row.integer("index"),
      .id = row.integer("id"),
      .sale = row.text("sale"),
      .desc = row.localised("desc"),
      .start_time = row["start_time"].date(),
      .end_time = row["end_time"].date(),
      .limit_num = row.integer("limit_num"),
      .rank = row.integer("rank"),
      .after_openserver_days = row.integer("after_openserver_days"),
  };
}

// Both ends are exclusive: an offer is not yet current in the very second it starts, and no longer
// in the one it ends.
bool isNowBetween(int start, int end) { return start < Clock::now() && Clock::now() < end; }

// Adds to out without clearing it, so the caller decides whether to start from an empty list.
template <typename Offer>
void appendCurrent(const RowStore<Offer>& offers, std::vector<const Offer*>& out) {
  for (const auto& [index, offer] : offers) {
    if (isNowBetween(offer.start_time, offer.end_time)) out.push_back(&offer);
  }
}

}  // namespace

MysteriousCfg MysteriousCfgMgr::sCfg;

MysteriousCfg::Opening MysteriousCfg::Opening::read(const Section& section) {
  return {{section["start_time"].date(), section["end_time"].date()}, section.integer("is_delay")};
}

bool MysteriousCfg::Opening::isOpenNow() const { return isNowBetween(period.low, period.high); }

// The merchant file also holds the openings that govern the timed and exchange offers, so these
// files belong together.
void MysteriousCfg::read() {
  readMerchant(Table(Cfgable::getFullFilePath("activitymerchant.ini")));
  readGoods(Table(Cfgable::getFullFilePath("activitygoods.ini")));
  readTimeActivaityGoods(Table(Cfgable::getFullFilePath("time_limit_buy.ini")));
  readExchangeGoods(Table(Cfgable::getFullFilePath("shop_exchange.ini")));
  readPrintGoods(Table(Cfgable::getFullFilePath("print_buy.ini")));
}

void MysteriousCfg::readMerchant(const Table& file) {
  // The class name is needed: without it this function would call itself without end.
  RandGoodsCfgBase::readMerchant(file);
  mGold = file["gold"].integer("gold");
  mGoldFree = file["goldfree"].integer("free");
  mTimeGoodsDesc = file["time_limit_buy_desc"].text("desc");
  // Only the text "true" turns the limit on; a value such as 1 leaves it off.
  mUseViplvlRefreshLimit = file["use_viplvl_refresh_limit"]["use_viplvl_refresh_limit"] == "true";
  // Read only when the limit is on, so test the flag before relying on these ranges.
  if (mUseViplvlRefreshLimit) mVipRefreshLimit = readRanges(file["viplvl_refresh_limit"]);
  mTimeLimit = Opening::read(file["time_limit_buy"]);
  mExchange = Opening::read(file["shop_exchange"]);
}

void MysteriousCfg::readGoods(const Table& file) {
  mMysteriousGoods.clear();
  for (const Section& row : file) {
    const FieldList consume = row.list("consume");
    // A row without viplvl is open to VIP levels 0 to 10. The two items of consume are stored as a
    // pair, in their order in the file.
    const MysteriousGoodsDef def{
        .index = row.integer("index"),
        .id = row.integer("id"),
        .lvl = readStrictRange(row.text("lvl")),
        .viplvl = readStrictRange(row.text("viplvl", "0-10")),
        .pro = row.integer("pro"),
        .type = row.integer("type"),
        .consume = {consume[0].strict(), consume[1].strict()},
        .desc = row.localised("desc"),
        .sale = row.text("sale"),
    };
    mMysteriousGoods.keepFirst(def.index, def);
  }
}

void MysteriousCfg::readTimeActivaityGoods(const Table& file) {
  mMysteriousTimeGoods.clear();
  for (const Section& row : file) {
    // The shared offer part comes first, then type and consume by position. Both are ints, so
    // swapping them would still compile.
    const MysteriousTimeGoodsDef def{readOffer(row), row.integer("type"), row.integer("consume")};
    mMysteriousTimeGoods.keepFirst(def.index, def);
  }
}

void MysteriousCfg::readExchangeGoods(const Table& file) {
  // This list points into mExchangeGoods, so it is emptied before the rows it refers to go away.
  mPropsExchange.clear();
  mExchangeGoods.clear();
  for (const Section& row : file) {
    const MysteriousExchangeDef def{readOffer(row), row["lvl"].range(), row.integer("exchange_id"), row.integer("num")};
    mExchangeGoods.keepFirst(def.index, def);
  }
}

void MysteriousCfg::readPrintGoods(const Table& file) {
  mPrintOpenLvl = file["common"].integer("openlvl");
  mPrintMinQua = file["common"].integer("min_qua");
}

// Confirms that an index and an id belong to the same row; an unknown index gives false.
bool MysteriousCfg::checkIsIndex(int index, int id) const {
  const MysteriousGoodsDef* goods = getMysteriousGoodsDef(index);
  return goods && goods->id == id;
}

void MysteriousCfg::randGoods(int level, int vipLvl, std::vector<const MysteriousGoodsDef*>& out) const {
  std::vector<const MysteriousGoodsDef*> candidates;
  std::vector<int> weights;
  for (const auto& [index, goods] : mMysteriousGoods) {
    if (!goods.lvl.contains(level) || !goods.viplvl.contains(vipLvl)) continue;
    // Both lists grow together, so a position in weights is also one in candidates.
    candidates.push_back(&goods);
    weights.push_back(goods.pro);
  }
  // draw returns positions among the candidates, not goods indexes: if goods 4, 7 and 9 are read
  // and 7 is filtered out, position 1 means goods 9.
  for (const int position : draw(level, weights)) out.push_back(candidates[position]);
}

void MysteriousCfg::getMysteriousTimeGoodsMap(std::vector<const MysteriousTimeGoodsDef*>& out) const {
  appendCurrent(mMysteriousTimeGoods, out);
}

// Judges by the section's opening and the given time, where getMysteriousTimeGoodsMap uses only
// each offer's dates and the clock.
std::vector<const MysteriousTimeGoodsDef*> MysteriousCfg::getMyMysteriousTimeGoodsInLimitTime(int time) const {
  std::vector<const MysteriousTimeGoodsDef*> goods = mMysteriousTimeGoods.all();
  std::erase_if(goods, [&](const MysteriousOffer* offer) { return !mTimeLimit.offers(*offer, time); });
  return goods;
}

void MysteriousCfg::getExchangeGoods(std::vector<const MysteriousExchangeDef*>& out) const {
  appendCurrent(mExchangeGoods, out);
}

// Rebuilds the member list on each call and returns a copy, so a later call does not alter a list
// already handed out.
std::vector<const MysteriousExchangeDef*> MysteriousCfg::getPropsExchangeByLvl(int lvl, int time) {
  mPropsExchange = mExchangeGoods.all();
  std::erase_if(mPropsExchange, [&](const MysteriousExchangeDef* offer) {
    // Only the upper end of the level range is tested: an offer for 30 to 40 is kept at level 20
    // and dropped at 41.
    return offer->lvl.high < lvl || !mExchange.offers(*offer, time);
  });
  return mPropsExchange;
}
