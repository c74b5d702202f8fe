#pragma once

#include <climits>
#include <string>
#include <string_view>
#include <vector>

#include "config/RowStore.h"

/// What a player can buy again and again.
enum class BuyType {
  None,
  Energy,
  EliteCopy,
  Dungeon,
  ArenaFight,
  TeamCopyReset,
  Lottery,
  DailyQuestReset,
  DiceLottery,
  PetEliteCopy,
  PetAdventure,
  PetAdventureRent,
  CrossServerWorship,
  CrossServerFight,
  DragonTrial,
  DragonTrialPersonalBless,
  DragonTrialGuildBless,
};

/// The money of a price, as the server numbers it too.
enum CostType { kCostNone, kCostRmb, kCostGold };

BuyType stringToBuyType(std::string_view name);
CostType stringToCostType(std::string_view name);

struct BuyCfgDef {
  std::vector<int> costs;  ///< by the number of earlier purchases; the last holds for all later ones
  int costtype = kCostNone;
  int addpoint = 0;  ///< what one purchase adds
  std::vector<float> doublelottery;
  std::vector<int> lvltimes;  ///< the purchases allowed, by role level from 0
};

/// The prices of repeatable purchases.
class BuyCfg {
 public:
  /// The price of what has none. Add prices with saturatedSum.
  static constexpr int kNotForSale = INT_MAX;

  static void load(const std::string& path);

  /// The price of the purchase that follows `bought` earlier ones. Without a row for `type`, the first form gives
  /// kNotForSale and leaves `moneyKind` alone, and the second gives 0 and an empty name.
  static int getCost(BuyType type, int bought, int& moneyKind);
  static int getCost(BuyType type, int bought, std::string& moneyName);

  /// The number of prices; -1 without a row.
  static int getSize(BuyType type);
  static int getAddpoint(BuyType type);
  static int getLvlTimes(BuyType type, int level);
  static float getDouLottery(int times);

  /// Empty for an unknown kind.
  static std::string costTypeToMoneyName(int moneyKind);

 private:
  static inline RowStore<BuyCfgDef, BuyType> cfg;
};

/// The tree from which a role shakes gold, free at first and then for the paid currency. Levels and times count from 1.
class MoneyTreeCfg {
 public:
  static void load(const std::string& path);

  static int getGold(int level, int times);
  static int getFreeTimes(int level);
  /// BuyCfg::kNotForSale when the table lists no price.
  static int getConsRmb(int paidTimes);

 private:
  static inline std::vector<int> golds;
  static inline std::vector<int> freetimes;
  static inline std::vector<int> consrmbs;
  static inline std::vector<float> timesAddition;
};
