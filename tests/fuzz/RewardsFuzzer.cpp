// A reward text, as the server, a table or a mail writes it: every reader, and the writers fed what they read.

#include <string>
#include <vector>

#include "Fuzzing.h"
#include "common/Rewards.h"

namespace {

/// Knows the items up to 100 and the currencies whose word is short, so that both the known and the unknown paths run.
RewardCatalog sampleCatalog() {
  RewardCatalog catalog;
  catalog.item = [](int itemId) -> std::optional<RewardCatalog::Item> {
    // Ids 1 to 100 are known. 0, negative ids and 101 take the unknown path.
    if (itemId <= 0 || itemId > 100) return std::nullopt;
    return RewardCatalog::Item{"item " + std::to_string(itemId), "item_" + std::to_string(itemId)};
  };
  catalog.currencyIcon = [](const std::string& kind) -> std::optional<std::string> {
    // "gold" has four letters and gets "Money_gold", while "petexp" has six and gets no icon.
    if (kind.size() > 4) return std::nullopt;
    return "Money_" + kind;
  };
  catalog.currencyName = [](const std::string& word) { return "the " + word; };
  catalog.localisedText = [](int number) { return "text " + std::to_string(number); };
  return catalog;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::quietReports();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Built on the first input and shared by the later ones. Its functions capture nothing, so no
  // state passes from one input to the next through it.
  static const RewardCatalog catalog = sampleCatalog();
  // The input has no terminating zero, so it is copied into a string before c_str() is used. A
  // zero byte within the input ends what SplitStr sees, while parsedAwards2GetItemArray below
  // still gets the whole text.
  const std::string text(fuzz::text(data, size));

  std::vector<std::string> commands;
  SplitStr(text.c_str(), ';', commands);

  std::vector<ItemGroup> items;
  int exp = 0, gold = 0, batpoint = 0, consval = 0, rmb = 0, fat = 0;
  rewardsCmds2ItemArray(commands, items, &exp, &gold, &batpoint, &consval, &rmb, &fat);

  // Emptied so that the items given to the writers below come from the same reading as totals.
  items.clear();
  RewardStruct totals;
  rewardsCmds2ItemArray(commands, items, totals);

  std::vector<ItemGroup> listed;
  std::vector<RewardData> currencies;
  rewardsCmds2ItemArray(commands, listed, currencies, {"gold", "rmb", "exp", "petexp", "nothing"});

  std::vector<ItemGroup> mailed;
  int amounts[18] = {};
  emailRewardsCmds2ItemArray(commands, mailed, &amounts[0], &amounts[1], &amounts[2], &amounts[3], &amounts[4],
                             &amounts[5], &amounts[6], &amounts[7], &amounts[8], &amounts[9], &amounts[10],
                             &amounts[11], &amounts[12], &amounts[13], &amounts[14], &amounts[15], &amounts[16],
                             &amounts[17]);

  std::vector<MailItemInfoParse> rows;
  parsedAwards2GetItemArray(text, rows, catalog);

  std::vector<std::string> texts;
  std::vector<std::string> written;
  reward2MailFormat(totals, items, &texts, &written, false, catalog);
  // Runs the writer again with the flag turned over and no list for the written form, so the null
  // pointer is exercised too. The texts of the first call are not cleared in between.
  reward2MailFormat(totals, items, &texts, nullptr, true, catalog);
  items2String(items);
  return 0;
}
