/*
 * Keeps the prices and limits of repeatable purchases, one row for each BuyType, and the lists of
 * the money tree. Loading maps section names to types; the getters then pick a list item by the
 * number of earlier purchases, by level or by times. Where a list is read with itemOrLast, its
 * last item goes on serving all higher numbers.
 */
#include "config/shop/BuyCfg.h"

#include <algorithm>

#include "common/Log.h"
#include "common/MultiLanguageAdapter.h"
#include "common/Saturating.h"
#include "config/Table.h"

namespace {

constexpr int kTextRmb = 10004;
constexpr int kTextGold = 40722;

// Names are compared exactly, so the capitals in the last two entries matter.
constexpr std::pair<std::string_view, BuyType> kSectionNames[] = {
    {"fatbuy", BuyType::Energy},
    {"elitebuy", BuyType::EliteCopy},
    {"dungbuy", BuyType::Dungeon},
    {"pvptimesbuy", BuyType::ArenaFight},
    {"teamcopyreset", BuyType::TeamCopyReset},
    {"lotterybuy", BuyType::Lottery},
    {"dailyquestbuy", BuyType::DailyQuestReset},
    {"dicelotterybuy", BuyType::DiceLottery},
    {"operatebuy", BuyType::PetEliteCopy},
    {"petadventurebuy", BuyType::PetAdventure},
    {"petadventurerobotpetrent", BuyType::PetAdventureRent},
    {"crossservicewarworshipbuy", BuyType::CrossServerWorship},
    {"crossservicewarbuy", BuyType::CrossServerFight},
    {"dragontrialbuy", BuyType::DragonTrial},
    {"dragonTrialPersonalBless", BuyType::DragonTrialPersonalBless},
    {"dragonTrialGuildBless", BuyType::DragonTrialGuildBless},
};

}  // namespace

// Sections with an unknown name all come out as None and so share one key in the store.
BuyType stringToBuyType(std::string_view name) {
  for (const auto& [section, type] : kSectionNames) {
    if (section == name) return type;
  }
  return BuyType::None;
}

CostType stringToCostType(std::string_view name) {
  if (name == "rmb") return kCostRmb;
  return name == "gold" ? kCostGold : kCostNone;
}

void BuyCfg::load(const std::string& path) {
  cfg.clear();
  for (const Section& row : Table(path)) {
    BuyCfgDef def{
        .costs = row.list("rmbcost").atois(),
        .costtype = stringToCostType(row.text("costtype")),
        .addpoint = row["addpoint"].atoi(),
        .doublelottery = row.list("doublelottery").atofs(),
        .lvltimes = row.list("lvltimes").atois(),
    };
    // The lists overrule the text of costtype, which counts only in a row that has neither. A row
    // with costtype "gold" and prices in rmbcost alone ends as kCostRmb.
    if (!def.costs.empty()) def.costtype = kCostRmb;
    for (const int price : row.list("goldcost").stricts()) {
      def.costs.push_back(price);
      def.costtype = kCostGold;
    }
    // When two sections map to one type, the later replaces the earlier.
    cfg.keepLast(stringToBuyType(row.name().view()), def);
  }
}

// With costs 10, 20, 50, one earlier purchase gives 20 and seven give 50. A negative count is
// taken as 0, and a row without prices gives kNotForSale although moneyKind is set.
int BuyCfg::getCost(BuyType type, int bought, int& moneyKind) {
  const BuyCfgDef* def = cfg.find(type);
  if (!def) return kNotForSale;
  moneyKind = def->costtype;
  return itemOrLast(def->costs, std::max(bought, 0), kNotForSale);
}

int BuyCfg::getCost(BuyType type, int bought, std::string& moneyName) {
  int moneyKind = kCostNone;
  const int price = getCost(type, bought, moneyKind);
  moneyName = costTypeToMoneyName(moneyKind);
  // Turns the kNotForSale of a missing row into 0; a row that exists but lists no price still
  // gives kNotForSale.
  return cfg.contains(type) ? price : 0;
}

int BuyCfg::getSize(BuyType type) {
  const BuyCfgDef* def = cfg.find(type);
  return def ? static_cast<int>(def->costs.size()) : -1;
}

int BuyCfg::getAddpoint(BuyType type) {
  const BuyCfgDef* def = cfg.find(type);
  return def ? def->addpoint : 0;
}

// The list starts at level 0, so the level is the index without subtracting 1: from 0, 3, 5, level
// 1 gets 3 and level 9 gets 5.
int BuyCfg::getLvlTimes(BuyType type, int level) {
  const BuyCfgDef* def = cfg.find(type);
  return def && level >= 1 ? itemOrLast(def->lvltimes, level) : 0;
}

float BuyCfg::getDouLottery(int times) {
  const BuyCfgDef* def = cfg.find(BuyType::Lottery);
  if (def && times >= 0) return itemOrLast(def->doublelottery, times);
  Log::error(" BuyCfg::getDouLottery(int times) 出错");
  return 0;
}

std::string BuyCfg::costTypeToMoneyName(int moneyKind) {
  switch (moneyKind) {
    case kCostRmb: return localText(kTextRmb);
    case kCostGold: return localText(kTextGold);
    default: return {};
  }
}

void MoneyTreeCfg::load(const std::string& path) {
  const Table table(path);
  const Section global = table["global"];
  golds = global.list("gold").atois();
  freetimes = global.list("freetimes").atois();
  consrmbs = global.list("consrmb").atois();
  // Empty items are dropped, since one after a closing semicolon would become the last factor and
  // so serve all later times.
  timesAddition = global.list("times_addition", ";", EmptyItems::Skip).atofs();
}

// Multiplies the level's gold by the factor of this shake: 1200 at factor 1.5 gives 1800. The
// saturating conversion matters because a float beyond the range of int has no defined conversion.
int MoneyTreeCfg::getGold(int level, int times) {
  if (level < 1 || times < 1) return 0;
  return saturatedInt(static_cast<float>(itemOrLast(golds, level - 1)) * itemOrLast(timesAddition, times - 1));
}

// Unlike the gold, this does not carry on past the end of the list. 1LL makes the subtraction 64
// bits wide, so no level overflows it.
int MoneyTreeCfg::getFreeTimes(int level) { return itemAt(freetimes, level - 1LL); }

int MoneyTreeCfg::getConsRmb(int paidTimes) {
  return paidTimes < 1 ? 0 : itemOrLast(consrmbs, paidTimes - 1, BuyCfg::kNotForSale);
}
