/*
 * Connects the general reward functions to the item, money and text tables. Each wrapper adds the
 * one argument that its namesake with the longer parameter list needs: the catalog of lookups or
 * the list of currency kinds.
 */
#include "config/role/RewardTables.h"

#include "common/MultiLanguageAdapter.h"
#include "config/role/ItemCfg.h"
#include "config/system/MoneyCfg.h"

namespace {

// An unknown id gives nullopt, which stays distinct from a known item whose name or icon is empty.
std::optional<RewardCatalog::Item> findCatalogItem(int itemId) {
  const ItemCfgDef* item = ItemCfg::getCfg(itemId);
  if (!item) return std::nullopt;
  return RewardCatalog::Item{item->ReadStr("name"), item->ReadStr("icon")};
}

std::optional<std::string> findCurrencyIcon(const std::string& kind) {
  const moneyRes* money = moneyResCfg::getMoneyRes(kind);
  if (!money) return std::nullopt;
  return money->icon;
}

}  // namespace

const RewardCatalog& rewardCatalog() {
  // Built once, on the first call. It holds functions rather than rows, so each lookup asks the
  // tables anew.
  static const RewardCatalog kCatalog{
      .item = findCatalogItem,
      .currencyIcon = findCurrencyIcon,
      .currencyName = MoneyCfg::getName,
      .localisedText = [](int number) { return localText(number); },
  };
  return kCatalog;
}

void rewardsCmds2ItemArray(const std::vector<std::string>& commands, std::vector<ItemGroup>& items,
                           std::vector<RewardData>& currencies) {
  // The kinds are collected on every call, so they follow the money table as it stands at that
  // moment.
  std::vector<std::string> kinds;
  for (const moneyRes* money : moneyResCfg::getAllMoneys()) kinds.push_back(money->moneytype);
  rewardsCmds2ItemArray(commands, items, currencies, kinds);
}

void parsedAwards2GetItemArray(const std::string& text, std::vector<MailItemInfoParse>& rows) {
  parsedAwards2GetItemArray(text, rows, rewardCatalog());
}

void reward2MailFormat(const RewardStruct& totals, const std::vector<ItemGroup>& items, std::vector<std::string>* texts,
                       std::vector<std::string>* commands, bool amountFirst) {
  reward2MailFormat(totals, items, texts, commands, amountFirst, rewardCatalog());
}
