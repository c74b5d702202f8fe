/*
 * Turns reward commands into item stacks and currency totals, and turns those back into commands,
 * display texts or award rows. The readers share one path: a text is split at its separators, each
 * command is tried as an item and as each currency word, and amounts are added with saturation. A
 * table of words and member pointers drives both reading and writing, while names and icons come
 * from the catalog that the caller passes in. Output lists are appended to, except the award rows,
 * which are replaced.
 */
#include "common/Rewards.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "common/Saturating.h"

namespace {

constexpr const char* kUnknownItemIcon = "Lottery_random.png";

struct Currency {
  const char* word;
  // A pointer to member lets one loop reach the total that belongs to a word, without a branch for
  // each currency.
  int RewardStruct::*amount;
};

// The order here is also the order in which reward2MailFormat writes currencies. A currency
// missing from this table is neither read into a RewardStruct nor written from one.
constexpr Currency kCurrencies[] = {
    {"exp", &RewardStruct::exp},
    {"gold", &RewardStruct::gold},
    {"batpoint", &RewardStruct::batpoint},
    {"consval", &RewardStruct::consval},
    {"rmb", &RewardStruct::rmb},
    {"petexp", &RewardStruct::petexp},
    {"constrib", &RewardStruct::constrib},
    {"exploit", &RewardStruct::exploit},
    {"petpvppoints", &RewardStruct::petpvppoints},
    {"fat", &RewardStruct::fat},
    {"prestige", &RewardStruct::prestige},
    {"vipexp", &RewardStruct::vipexp},
    {"enchantdust", &RewardStruct::enchantdust},
    {"enchantgold", &RewardStruct::enchantgold},
    {"pvppoints", &RewardStruct::pvppoints},
    {"cspvpoints", &RewardStruct::cspvpoints},
    {"wingrefmat", &RewardStruct::wingrefmat},
    {"petequipiron", &RewardStruct::petequipiron},
    {"printpoint", &RewardStruct::printpoint},
    {"kingscard", &RewardStruct::kingscard},
    {"mountsdefcrystal", &RewardStruct::mountsdefcrystal},
};

/// The currencies that get an award row, in display order.
struct ShownCurrency {
  // Separate from kCurrencies because some currencies are read but get no row, such as petexp and
  // vipexp.
  int RewardStruct::*amount;
  const char* iconKind;
  int nameText;
};

constexpr ShownCurrency kShownCurrencies[] = {
    {&RewardStruct::exp, "exp", 66268},
    {&RewardStruct::gold, "gold", 12557},
    {&RewardStruct::batpoint, "batpoint", 11710},
    {&RewardStruct::consval, "consval", 10960},
    {&RewardStruct::rmb, "rmb", 11303},
    {&RewardStruct::fat, "fat", 10806},
    {&RewardStruct::constrib, "constrib", 12753},
    {&RewardStruct::exploit, "exploit", 66269},
    {&RewardStruct::enchantdust, "enchantdust", 66698},
    {&RewardStruct::enchantgold, "enchantgold", 66699},
    {&RewardStruct::pvppoints, "pvppoints", 68177},
    {&RewardStruct::cspvpoints, "cspvppoints", 68177},
    {&RewardStruct::wingrefmat, "wingrefmat", 68479},
    {&RewardStruct::petequipiron, "petequipiron", 68480},
    {&RewardStruct::mountsdefcrystal, "mountsdefcrystal", 68481},
};

/// Reads a signed number after any white space, and moves `cursor` past it.
std::optional<int> takeNumber(const char*& cursor) {
  char* end = nullptr;
  const long long number = std::strtoll(cursor, &end, 10);
  // strtoll leaves `end` at the start when it finds no digits, which tells a missing number from a
  // real 0.
  if (end == cursor) return std::nullopt;
  cursor = end;
  // strtoll stops at the ends of long long, and this step then at those of int: 3000000000 becomes
  // 2147483647.
  return saturatedInt(static_cast<double>(number));
}

// The word is matched as a prefix, and the number must follow it, with or without white space.
// That keeps "exp" from claiming "exploit 5": after the prefix comes "loit 5", which is no number.
// What stands after the number is not looked at.
std::optional<int> readAmount(const std::string& command, std::string_view word) {
  if (!command.starts_with(word)) return std::nullopt;
  const char* cursor = command.c_str() + word.size();
  return takeNumber(cursor);
}

std::optional<ItemGroup> readItem(const std::string& command) {
  constexpr std::string_view kWord = "item";
  if (!command.starts_with(kWord)) return std::nullopt;
  const char* cursor = command.c_str() + kWord.size();
  const std::optional<int> id = takeNumber(cursor);
  // For "item 1001*3" the cursor now stands on the star, and the next read starts behind it, at 3.
  // A command that ends after the id has the terminating NUL here and is refused.
  if (!id || *cursor != '*') return std::nullopt;
  const std::optional<int> count = takeNumber(++cursor);
  if (!count) return std::nullopt;
  return ItemGroup(*id, *count);
}

// It adds instead of assigning, so a caller can gather several lists of commands into the same
// totals.
void addTo(int* total, int amount) {
  if (total) *total = saturatedSum(*total, amount);
}

// Keeps one row for a kind that is not in the list twice already; new kinds go to the end, in the
// order in which they are first met.
void addCurrencyRow(std::vector<RewardData>& rows, const std::string& kind, int amount) {
  const auto row = std::find_if(rows.begin(), rows.end(), [&](const RewardData& data) { return data.kind == kind; });
  if (row == rows.end()) {
    rows.push_back({kind, amount});
  } else {
    addTo(&row->amount, amount);
  }
}

// Writes the form that readItem reads, so items survive a round trip through text.
std::string itemCommand(const ItemGroup& group) { return fmt::format("item {}*{}", group.itemId, group.count); }

}  // namespace

