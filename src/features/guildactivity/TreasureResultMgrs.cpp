/*
 * Stores the last treasure fight result and the manors whose awards can be claimed, and picks from
 * the hero's scene whether their screens open. A result notice replaces the stored one and is
 * shown at once in a treasure room or, for a hero in a guild, in a town. Manors come by request
 * and answer: the answer is filtered by the activity table's days, then the screen opens or waits
 * for townEntered. Screens speak of town indexes while requests carry manor ids, which are day
 * numbers; mTownDays turns one into the other.
 */
#include "features/guildactivity/TreasureResultMgrs.h"

#include <algorithm>
#include <cstdlib>

#include "common/Format.h"
#include "common/MultiLanguageAdapter.h"
#include "common/Rewards.h"
#include "config/event/ActivityCfg.h"
#include "config/role/ItemCfg.h"
#include "core/Tips.h"
#include "core/World.h"
#include "core/role/MainRole.h"
#include "features/guildactivity/GuildActivity.h"
#include "features/guildactivity/TreasureFightUI.h"
#include "features/social/Social.h"
#include "tcp/Tcp.h"
#include "uilogic/UIMgr.h"
#include "uilogic/hud/MainUI.h"

namespace {

enum TextId {
  kTextNoManors = 66304,
  kTextInNoGuild = 77220,
  kTextClaimedBefore = 66305,
  kTextNotYours = 66306,
  kTextBagFull = 66307,
  kTextNotNow = 66308,
  kTextAwarded = 66319,
};
// The claim answers that get a tip. Any other code is dropped by ackTreasureAwardComfort and
// leaves the manor's state as it was.
enum ClaimCode { kClaimed = 0, kClaimedBefore = 186, kNotYours = 188, kBagFull = 17, kNotNow = 97 };
struct CurrencyText {
  int RewardStruct::*amount;
  int text;
};
// The order here is the order of the currencies in the award message. A currency without an entry
// is left out of the message silently.
constexpr CurrencyText kCurrencyTexts[] = {
    {&RewardStruct::exp, 66309},         {&RewardStruct::gold, 66310},       {&RewardStruct::batpoint, 66311},
    {&RewardStruct::consval, 66312},     {&RewardStruct::petexp, 66313},     {&RewardStruct::rmb, 66314},
    {&RewardStruct::fat, 66315},         {&RewardStruct::constrib, 66316},   {&RewardStruct::exploit, 66317},
    {&RewardStruct::enchantdust, 66696}, {&RewardStruct::enchantgold, 66697}};

/// The decimal number at the start of a text; 0 when there is none.
int dayNumber(const std::string& text) { return std::atoi(text.c_str()); }

}  // namespace

// The result

void TreasureScoreMgr::ntyTreasureScoreData(const notify_treasurecopy_activity_result& notice) {
  mResults.clear();
  TreasureScoreData result;
  // The score screen reads these by position: values[0] to values[5] are total1 to total6,
  // values[6] is the guild's points and values[7] its place. A change of order would still compile
  // but show the wrong figures.
  result.values = {notice.total1, notice.total2, notice.total3,      notice.total4,
                   notice.total5, notice.total6, notice.guildPoints, notice.guildPlace};
  for (const obj_treasurecopy_guildresult& guild : notice.guildRanking) {
    result.guilds.push_back({guild.place, guild.guildName, guild.points});
  }
  for (const obj_treasurecopy_player_result& player : notice.playerRanking) {
    result.players.push_back(TreasureRoleInfo::of(player));
  }
  mResults.push_back(result);

  const SceneType type = World::getMainRoleSceneType();
  if (type == SceneType::GuildTreasureFight) {
    closeChatingDialog();
    if (World::mMainRole) World::mMainRole->RolesAIStop();
    return showTreasureScoreUI();
  }
  if (type != SceneType::Town) return;
  closeTreasureFightUI();
  closeChatingDialog();
  uiMgr().moveTownHud({});
  if (!World::mMainRole || World::mMainRole->mGuildID == 0) return uiMgr().moveTownHud({});
  showTreasureScoreUI();
}

// The manors

TreasureManorsMgr::TreasureManorsMgr() { setTownType(); }

void TreasureManorsMgr::setTownType() {
  const std::vector<std::string> days = ActivityCfg::getGuildTreasureFightOpenDays();
  // Keys count from 0 in list order: the days "2" and "5" make town 0 day 2 and town 1 day 5. As
  // emplace keeps an existing key, a repeated call does not replace a town's day.
  for (std::size_t town = 0; town < days.size(); ++town) mTownDays.emplace(static_cast<int>(town), days[town]);
}

void TreasureManorsMgr::reqTreasureManorData() { Tcp::send(req_treasurecopy_get_manors{}); }

