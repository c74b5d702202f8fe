/*
 * Loads the products sold for real money, the month cards with their days, and the repaired
 * recharges, each into its own store. Queries hand out pointers to the stored rows, so a caller
 * must not keep them across another load of the same table.
 */
#include "config/shop/ChargeCfg.h"

#include <algorithm>

namespace {

/// The id of "item 101*5"; 0 for any other form.
int awardItemId(Field award) {
  constexpr std::string_view kWord = "item";
  // For "item 101*5" the rest is " 101*5", of which atoi takes 101 and stops at the asterisk.
  return award.view().starts_with(kWord) ? Field(award.view().substr(kWord.size())).atoi() : 0;
}

/// The last award also serves the days for which none is listed.
std::vector<MonthCardCfgDef> readDays(const Section& card) {
  const FieldList indexes = card.list("indexs");
  const FieldList days = card.list("days");
  const FieldList awards = card.list("awarditems");
  std::vector<MonthCardCfgDef> entries;
  for (std::size_t i = 0; i < indexes.size(); ++i) {
    // The three lists run in parallel and indexes sets the number of days. With five days and
    // three awards, days four and five both take the third award.
    entries.push_back({indexes[i].strict(), days[i].strict(), awardItemId(awards[std::min(i, awards.size() - 1)])});
  }
  return entries;
}

}  // namespace

void ChargeCfg::load(const std::string& path) {
  cfg.clear();
  for (const Section& row : Table(path, "chargeMultiLanguage.ini")) {
    const ChargeCfgDef def{
        .index = row.integer("index"),
        .product_name = row.localised("product_name"),
        .diamond_num = row.integer("diamond_num"),
        .rmb_num = row.real("rmb_num"),
        .is_hot = row.flag("is_hot"),
        .platform = row.text("platform"),
        .product_id = row.text("product_id"),
    };
    // Here the later of two rows with one index wins, unlike the month cards below.
    cfg.keepLast(def.index, def);
  }
}

std::vector<const ChargeCfgDef*> ChargeCfg::getChargeList(const std::string& platform) {
  return cfg.select([&](const ChargeCfgDef& product) { return product.platform == platform; });
}

void MonthCardCfgMgr::load(const std::string& path) {
  monthCardCfgs.clear();  // of two rows with one index the first stays, but not one of an earlier reading
  for (const Section& row : Table(path)) {
    const MonthCardCfg card{
        .monthCardDefs = readDays(row),
        .needRmb = row.integer("needrmb"),
        .totalCount = row.integer("totalcount"),
        .awardNum = row.integer("index"),
        .startTime = row["startdate"].date(),
        .endTime = row["overdate"].date(),
    };
    monthCardCfgs.keepFirst(card.awardNum, card);
  }
}

const MonthCardCfg* MonthCardCfgMgr::getMonthCardCfgByTime(int time) {
  const MonthCardCfg* next = nullptr;
  for (const auto& [id, card] : monthCardCfgs) {
    // Cards come by rising id, and <= lets a later one replace an equal end. With ends 100, 200,
    // 200 and time 150, the first is passed over, the second taken, then the third replaces it. A
    // card that ends exactly at time still counts.
    if (card.endTime >= time && (!next || card.endTime <= next->endTime)) next = &card;
  }
  return next;
}

void RepairRmbCfg::load(const std::string& path) {
  readRows(Table(path), [](const Section& row) {
    return RepairRmbCfgDef{
        .index = row.integer("index"),
        .roleid = row.integer("roleid"),
        .orderid = row.text("orderid"),
        .serverid = row.integer("serverid"),
        .platform = row.text("platform"),
        .amount = row.real("amount"),
    };
  });
}