void rewardsCmds2ItemArray(const std::vector<std::string>& commands, std::vector<ItemGroup>& items,
                           RewardStruct& totals) {
  for (const std::string& command : commands) {
    if (const auto item = readItem(command)) addItem(items, *item);
    // No early exit is needed, since a command matches at most one word: where a longer word
    // extends a shorter one, a letter follows the prefix instead of a number.
    for (const Currency& currency : kCurrencies) {
      if (const auto amount = readAmount(command, currency.word)) addTo(&(totals.*currency.amount), *amount);
    }
  }
}

RewardContents rewardContentsOf(const std::string& reward) {
  std::vector<std::string> commands;
  // An empty text still gives one empty piece, which no reader accepts, so the contents stay
  // empty.
  SplitStr(reward.c_str(), ';', commands);
  RewardContents contents;
  rewardsCmds2ItemArray(commands, contents.items, contents.totals);
  return contents;
}

// Compares the whole word, unlike the readers: "gold 500" finds nothing here.
int amountOf(const RewardStruct& totals, std::string_view word) {
  const auto* currency = std::find_if(std::begin(kCurrencies), std::end(kCurrencies),
                                      [word](const Currency& each) { return word == each.word; });
  return currency == std::end(kCurrencies) ? 0 : totals.*currency->amount;
}

void rewardsCmds2ItemArray(const std::vector<std::string>& commands, std::vector<ItemGroup>& items, int* exp, int* gold,
                           int* batpoint, int* consval, int* rmb, int* fat) {
  // Reads into fresh totals first, so that each of the caller's numbers grows only by what these
  // commands give. Currencies without a parameter are read and dropped.
  RewardStruct read;
  rewardsCmds2ItemArray(commands, items, read);
  addTo(exp, read.exp);
  addTo(gold, read.gold);
  addTo(batpoint, read.batpoint);
  addTo(consval, read.consval);
  addTo(rmb, read.rmb);
  addTo(fat, read.fat);
}

void rewardsCmds2ItemArray(const std::vector<std::string>& commands, std::vector<ItemGroup>& items,
                           std::vector<RewardData>& currencies, const std::vector<std::string>& kinds) {
  for (const std::string& command : commands) {
    if (const auto item = readItem(command)) addItem(items, *item);
    for (const std::string& kind : kinds) {
      // The words come from `kinds`, not from kCurrencies, so a kind outside that table works too.
      // An unreadable amount counts as 0, and a negative one does make a row.
      const int amount = readAmount(command, kind).value_or(0);
      if (amount != 0) addCurrencyRow(currencies, kind, amount);
    }
  }
}

// The totals are all pointers to int, so the compiler does not notice two swapped arguments; note
// that petexp stands before rmb. Amounts of petpvppoints, prestige and vipexp have no parameter
// and are dropped.
void emailRewardsCmds2ItemArray(const std::vector<std::string>& commands, std::vector<ItemGroup>& items, int* exp,
                                int* gold, int* batpoint, int* consval, int* petexp, int* rmb, int* fat, int* constrib,
                                int* exploit, int* enchantdust, int* enchantgold, int* pvppoints, int* cspvpoints,
                                int* wingrefmat, int* petequipiron, int* printpoint, int* kingscard,
                                int* mountsdefcrystal) {
  RewardStruct read;
  rewardsCmds2ItemArray(commands, items, read);
  addTo(exp, read.exp);
  addTo(gold, read.gold);
  addTo(batpoint, read.batpoint);
  addTo(consval, read.consval);
  addTo(petexp, read.petexp);
  addTo(rmb, read.rmb);
  addTo(fat, read.fat);
  addTo(constrib, read.constrib);
  addTo(exploit, read.exploit);
  addTo(enchantdust, read.enchantdust);
  addTo(enchantgold, read.enchantgold);
  addTo(pvppoints, read.pvppoints);
  addTo(cspvpoints, read.cspvpoints);
  addTo(wingrefmat, read.wingrefmat);
  addTo(petequipiron, read.petequipiron);
  addTo(printpoint, read.printpoint);
  addTo(kingscard, read.kingscard);
  addTo(mountsdefcrystal, read.mountsdefcrystal);
}

