/*
 * Reads currency rows into two separate stores, both keyed by moneytype: one with localised names
 * and icons, the other with names as written. Each load empties its own store first, which
 * discards the rows that earlier lookups pointed to.
 */
#include "config/system/MoneyCfg.h"

#include "config/Table.h"

void moneyResCfg::load(const std::string& path) {
  mMoneyResMap.clear();
  for (const Section& row : Table(path)) {
    const moneyRes money{
        .id = row.integer("id"),
        .type = row.integer("type"),
        .name = row.localised("name"),
        .icon = row.text("icon"),
        .moneytype = row.text("moneytype"),
    };
    mMoneyResMap.keepFirst(money.moneytype, money);
  }
}

std::vector<const moneyRes*> moneyResCfg::getAllMoneys() { return mMoneyResMap.all(); }

const moneyRes* moneyResCfg::getMoneyRes(const std::string& word) { return mMoneyResMap.find(word); }

std::string moneyResCfg::getMoneyName(const std::string& word) {
  const moneyRes* money = getMoneyRes(word);
  return money ? money->name : "";
}

std::string moneyResCfg::getIconByName(const std::string& word) {
  const moneyRes* money = getMoneyRes(word);
  // The suffix is added only to a known currency, so an unknown word gives an empty string and not
  // a bare ".png". An icon "coin" comes out as "coin.png".
  return money ? money->icon + ".png" : "";
}

void MoneyCfg::load(const std::string& path) {
  sMoneyNames.clear();
  for (const Section& row : Table(path)) {
    // The values are matched to the fields by position, so their order must follow MoneyCfgDef.
    const MoneyCfgDef money{row.integer("id"), row.integer("type"), row.text("name"), row.text("moneytype")};
    sMoneyNames.keepLast(money.moneytype, money);
  }
}

std::string MoneyCfg::getName(const std::string& word) {
  const MoneyCfgDef* money = sMoneyNames.find(word);
  return money ? money->name : "";
}
