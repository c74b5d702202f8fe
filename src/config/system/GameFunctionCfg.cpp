/*
 * Reads which variant of each feature this edition uses, and tells whether the client's channel
 * may share. load turns the word in each section into a FunctionType through one table of sections
 * and fields, and isEmpty walks the same table to find switches left unset. The sharing entry is a
 * list of channel tags rather than a variant, so both handle it separately.
 */
#include "config/system/GameFunctionCfg.h"

#include <algorithm>
#include <utility>

#include "common/Log.h"
#include "config/Table.h"
#include "config/Words.h"
#include "config/system/GameCfg.h"

namespace {

// A new switch needs a row here besides its field; without one it is neither loaded nor checked.
constexpr std::pair<const char*, FunctionType GameFunctionCfgDef::*> kSwitches[] = {
    {"equip", &GameFunctionCfgDef::equip},
    {"MysticalCopy", &GameFunctionCfgDef::MysticalCopy},
    {"mySticMerchant", &GameFunctionCfgDef::mySticMerchant},
    {"msg_award", &GameFunctionCfgDef::msg_award},
    {"leveldifference", &GameFunctionCfgDef::leveldifference},
    {"activitychoose", &GameFunctionCfgDef::activitychoose},
    {"BBSUsingState", &GameFunctionCfgDef::BBSUsingState},
    {"ChargeInterface", &GameFunctionCfgDef::ChargeInterface},
    {"petCanMerge", &GameFunctionCfgDef::petCanMerge},
    {"time_limit_activity", &GameFunctionCfgDef::time_limit_activity},
    {"FriendInvitation", &GameFunctionCfgDef::FriendInvitation},
};

}  // namespace

// The words stand in the order of the enum, which starts at 1 after None: the first word is
// OneEquipNoDrop, the seventeenth BrowserCharge. The assertion notices a missing word but not two
// that are swapped.
FunctionType StringToFunctionType(std::string_view word) {
  // clang-format off
  static constexpr std::string_view kWords[] = {
      "oneEquipNoDrop", "multipleEquipDrop",
      "vipEffectShop", "vipNoEffectShop",
      "changeMysticalCopy", "noChangeMysticalCopy",
      "KrLvReward", "noKrLvReward",
      "maxlvlAdd", "extlvAdd",
      "oldSuperActivity", "newSuperActivity",
      "serverControl", "ClientControl",
      "normalCharge", "webViewCharge", "broswerCharge",
      "petMergeList", "typeForPetMerger",
      "effectLimitTimeKilled", "noEffectLimitTimeKilled",
      "friendInvitationOpen", "friendInvitationClose",
  };
  // clang-format on
  static_assert(std::size(kWords) == static_cast<std::size_t>(FunctionType::FriendInvitationClose));
  return enumOfWord<FunctionType>(kWords, word);
}

bool GameFunctionCfgDef::isEmpty() const {
  const auto isUnset = [this](const auto& entry) { return this->*entry.second == FunctionType::None; };
  return WeChatShare.empty() || std::any_of(std::begin(kSwitches), std::end(kSwitches), isUnset);
}

void GameFunctionCfg::load(const std::string& path) {
  const Table table(path);
  for (const auto& [section, field] : kSwitches) {
    functionData.*field = StringToFunctionType(table[section].text("state"));
  }
  functionData.WeChatShare = table["WeChatShare"].text("state");
  // The error is only logged; the switches that were read stay in force.
  if (functionData.isEmpty()) Log::error("load ini error : Game FunctionCfg");
}

bool GameFunctionCfg::isWeChatShare() {
  const FieldList channels = Field(functionData.WeChatShare).split(";");
  // Whole tags are compared, so channel "ab" does not match the entry "abc".
  return std::find(channels.begin(), channels.end(), GameCfg::clientChannel) != channels.end();
}
