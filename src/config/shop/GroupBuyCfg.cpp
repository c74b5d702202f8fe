/*
 * Loads the group offers and the texts and switches common to them, then selects the offers for a
 * day and platform. The selection works on a list of pointers to the loaded rows, so filtering it
 * leaves the table itself whole.
 */
#include "config/shop/GroupBuyCfg.h"

#include <algorithm>

bool isFind(const GroupBuyCfgDef& offer, int day) {
  return std::find(offer.day.begin(), offer.day.end(), day) != offer.day.end();
}

void GroupBuyCfg::load(const std::string& path) {
  const Table table(path);
  // Without this section the common values stay as they were, rather than being overwritten by
  // those of missing keys.
  if (const Section common = table["common"]; common.exists()) {
    _common_activeOpen = common.integer("activeOpen");
    _common_activeClose = common.integer("activeClose");
    _common_title = common.text("title");
    _common_openDes = common.text("openDes");
    _common_content = common.text("content");
  }
  readRows(table, [](const Section& row) {
    return GroupBuyCfgDef{
        .index = row.integer("index"),
        .day = readIntegers(row["day"]),
        .cost = row.integer("cost"),
        .itemid = row.integer("itemid"),
        .itemNum = row.integer("itemNum"),
        .backPeopleCount = readIntegers(row["backPeopleCount"]),
        .backRmb = readReals(row["backRmb"]),
        .checkPerson = row.integer("checkPerson"),
        .checkHour = readIntegers(row["checkHour"]),
        .checkHMin = readIntegers(row["checkHMin"]),
        .checkSec = readIntegers(row["checkSec"]),
        .supplyfactor = readReals(row["supplyfactor"]),
        .supplyInterval = readTexts(row["supplyInterval"]),
        .platform = readTexts(row["platform"]),
        .activePlatform = row.integer("activePlatform"),
    };
  });
}

std::vector<const GroupBuyCfgDef*> GroupBuyCfgMgr::getAllGroupBuyDatas(int day, const std::string& platform) {
  constexpr int kEveryPlatform = -1;
  std::vector<const GroupBuyCfgDef*> offers = GroupBuyCfg::getAllGroupBuyCfgDef();
  std::erase_if(offers, [&](const GroupBuyCfgDef* offer) {
    const bool isListed = std::find(offer->platform.begin(), offer->platform.end(), platform) != offer->platform.end();
    // An offer must pass both tests. One for days 1 and 3 with activePlatform -1 stays on day 3
    // for any platform; with activePlatform 0 it stays only if its list names the platform.
    return !isFind(*offer, day) || (offer->activePlatform != kEveryPlatform && !isListed);
  });
  return offers;
}
