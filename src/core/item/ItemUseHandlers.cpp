// The answers to using and selling items, and to what items buy: a new name and an awakening.

#include "common/Format.h"
#include "config/role/ItemCfg.h"
#include "config/role/RewardTables.h"
#include "config/role/RoleAwakeCfg.h"
#include "config/system/MoneyCfg.h"
#include "core/CoreSide.h"
#include "core/GamePacketHandlers.h"
#include "core/Tips.h"
#include "core/World.h"
#include "core/role/MainRole.h"
#include "graph/Kit.h"
#include "hooks/CopyEvents.h"
#include "hooks/Events.h"
#include "hooks/GameEvents.h"
#include "hooks/RoleEvents.h"
#include "protocol/messages/Bag.h"
#include "protocol/messages/Copy.h"
#include "protocol/messages/Growth.h"
#include "protocol/messages/Skill.h"
#include "tcp/RequestLock.h"
#include "tcp/Tcp.h"

namespace {

/// Values of an item's "type".
enum UsedItemType {
  kTicket = 2,
  kGiftPackage = 4,
  kPetMaterial = 6,
  kRandomPackage = 7,
  kPetGoods = 9,
  kFashion = 19,
  kJobPackage = 21,
  kMount = 33,
  kInstantUse = 99,
};

// Codes for both ways of using items. A full bag has a text here only when all are used at once;
// for a single use it goes to showError.
enum UseError {
  kBagFull = 17,
  kNotUsable = 22,
  kLevelTooLow = 23,
  kLimitReached = 29,
  kDungeonNeedsNoReset = 30,
  kEnergyFull = 152,
  kAlreadyOwned = 192,
};

enum RenameError { kNameTaken = 132, kGuildNameTaken = 133, kNameNotAllowed = 136 };
constexpr int kRenameRole = 1;
constexpr int kRenameGuild = 2;

enum Text {
  kTextBadRoleName = 10433,
  kTextBadGuildName = 11878,
  kTextTooFewItems = 12002,
  kTextReceived = 40715,
  kTextUsed = 40716,
  kTextNotUsable = 40718,
  kTextLevelTooLow = 40719,
  kTextNotSold = 40720,
  kTextSoldFor = 40721,
  kTextSaleInGold = 40722,
  kTextAllUsed = 40723,
  kTextStoppedByFullBag = 40724,
  kTextStoppedAsUnusable = 40725,
  kTextStoppedByLevel = 40726,
  kTextRoleRenamed = 66064,
  kTextGuildRenamed = 66065,
  kTextDungeonNeedsNoReset = 66135,
  kTextEnergyFull = 66136,
  kTextLimitReached = 66137,
  kTextDungeonReset = 66138,
  kTextFirstDungeonKind = 66139,
  kTextTicketUsed = 66142,
  kTextFashionAdded = 66235,
  kTextFashionsAdded = 66238,
  kTextAlreadyOwned = 66276,
  kTextListSeparator = 66637,
  kTextAwakened = 68117,
  kTextNotAwakened = 68118,
  kTextSaleInOtherCurrency = 68397,
};

// A reward is a list of commands with semicolons between them.
std::vector<std::string> commandsOf(const std::string& reward) {
  std::vector<std::string> commands;
  SplitStr(reward.c_str(), ';', commands);
  return commands;
}

/// `formatId` takes the name of the dungeon that the ticket resets.
std::string ticketText(const ItemCfgDef& ticket, int formatId) {
  constexpr int kDungeonKinds = 3;
  const int kind = ticket.ReadInt("dungeon_type");
  // Any other kind gives an empty text, since the sum below would pick a text that names no
  // dungeon.
  if (kind < 1 || kind > kDungeonKinds) return {};
  // The names of the kinds have consecutive text ids: kind 2 is 66139 + 2 - 1 = 66140.
  return localText(formatId, localText(kTextFirstDungeonKind + kind - 1));
}

/// Lists what the table says is in a package: the items in the colours of their qualities, then the currencies.
void showPackage(const ItemCfgDef& package) {
  // A reminder in the row replaces the whole list.
  if (const std::string reminder = package.ReadStr("reminder"); !reminder.empty()) return successTip(reminder);

  const MainRole& role = *World::mMainRole;
  // The column is chosen by the player's job and sex: job 2 and sex 1 read "jobpackage21".
  const std::string forJob = package.ReadStr(Utils::makeStr("jobpackage%d%d", role.getJob(), role.getSex()));
  // Joined with the command separator, the common contents and those for the job are parsed as one
  // reward.
  const auto [items, currencies] = rewardContentsOf(package.ReadStr("oitems") + ";" + forJob);

  // Both vectors must grow together, since the colour at an index belongs to the text at that
  // index. The first entry is the heading.
  std::vector<std::string> texts{localText(kTextReceived)};
  std::vector<engine::Color> colors{engine::color::kWhite};
  const auto list = [&](const RewardStruct& totals, const std::vector<ItemGroup>& stacks, engine::Color color) {
    std::vector<std::string> entries;
    reward2MailFormat(totals, stacks, &entries, nullptr, true);
    for (std::string& entry : entries) {
      // More than one text means that an entry already follows the heading. The test looks at the
      // shared vector, so separators also fall between items and currencies, and two entries make
      // five texts in all.
      if (texts.size() > 1) {
        texts.push_back(localText(kTextListSeparator));
        colors.push_back(engine::color::kWhite);
      }
      texts.push_back(std::move(entry));
      colors.push_back(color);
    }
  };
  // Each stack is listed in a call of its own, because a call has one colour for all its entries.
  // An item without a row gets the colour of quality 0.
  for (const ItemGroup& item : items)
    list({}, {item}, coreSide().getColorfromInI(ItemCfg::readInt(item.itemId, "qua", 0)));
  list(currencies, {}, engine::color::kWhite);
  // With the heading alone there is nothing to tell, so no tip appears.
  if (texts.size() > 1) coreSide().showSomeColorSuccessPromptTips(texts, colors, screenCenter());
}

/// Lists what the server has drawn from a package.
void showDraw(const std::string& reward) {
  std::vector<ItemGroup> items;
  std::vector<RewardData> currencies;
  rewardsCmds2ItemArray(commandsOf(reward), items, currencies);

  std::vector<std::string> entries;
  for (const ItemGroup& item : items) {
    const ItemCfgDef* row = ItemCfg::getCfg(item.itemId);
    if (!row) continue;
    const std::string name = row->ReadStr("name");
    // A stack of 3 is shown as the name followed by *3, a single item by its name alone.
    entries.push_back(item.count > 1 ? Utils::makeStr("%s*%d", name, item.count) : name);
  }
  for (const RewardData& currency : currencies) {
    if (const moneyRes* money = moneyResCfg::getMoneyRes(currency.kind)) {
      entries.push_back(Utils::makeStr("%d %s", currency.amount, money->name));
    }
  }
  // Unlike in showPackage, the heading is shown even when no entry was found.
  successTip(localText(kTextReceived) + StrJoin(entries.begin(), entries.end(), localText(kTextListSeparator)));
}

// Types without a case, such as pet goods, get no tip here; the caller still publishes its events
// for them.
void showUse(const ItemCfgDef& item, const std::string& reward) {
  switch (item.ReadInt("type")) {
    case kTicket:
      // Kind 0 has to be taken out first, because ticketText would give an empty text for it.
      if (item.ReadInt("dungeon_type") == 0) return successTip(kTextTicketUsed);
      return successTip(ticketText(item, kTextDungeonReset));
    case kGiftPackage:
    case kJobPackage: return showPackage(item);
    case kRandomPackage: return showDraw(reward);
    case kFashion: return successTip(kTextFashionAdded, item.ReadStr("name"));
    case kMount:
    case kInstantUse: return successTip(kTextUsed);
  }
}

void showUseError(const ItemCfgDef& item, int errorCode) {
  switch (errorCode) {
    case kNotUsable: return failTip(kTextNotUsable);
    case kLevelTooLow: return failTip(kTextLevelTooLow);
    case kLimitReached: return failTip(kTextLimitReached);
    case kDungeonNeedsNoReset: return failTip(ticketText(item, kTextDungeonNeedsNoReset));
    case kEnergyFull: return failTip(kTextEnergyFull);
    case kAlreadyOwned: return failTip(kTextAlreadyOwned);
    default: return coreSide().showError(errorCode);
  }
}

void hander_ack_useitem(const ack_useitem& answer) {
  const ItemCfgDef* item = ItemCfg::getCfg(answer.itemId);
  // Tips and events both need the row, so an answer for an unknown item ends here, whether it
  // reports an error or not.
  if (!item) return;
  if (answer.errorCode != 0) return showUseError(*item, answer.errorCode);
  showUse(*item, answer.awardText);
  // Reached only after a success. Listeners get the item's type, not its id.
  events::publish(ItemUsed{item->ReadInt("type")});
  events::publish(RoleRefreshed{});
}

void hander_ack_use_allitems(const ack_use_allitems& answer) {
  const ItemCfgDef* item = ItemCfg::getCfg(answer.itemId);
  if (!item) return;
  // The events come ahead of the error check because an error may have stopped the use halfway.
  // The list of items, not the error code, tells whether anything was used.
  if (!answer.items.empty()) events::publish(ItemUsed{item->ReadInt("type")});
  events::publish(RoleRefreshed{});

  // A code without a case ends with no tip, whereas a single use passes it to showError.
  switch (answer.errorCode) {
    case 0:
      if (item->ReadInt("type") == kFashion) return successTip(kTextFashionsAdded, item->ReadStr("name"));
      return successTip(kTextAllUsed);
    // Some may have been used before one of these three stopped the rest.
    case kBagFull: return successTip(kTextStoppedByFullBag);
    case kNotUsable: return successTip(kTextStoppedAsUnusable);
    case kLevelTooLow: return successTip(kTextStoppedByLevel);
    case kEnergyFull:
    // These two are told as failures, in the words of a single use.
    case kAlreadyOwned: return showUseError(*item, answer.errorCode);
  }
}

void hander_ack_sellitem(const ack_sellitem& answer) {
  if (tipIfError(answer.errorCode, {}, kTextNotSold)) return;
  const ItemCfgDef* item = ItemCfg::getCfg(answer.itemId);
  if (!item) return;
  const int type = item->ReadInt("type");
  // Only pet goods and pet material can be paid in the other currency, and only while
  // "isexchangegold" is 0. So type 9 with 0 is paid in the other currency, type 9 with 1 in gold,
  // and type 4 in gold whatever the column says.
  const bool isPaidInGold = (type != kPetGoods && type != kPetMaterial) || item->ReadInt("isexchangegold") != 0;
  successTip(localText(kTextSoldFor) + std::to_string(answer.money) + " " +
             localText(isPaidInGold ? kTextSaleInGold : kTextSaleInOtherCurrency));
  events::publish(RoleRefreshed{});
}

void hander_ack_doublePotionNum(const ack_doublePotionNum& answer) {
  // Stored before the event, so that listeners who ask the role find the new count.
  World::mMainRole->setDoublePotionNum(answer.count);
  events::publish(DoublePotionsChanged{});
}

void hander_ack_pre_redirect_name(const ack_pre_redirect_name& answer) {
  // Published for every result, a free name included, with the error code for listeners to judge.
  events::publish(NameChecked{answer.renameType, answer.errorCode});
  // The rename dialog tells a name that is taken; only a forbidden one is told here.
  const int badName = answer.renameType == kRenameRole ? kTextBadRoleName : kTextBadGuildName;
  if (answer.errorCode == kNameNotAllowed) failTip(badName);
}

void hander_ack_redirect_name(const ack_redirect_name& answer) {
  // Before the tips: the screen takes over the name, or goes back to the dialog.
  events::publish(NameChanged{answer.renameType, answer.errorCode});
  if (tipIfError(answer.errorCode, {{130, 66066}, {131, 66067}, {134, 66068}, {135, 66096}})) return;
  events::publish(RoleRefreshed{});
  // Done for a guild's new name as well as for a role's.
  World::mMainRole->reSetHeadStuff();
  if (answer.renameType == kRenameRole) successTip(kTextRoleRenamed);
  if (answer.renameType == kRenameGuild) successTip(kTextGuildRenamed);
}

void hander_ack_role_awake_lvlup(const ack_role_awake_lvlup& answer) {
  // Comes before the error check, so that a refused awakening can be requested again.
  Utils::unLockTcpMsg(RequestLock::AwakeLevelUp);
  if (tipIfError(answer.errorCode,
                 {{18, kTextTooFewItems}, {kLevelTooLow, kTextLevelTooLow}, {371, 68120}, {372, 68121}, {373, 68122}},
                 kTextNotAwakened)) {
    return;
  }

  MainRole& role = *World::mMainRole;
  // Set before the resets and the event below, so whatever reads the level from the role during
  // them finds the new one.
  role.setRoleAwakeLvl(answer.awakeLvl);
  // An id of 0 means that there is no light for this job and level, and the present one stays.
  if (const int light = RoleAwakeCfg::getRoleAwakeLightResId(role.getJob(), answer.awakeLvl)) {
    role.resetAttackLight(role.getObjType(), light);
  }
  role.resetSkillList();
  // The skills are asked for again after an awakening. Both answers come later, so listeners to
  // RoleAwakened cannot count on the new skills yet.
  Tcp::send(req_get_player_skill_table());
  Tcp::send(req_equiped_skill_list());
  // The old ones are cleaned away before they are set again for the new level.
  role.cleanFootStuff();
  role.reSetFootStuff();
  events::publish(RoleAwakened{answer.awakeLvl});
  successTip(kTextAwakened);
}

// Each handler above has to be named here, as nothing else in the file uses it.
const GamePacketHandlers<hander_ack_useitem, hander_ack_use_allitems, hander_ack_sellitem, hander_ack_doublePotionNum,
                         hander_ack_pre_redirect_name, hander_ack_redirect_name, hander_ack_role_awake_lvlup>
    handlers;

}  // namespace