void TreasureManorsMgr::reqTreasureAwardComfort(int manorId) {
  req_treasurecopy_get_guildmanor_award request;
  request.manorId = manorId;
  Tcp::send(request);
}

bool TreasureManorsMgr::isInManorOpenDays(int day) const {
  return std::any_of(mTownDays.begin(), mTownDays.end(),
                     [day](const auto& town) { return dayNumber(town.second) == day; });
}

void TreasureManorsMgr::ackTreasureManorData(const ack_treasurecopy_get_manors& answer) {
  mManors.clear();
  for (const obj_treasurecopy_manor& record : answer.manors) {
    // Only manors of listed days are kept, but the test for an empty answer below looks at the
    // answer itself. An answer whose manors are all filtered out therefore still opens the screen,
    // with no awards to list.
    if (isInManorOpenDays(record.manorId)) mManors.push_back({record.manorId, record.awardState, record.awards});
  }
  // A hero in no guild has none to hold them: he is told so rather than of a guild that he does not have.
  if (answer.manors.empty()) return failTip(World::mMainRole->mGuildID == 0 ? kTextInNoGuild : kTextNoManors);
  // Asked for as a room is left, the answer comes while the scene goes: the screen waits for the town.
  if (!World::mainRoleIsInTown()) {
    mOpenInTown = true;
    return;
  }
  showTreasureManorsUI();
}

void TreasureManorsMgr::townEntered() {
  // The flag is cleared as it is read, so the screen opens once however many answers came outside
  // a town, and a later entry does not open it again.
  if (std::exchange(mOpenInTown, false)) showTreasureManorsUI();
}

int TreasureManorsMgr::findManorDataIndex(int town) const {
  const auto found = mTownDays.find(town);
  return found == mTownDays.end() ? -1 : dayNumber(found->second);
}

const TreasureManorData* TreasureManorsMgr::manorOfDay(int day) const {
  const auto found = std::find_if(mManors.begin(), mManors.end(),
                                  [day](const TreasureManorData& manor) { return manor.manorId == day; });
  // The pointer goes into mManors and dies with the next manor answer, which clears the vector;
  // use it at once and do not keep it.
  return found == mManors.end() ? nullptr : &*found;
}

// An unknown town, a day without a manor and an award that cannot be claimed all give 0.
int TreasureManorsMgr::findManorCanAwardByIndex(int town) const {
  const int day = findManorDataIndex(town);
  const TreasureManorData* manor = day == -1 ? nullptr : manorOfDay(day);
  return manor ? manor->awardState : 0;
}

// Changes the first manor with this id; an unknown id changes nothing. An open manor screen is not
// refreshed, as it reads the state when a town is selected.
void TreasureManorsMgr::setManorCanAwardState(int manorId, int state) {
  for (TreasureManorData& manor : mManors) {
    if (manor.manorId != manorId) continue;
    manor.awardState = state;
    return;
  }
}

std::vector<std::string> TreasureManorsMgr::findManorDataByOpenDays(int town) const {
  const int day = findManorDataIndex(town);
  const TreasureManorData* manor = manorOfDay(day == -1 ? 0 : day);
  return manor ? manor->awards : std::vector<std::string>{};
}

void TreasureManorsMgr::ackTreasureAwardComfort(const ack_treasurecopy_get_guildmanor_award& answer) {
  switch (answer.errorCode) {
    case kClaimed: successTip(parseAwardStr(answer.awardText)); break;
    case kClaimedBefore: failTip(kTextClaimedBefore); break;
    case kNotYours: failTip(kTextNotYours); break;
    // A full bag leaves the award unclaimed, so the state goes back to 1 and the player can try
    // again; the other known codes end in state 0.
    case kBagFull: failTip(kTextBagFull); return setManorCanAwardState(answer.manorId, 1);
    case kNotNow: failTip(kTextNotNow); break;
    default: return;
  }
  setManorCanAwardState(answer.manorId, 0);
}

std::string TreasureManorsMgr::parseAwardStr(const std::string& commands) {
  std::string text = localText(kTextAwarded);
  const auto [items, totals] = rewardContentsOf(commands);
  for (const ItemGroup& item : items) {
    const ItemCfgDef* row = ItemCfg::getCfg(item.itemId);
    // Each entry ends with the separator, the last one too. Three of an item read "3 name，", and
    // an item without a config row keeps its count with an empty name.
    text += Utils::makeStr("%d %s，", item.count, row ? row->ReadStr("name") : std::string());
  }
  for (const auto& [amount, currencyText] : kCurrencyTexts) {
    if (totals.*amount > 0) text += localText(currencyText, UIMgr::setShowNum(totals.*amount));
  }
  return text;
}
