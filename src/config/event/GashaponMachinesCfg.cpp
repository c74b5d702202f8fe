/*
 * Loads the capsule machine's tables into static members and answers lookups on them. load has to
 * run first: it fills the qualities and the draw thresholds, then calls loadAwards, which needs
 * the thresholds to know how many prop columns an award has. The getters then search by quality,
 * level, VIP level or number of draws.
 */
#include "config/event/GashaponMachinesCfg.h"

#include "config/RowStore.h"
#include "config/Table.h"

void GashaponMachinesCfg::load(const std::string& mainPath, const std::string& awardPath) {
  mQuaItems.clear();
  mAwardItems.clear();
  mTimeNumProp.clear();
  const Table table(mainPath);
  mIsOpen = table["is_open"].integer("is_open") != 0;
  if (!mIsOpen) return;

  mTimeNumProp = table["prop"].list("prop").stricts();
  mQuaCount = table["is_open"].count("qua_count");
  for (int quality = 1; quality <= mQuaCount; ++quality) {
    const Section row = table[numbered("qua", quality)];
    const FieldList offers = row.list("special_offers");
    mQuaItems[quality] = {
        .qua = quality,
        .only_sell = row.integer("only_sell"),
        .refresh_time = row.integer("refresh_time"),
        .can_everyday_free_get = row.integer("can_everyday_free_get"),
        .everyday_free_times = row.integer("everyday_free_times"),
        .sell_price = row.integer("sell_price"),
        .buy_limit = row.integer("buy_limit"),
        .viplvl_buy_limit = row.list("viplvl_buy_limit").stricts(),
        .is_have_special_offers = row.integer("is_have_special_offers"),
        .special_offers = {offers[0].strict(), offers[1].strict()},
        .icon = row.text("icon"),
        .desc = row.localised("desc"),
        .isValid = true,
    };
  }
  loadAwards(awardPath);
}

void GashaponMachinesCfg::loadAwards(const std::string& path) {
  for (const Section& row : Table(path)) {
    GashaponMachinesAwardItem award{.item_id = row.integer("item_id"), .item_count = row.integer("item_count")};
    for (int number = 1; number <= std::ssize(mTimeNumProp); ++number)
      award.props.push_back(row.integer(numbered("prop", number)));
    // Only the upper end of the range is kept: "1-30" files the award under 30, together with the
    // others of that quality and upper end.
    mAwardItems[row.integer("qua")][row.list("lvl", "-")[1].atoi()].push_back(award);
  }
}

GashaponMachinesQuaItem GashaponMachinesCfg::getGashaponMachinesQuaItem(int quality) {
  return valueAt(mQuaItems, quality);
}

std::vector<GashaponMachinesAwardItem> GashaponMachinesCfg::getGashaponMachinesAwardItemByLvl(int quality, int level) {
  const auto pools = mAwardItems.find(quality);
  if (pools == mAwardItems.end()) return {};
  // With pools under 30 and 60, level 30 finds the first, 31 the second and 61 none. Lower ends
  // are not stored, so a level below the first range gets the first pool too.
  const auto pool = pools->second.lower_bound(level);
  return pool == pools->second.end() ? std::vector<GashaponMachinesAwardItem>() : pool->second;
}

int GashaponMachinesCfg::getViplvlBuyTimesLimit(int quality, int vipLevel) {
  constexpr int kHighestVipLevel = 10;
  return vipLevel <= kHighestVipLevel ? itemAt(getGashaponMachinesQuaItem(quality).viplvl_buy_limit, vipLevel) : 0;
}

int GashaponMachinesCfg::getTimeNumIndex(int draws) {
  // With thresholds 0, 10 and 50, 10 draws give position 0 and 11 give 1. The size becomes an int
  // before the subtraction, so an empty list starts at -1 and ends in 0.
  for (int position = static_cast<int>(mTimeNumProp.size()) - 1; position > 0; --position) {
    if (mTimeNumProp[position] < draws) return position;
  }
  return 0;
}