void parsedAwards2GetItemArray(const std::string& text, std::vector<MailItemInfoParse>& rows,
                               const RewardCatalog& catalog) {
  std::vector<std::string> commands;
  SplitStr(text.c_str(), ';', commands);
  std::vector<ItemGroup> items;
  RewardStruct totals;
  rewardsCmds2ItemArray(commands, items, totals);

  rows.clear();
  for (const ItemGroup& group : items) {
    const auto item = catalog.item(group.itemId);
    rows.push_back({item ? item->name : "", item ? item->icon + ".png" : kUnknownItemIcon, group.count, group.itemId});
  }
  for (const ShownCurrency& currency : kShownCurrencies) {
    const int amount = totals.*currency.amount;
    if (amount <= 0) continue;
    const auto icon = catalog.currencyIcon(currency.iconKind);
    rows.push_back({catalog.localisedText(currency.nameText), icon ? *icon + ".png" : "", amount, 0});
  }
}

void reward2MailFormat(const RewardStruct& totals, const std::vector<ItemGroup>& items, std::vector<std::string>* texts,
                       std::vector<std::string>* commands, bool amountFirst, const RewardCatalog& catalog) {
  for (const Currency& currency : kCurrencies) {
    const int amount = totals.*currency.amount;
    if (amount <= 0) continue;
    if (texts) {
      const std::string name = catalog.currencyName(currency.word);
      texts->push_back(amountFirst ? fmt::format("{} {}", amount, name) : fmt::format("{}*{}", name, amount));
    }
    // 500 gold becomes "gold 500*1"; the multiplier belongs to the written form.
    if (commands) commands->push_back(fmt::format("{} {}*1", currency.word, amount));
  }
  for (const ItemGroup& group : items) {
    const auto item = catalog.item(group.itemId);
    // An unknown item is left out of both lists, so when both are given, each entry added to one
    // has its partner in the other.
    if (!item) continue;
    if (texts) texts->push_back(fmt::format("{}*{}", item->name, group.count));
    if (commands) commands->push_back(itemCommand(group));
  }
}

// Two stacks become "item 1001*3;item 1002*1", and no items give an empty text.
std::string items2String(const std::vector<ItemGroup>& items) {
  std::vector<std::string> commands;
  for (const ItemGroup& group : items) commands.push_back(itemCommand(group));
  return StrJoin(commands.begin(), commands.end(), ";");
}

// `text` must not be null. Pieces are copies and may be empty: "a;b;" gives "a", "b" and "".
void SplitStr(const char* text, char separator, std::vector<std::string>& pieces) {
  std::string_view rest = text;
  for (size_t end = rest.find(separator); end != std::string_view::npos; end = rest.find(separator)) {
    pieces.emplace_back(rest.substr(0, end));
    rest.remove_prefix(end + 1);
  }
  pieces.emplace_back(rest);
}

// `base` and the two enchanting amounts are copies that serve as running totals, so the caller's
// own values stay as they were. The null arguments skip the currencies that the result does not
// list.
std::vector<AwardCurrency> readAwardCommands(const std::vector<std::string>& commands, std::vector<ItemGroup>& items,
                                             RewardStruct base, int enchantdust, int enchantgold) {
  emailRewardsCmds2ItemArray(commands, items, &base.exp, &base.gold, &base.batpoint, &base.consval, &base.petexp,
                             &base.rmb, &base.fat, &base.constrib, &base.exploit, &enchantdust, &enchantgold, nullptr,
                             nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
  return {{"exp", base.exp},           {"gold", base.gold},
          {"batpoint", base.batpoint}, {"consval", base.consval},
          {"petexp", base.petexp},     {"rmb", base.rmb},
          {"fat", base.fat},           {"constrib", base.constrib},
          {"exploit", base.exploit},   {"enchantdust", enchantdust},
          {"enchantgold", enchantgold}};
}
