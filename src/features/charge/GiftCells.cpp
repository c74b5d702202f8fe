/*
 * Turns award texts into grid cells and the texts shown with them. An award text is split into
 * commands, which the reward reader sorts into an item list and currency totals, and giftCells
 * makes one list of both. An item id of 0 marks a currency, and the count's format depends on it.
 */
#include "features/charge/GiftCells.h"

#include <array>

#include "common/Rewards.h"
#include "common/String.h"
#include "config/role/ItemCfg.h"
#include "engine/text/Label.h"
#include "uilogic/Kit.h"
#include "uilogic/UIMgr.h"

namespace charge {
namespace {

// In the order of the totals in giftCells, which picks the picture by position; a change to one
// needs the same change to the other.
constexpr const char* kCurrencyImages[] = {"VipUI_Award_Exp.png",      "VipUI_Award_Gold.png",
                                           "VipUI_Award_Batpoint.png", "VipUI_Award_Consval.png",
                                           "VipUI_Award_Diamond.png",  "VipUI_Award_Energy.png"};
constexpr int kDescribedType = 3;  // items whose description is "a*b" show only b

}  // namespace

std::vector<std::string> commandsOf(const std::string& award) {
  std::vector<std::string> commands;
  for (const String& part : String(award).split(";")) {
    if (!part.str().empty()) commands.push_back(part.str());
  }
  return commands;
}

std::vector<GiftCell> giftCells(const std::vector<std::string>& commands) {
  std::vector<ItemGroup> items;
  RewardStruct read;
  rewardsCmds2ItemArray(commands, items, read);
  const std::array totals{read.exp, read.gold, read.batpoint, read.consval, read.rmb, read.fat};
  std::vector<GiftCell> cells;
  for (const ItemGroup& item : items) {
    const ItemCfgDef* row = ItemCfg::getCfg(item.itemId);
    // An item without a config row still gets a cell, with a stand-by picture, so cell positions
    // keep matching the item array.
    cells.push_back({item.itemId, item.count, row ? row->ReadStr("icon") + ".png" : "Lottery_random.png"});
  }
  for (std::size_t kind = 0; kind < totals.size(); ++kind) {
    if (totals[kind] > 0) cells.push_back({0, totals[kind], kCurrencyImages[kind]});
  }
  return cells;
}

std::vector<GiftCell> giftCellsOfItem(int itemId) {
  const ItemCfgDef* item = ItemCfg::getCfg(itemId);
  if (!item) return {};
  return giftCells(commandsOf(item->ReadStr("oitems")));
}

std::string countText(const GiftCell& cell) {
  return cell.itemId > 0 ? std::to_string(cell.count) : UIMgr::setShowNum(cell.count);
}

void addCellCount(engine::Node& parent, engine::Point at, const std::string& text) {
  engine::Label& count = addLabel(parent, text, 18);
  // Placed by its centre: a text 20 wide at x 0 is centred at 20 and ends at 30.
  count.setPosition({at.x + 30 - count.getContentSize().width * 0.5f, at.y - 27});
  outline(count);
  count.setDepth(10);
}

std::string itemText(int itemId, const std::string& key) {
  const ItemCfgDef* item = ItemCfg::getCfg(itemId);
  if (!item) return {};
  if (key != "desc") return item->ReadStr(key);
  if (item->ReadInt("type") == kDescribedType) {
    // "a*b*c" gives "b"; a text without a star falls through to the item's usual description.
    const std::vector<String> parts = String(item->ReadStr(key)).split("*");
    if (parts.size() > 1) return parts[1].str();
  }
  return item->shownDesc();
}

}  // namespace charge
