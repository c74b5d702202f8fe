#pragma once

// Reward commands, as the server, the tables and mail write them: "item 1001*3" or "gold 500*1". A reward text is
// several commands joined by ";". The readers skip what they do not understand, merge item stacks by id, add to the
// totals that they are given and ignore a currency's multiplier.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/ItemGroup.h"

/// An amount of every currency. Each member is named by its command word.
struct RewardStruct {
  int exp = 0;
  int gold = 0;
  int batpoint = 0;
  int consval = 0;
  int rmb = 0;
  int petexp = 0;
  int constrib = 0;
  int exploit = 0;
  int petpvppoints = 0;
  int fat = 0;
  int prestige = 0;
  int vipexp = 0;
  int enchantdust = 0;
  int enchantgold = 0;
  int pvppoints = 0;
  int cspvpoints = 0;
  int wingrefmat = 0;
  int petequipiron = 0;
  int printpoint = 0;
  int kingscard = 0;
  int mountsdefcrystal = 0;
};

/// An amount of one kind of the money resource table.
struct RewardData {
  bool operator==(const RewardData&) const = default;

  std::string kind;
  int amount = 0;
};

/// One row of an award display.
struct MailItemInfoParse {
  bool operator==(const MailItemInfoParse&) const = default;

  std::string name;
  std::string icon;  ///< A picture's file name.
  int count = 0;
  int itemId = 0;  ///< 0 in a currency's row.
};

/// What naming a reward takes from the tables. "config/role/RewardTables.h" has the game's own, and forms of the
/// functions below that use it.
struct RewardCatalog {
  struct Item {
    std::string name;
    std::string icon;  ///< Without ".png", as `currencyIcon`.
  };

  std::function<std::optional<Item>(int itemId)> item;
  std::function<std::optional<std::string>(const std::string& kind)> currencyIcon;
  std::function<std::string(const std::string& word)> currencyName;
  std::function<std::string(int number)> localisedText;
};

/// Reads the items and the six basic currencies. A null total skips its word.
void rewardsCmds2ItemArray(const std::vector<std::string>& commands, std::vector<ItemGroup>& items, int* exp = nullptr,
                           int* gold = nullptr, int* batpoint = nullptr, int* consval = nullptr, int* rmb = nullptr,
                           int* fat = nullptr);

/// Reads the items and every currency.
void rewardsCmds2ItemArray(const std::vector<std::string>& commands, std::vector<ItemGroup>& items,
                           RewardStruct& totals);

/// What a reward text gives: its items, stacks of one id merged, and the total of each currency.
struct RewardContents {
  std::vector<ItemGroup> items;
  RewardStruct totals;
};
RewardContents rewardContentsOf(const std::string& reward);

/// The total of the currency that a command's `word` names ("gold"); 0 for a word that names none.
int amountOf(const RewardStruct& totals, std::string_view word);

/// Reads the items and the currencies named in `kinds`, one row each. An amount of 0 makes no row.
void rewardsCmds2ItemArray(const std::vector<std::string>& commands, std::vector<ItemGroup>& items,
                           std::vector<RewardData>& currencies, const std::vector<std::string>& kinds);

/// Reads the items and the currencies that a mail can show. A null total skips its word.
void emailRewardsCmds2ItemArray(const std::vector<std::string>& commands, std::vector<ItemGroup>& items, int* exp,
                                int* gold, int* batpoint, int* consval, int* petexp, int* rmb, int* fat, int* constrib,
                                int* exploit, int* enchantdust, int* enchantgold, int* pvppoints, int* cspvpoints,
                                int* wingrefmat, int* petequipiron, int* printpoint, int* kingscard,
                                int* mountsdefcrystal);

/// A currency that an award gives, by its name in the money table.
struct AwardCurrency {
  const char* word;
  int total;
};

/// Reads the items of `commands` into `items`, and gives the eleven currencies that an award lists, in the order they
/// are shown: each total is `base`'s (or the enchanting one given) plus what the commands add.
std::vector<AwardCurrency> readAwardCommands(const std::vector<std::string>& commands, std::vector<ItemGroup>& items,
                                             RewardStruct base = {}, int enchantdust = 0, int enchantgold = 0);

/// Replaces `rows` with the display rows of a reward text: its items, then its currencies above 0.
void parsedAwards2GetItemArray(const std::string& text, std::vector<MailItemInfoParse>& rows,
                               const RewardCatalog& catalog);

/// Appends a display text and a command for each currency above 0 and each known item. Either list may be null.
/// `amountFirst` writes a currency as a player reads an award, "100 Gold", instead of as an entry of a list of
/// items, "Gold*100".
void reward2MailFormat(const RewardStruct& totals, const std::vector<ItemGroup>& items, std::vector<std::string>* texts,
                       std::vector<std::string>* commands, bool amountFirst, const RewardCatalog& catalog);

/// The items as one reward text.
std::string items2String(const std::vector<ItemGroup>& items);

/// Appends the pieces of `text`: always one more than it has separators.
void SplitStr(const char* text, char separator, std::vector<std::string>& pieces);

template <class Iterator>
std::string StrJoin(Iterator first, Iterator last, const std::string& separator) {
  std::string joined;
  for (Iterator piece = first; piece != last; ++piece) {
    if (piece != first) joined += separator;
    joined += *piece;
  }
  return joined;
}
