/*
 * Keeps the list of open recharge activities and the player's progress in them, and works out
 * which award tiers can be claimed. The packet handlers store the tables in ChargeActivityCfgMgr
 * and pass progress and claim answers to the current manager, which keeps them and publishes
 * events for the screen. initTypeInclude joins the tables into one keyed list, and requests,
 * filters and red points look their rows up in it, so the tables have to be in before it is built.
 * A claim takes the RechargeAward lock when sent, and its answer releases it.
 */
#include "features/charge/ChargeActivityMgr.h"

#include <algorithm>

#include "config/event/ChargeActivityCfg.h"
#include "config/shop/GroupBuyCfg.h"
#include "config/system/GameCfg.h"
#include "config/system/GameFunctionCfg.h"
#include "core/GamePacketHandlers.h"
#include "features/charge/ChargeEvents.h"
#include "features/charge/ChargeGlow.h"
#include "hooks/Events.h"
#include "hooks/RedDots.h"
#include "platform/GameSide.h"
#include "protocol/messages/Charge.h"
#include "protocol/messages/Link.h"
#include "tcp/RequestLock.h"
#include "tcp/Tcp.h"
#include "uilogic/Tips.h"
#include "uilogic/UIMgr.h"
#include "uilogic/hud/MainUI.h"

namespace {

enum Text {
  kTextClaimed = 60028,
  kTextRefused1 = 66057,
  kTextRefused2 = 10706,
  kTextRefused3 = 66334,
  kTextBought = 20207
};

chargeActivityMgr* manager() { return chargeActivityMgr::current(); }

// Without a HUD there is no dot to refresh, and the call does nothing.
void refreshHudDot() {
  if (MainUI::current()) RedDots::refresh("chargeActivity");
}

// The answers arrive const, so each table is handed a copy of the records for itself.
template <typename Record>
std::vector<Record> copyOf(const std::vector<Record>& records) {
  return records;
}

// The tables' answers

void hander_ack_accumulate_recharge_awardact(const ack_accumulate_recharge_awardact& answer) {
  ChargeActivityCfgMgr::mAddChargeActCfg.addData(copyOf(answer.activities));
}
void hander_ack_accumulate_consume_awardact(const ack_accumulate_consume_awardact& answer) {
  ChargeActivityCfgMgr::mAddConsumeActCfg.addData(copyOf(answer.activities));
}
void hander_ack_operate_act_recharge_award(const ack_operate_act_recharge_award& answer) {
  ChargeActivityCfgMgr::mAddOnceChargeCfg.addData(copyOf(answer.activities));
}
void hander_ack_operate_act_once_recharge_award(const ack_operate_act_once_recharge_award& answer) {
  ChargeActivityCfgMgr::mOnceChargeCfg.addData(copyOf(answer.activities));
}
void hander_ack_fat_award_activty(const ack_fat_award_activty& answer) {
  // A refused answer leaves the table as it was.
  if (answer.errorCode == 0) ChargeActivityCfgMgr::mConsumeFatAwardActCfg.addData(copyOf(answer.activities));
}
void hander_ack_gift_activity(const ack_gift_activity& answer) {
  ChargeActivityCfgMgr::mFirstChargeCfg.addData(copyOf(answer.activities));
  if (MainUI* hud = MainUI::current()) {
    hud->setChargeIconHide();
    charge::showChargeActivityIcon();
  }
}
void hander_ack_server_time(const ack_server_time& answer) { ChargeActivityDef::server_time = answer.serverTime; }

// The progress

void hander_ack_acc_recharge_status(const ack_acc_recharge_status& answer) {
  if (!manager()) return;
  manager()->ackAddChargeData(answer.claimedAmounts, answer.total);
  // Comes after the store, so that the dot is refreshed against the new progress.
  refreshHudDot();
}
void hander_ack_acc_consume_status(const ack_acc_consume_status& answer) {
  if (!manager()) return;
  manager()->ackAddConsumeData(answer.claimedAmounts, answer.total);
  refreshHudDot();
}
void hander_ack_consumefat_award_status(const ack_consumefat_award_status& answer) {
  if (!manager()) return;
  manager()->ackAddConsumeFatData(answer.claimedAmounts, answer.total);
  refreshHudDot();
}
void hander_ack_re_recharge_status(const ack_re_recharge_status& answer) {
  if (!manager()) return;
  manager()->ackAddOnceChargeData(answer.records);
  refreshHudDot();
}
void hander_ack_once_recharge_status(const ack_once_recharge_status& answer) {
  if (!manager()) return;
  manager()->ackOnceChargeData(answer.records);
  refreshHudDot();
}

// The claims

template <int Kind, typename Answer>
void claimAnswered(const Answer& answer) {
  // Released before the manager is looked at and whatever the error code is; a lock left behind
  // would make reqChargeActivityGetAward refuse every later claim.
  Utils::unLockTcpMsg(RequestLock::RechargeAward);
  // The answers carry no kind of their own. The packet's type tells it, so each handler passes it
  // in as the template argument.
  if (manager()) manager()->ackGetAward(Kind, answer.errorCode, answer.claimKey);
}

void hander_ack_acc_recharge_get_award(const ack_acc_recharge_get_award& answer) {
  claimAnswered<chargeActivityMgr::kAddCharge>(answer);
}
void hander_ack_acc_consume_get_award(const ack_acc_consume_get_award& answer) {
  claimAnswered<chargeActivityMgr::kAddConsume>(answer);
}
void hander_ack_consumefat_get_award(const ack_consumefat_get_award& answer) {
  claimAnswered<chargeActivityMgr::kConsumeFat>(answer);
}
void hander_ack_re_recharge_get_award(const ack_re_recharge_get_award& answer) {
  claimAnswered<chargeActivityMgr::kAddOnceCharge>(answer);
}
void hander_ack_once_recharge_get_award(const ack_once_recharge_get_award& answer) {
  claimAnswered<chargeActivityMgr::kOnceCharge>(answer);
}

// The group buy

void hander_ack_group_info(const ack_group_info& answer) {
  if (manager()) manager()->ackGroupInfo(answer.entries);
}
void hander_ack_buy_item(const ack_buy_item& answer) {
  if (manager()) manager()->ackBuyItem(answer.errorCode, answer.entry);
}

// The handlers are named here as template arguments, so a new one has to be added to this list
// besides being written above.
const GamePacketHandlers<
    hander_ack_accumulate_recharge_awardact, hander_ack_accumulate_consume_awardact,
    hander_ack_operate_act_recharge_award, hander_ack_operate_act_once_recharge_award, hander_ack_fat_award_activty,
    hander_ack_gift_activity, hander_ack_server_time, hander_ack_acc_recharge_status, hander_ack_acc_consume_status,
    hander_ack_consumefat_award_status, hander_ack_re_recharge_status, hander_ack_once_recharge_status,
    hander_ack_acc_recharge_get_award, hander_ack_acc_consume_get_award, hander_ack_consumefat_get_award,
    hander_ack_re_recharge_get_award, hander_ack_once_recharge_get_award, hander_ack_group_info, hander_ack_buy_item>
    handlers;

bool contains(const std::vector<int>& list, int value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

chargeActivityMgr::~chargeActivityMgr() { dropGroupRow(); }

// The group buy's row is the one row this class creates and owns; the others come from the tables.
// mOpen may still point to it, so the map must be cleared or go away together with it.
void chargeActivityMgr::dropGroupRow() {
  delete mGroupRow;
  mGroupRow = nullptr;
}

// The open list

void chargeActivityMgr::initTypeInclude() {
  // The map is emptied first, so that it never holds a pointer to the row deleted next.
  mOpen.clear();
  dropGroupRow();
  const int serverId = gameSide().server().id;
  const std::string channel = GameCfg::clientChannel;
  const bool byPlatform = GameFunctionCfg::functionData.msg_award == FunctionType::KrLvReward;
  const auto openOf = [&](const ChargeActivityCfg& table) {
    // Under this setting a table's rows are picked by server and channel, otherwise by server
    // alone.
    return byPlatform ? table.getCfgPlatform(serverId, channel) : table.getCfg(serverId);
  };
  // The group buy has no table of ChargeActivityDef rows, so a row is made up from its own config
  // to stand in the list like the others.
  auto* group = new ChargeActivityDef;
  group->awardType = kGroupBuy;
  group->title = GroupBuyCfg::_common_title;
  group->content = GroupBuyCfg::_common_content;
  mGroupRow = group;

  // The order of this list fixes the keys. The group buy comes first and gets kFirstKey; with two
  // rows from the first table and one from the second, those follow as kFirstKey + 1 to kFirstKey
  // + 3.
  std::vector<const ChargeActivityDef*> rows{mGroupRow};
  for (const ChargeActivityCfg* table :
       {static_cast<const ChargeActivityCfg*>(&ChargeActivityCfgMgr::mAddChargeActCfg),
        static_cast<const ChargeActivityCfg*>(&ChargeActivityCfgMgr::mAddConsumeActCfg),
        static_cast<const ChargeActivityCfg*>(&ChargeActivityCfgMgr::mAddOnceChargeCfg),
        static_cast<const ChargeActivityCfg*>(&ChargeActivityCfgMgr::mOnceChargeCfg),
        static_cast<const ChargeActivityCfg*>(&ChargeActivityCfgMgr::mConsumeFatAwardActCfg)}) {
    for (const ChargeActivityDef* row : openOf(*table)) rows.push_back(row);
  }
  // The first charge's rows are taken whole, with no choice by server or channel.
  for (const ChargeActivityDef* row : ChargeActivityCfgMgr::mFirstChargeCfg.allRows()) rows.push_back(row);
  // A key is a position, not an activity id. After a rebuild with other rows the same key can mean
  // another activity, so a key should not be kept across one.
  for (std::size_t n = 0; n < rows.size(); ++n) mOpen[kFirstKey + static_cast<int>(n)] = rows[n];
}

const ChargeActivityDef* chargeActivityMgr::getOpenActivitysById(int key) const {
  const auto found = mOpen.find(key);
  return found == mOpen.end() ? nullptr : found->second;
}

// Tells whether new progress needs a redraw. It is false while the screen is closed, when the
// shown key is not in the list, and on the group buy's page, which ackGroupInfo and ackBuyItem
// update instead.
bool chargeActivityMgr::screenShowsTiers() {
  const std::optional<int> shown = chargeActivityShown();
  const chargeActivityMgr* self = manager();
  if (!shown || !self) return false;
  const ChargeActivityDef* row = self->getOpenActivitysById(*shown);
  return row && row->getAwardType() != kGroupBuy;
}

void chargeActivityMgr::reqChargeActivityData(int key) {
  const ChargeActivityDef* row = getOpenActivitysById(key);
  if (!row) return;
  const int kind = row->getAwardType();
  // Published before any request leaves, so listeners know the kind by the time its answer
  // arrives.
  events::publish(ChargeActivityKindChosen{kind});
  switch (kind) {
    case kFirstCharge: return firstChargeData();
    case kAddOnceCharge: return reqAddOnceChargeData();
    case kOnceCharge: return reqOnceChargeData();
    case kAddCharge: return reqAddChargeData();
    case kAddConsume: return reqAddConsumeData();
    case kConsumeFat: reqAddConsumeFatData(); return reqGroupInfo();
    case kGroupBuy: return reqGroupInfo();
    default: return;
  }
}

void chargeActivityMgr::firstChargeData() {
  // There is no progress to ask the server for, so the page is told to redraw at once.
  if (screenShowsTiers()) events::publish(ChargeActivityContentChanged{});
}

void chargeActivityMgr::reqAddOnceChargeData() { Tcp::send(req_re_recharge_status{}); }
void chargeActivityMgr::reqOnceChargeData() { Tcp::send(req_once_recharge_status{}); }
void chargeActivityMgr::reqAddChargeData() { Tcp::send(req_acc_recharge_status{}); }
void chargeActivityMgr::reqAddConsumeData() { Tcp::send(req_acc_consume_status{}); }
void chargeActivityMgr::reqAddConsumeFatData() { Tcp::send(req_consumefat_award_status{}); }
void chargeActivityMgr::reqGroupInfo() { Tcp::send(req_group_info{}); }

// Asks for the progress of the five kinds whose tiers bCanGetAward can grant; each answer
// refreshes the HUD's dot. First charge and group buy are left out because that check is false for
// them, so they cannot light it.
void chargeActivityMgr::reqInitRedSprAwardData() {
  reqAddChargeData();
  reqAddConsumeData();
  reqAddOnceChargeData();
  reqOnceChargeData();
  reqAddConsumeFatData();
}

// The progress

void chargeActivityMgr::ackAddChargeData(const std::vector<int>& claimed, int total) {
  // The answer holds the full state and replaces the stored one, including claims that ackGetAward
  // added in the meantime.
  mRechargeClaimed = claimed;
  mRechargeTotal = total;
  if (screenShowsTiers()) events::publish(ChargeActivityContentChanged{});
}

void chargeActivityMgr::ackAddConsumeData(const std::vector<int>& claimed, int total) {
  mConsumeClaimed = claimed;
  mConsumeTotal = total;
  if (screenShowsTiers()) events::publish(ChargeActivityContentChanged{});
}

void chargeActivityMgr::ackAddConsumeFatData(const std::vector<int>& claimed, int total) {
  mFatClaimed = claimed;
  mFatTotal = total;
  if (screenShowsTiers()) events::publish(ChargeActivityContentChanged{});
}

void chargeActivityMgr::ackAddOnceChargeData(const std::vector<obj_recharge_info>& records) {
  // What is kept depends on the screen. While it shows an activity, only that activity's records
  // stay; while it is closed, those of all open rows do. With records for activities 7 and 9 and 7
  // on show, those of 9 are dropped until the next answer.
  mRepeatedRecords.clear();
  std::vector<int> activities;
  if (const std::optional<int> shown = chargeActivityShown()) {
    if (const ChargeActivityDef* row = getOpenActivitysById(*shown)) activities.push_back(row->getActivityId());
  } else {
    for (const auto& [key, row] : mOpen) activities.push_back(row->getActivityId());
  }
  // Each record once, however many open rows share its activity.
  for (const obj_recharge_info& record : records) {
    if (contains(activities, record.activity_id)) mRepeatedRecords.push_back(record);
  }
  if (screenShowsTiers()) events::publish(ChargeActivityContentChanged{});
}

void chargeActivityMgr::ackOnceChargeData(const std::vector<obj_recharge_info>& records) {
  mSingleRecords.clear();
  // Here the records are kept all together or not at all. They need no filter by activity, because
  // the checks on mSingleRecords compare the activity id themselves.
  bool keep = false;
  if (const std::optional<int> shown = chargeActivityShown()) {
    const ChargeActivityDef* row = getOpenActivitysById(*shown);
    keep = row && row->getAwardType() == kOnceCharge;
  } else {
    keep = std::any_of(mOpen.begin(), mOpen.end(),
                       [](const auto& entry) { return entry.second->getAwardType() == kOnceCharge; });
  }
  if (keep) mSingleRecords = records;
  if (screenShowsTiers()) events::publish(ChargeActivityContentChanged{});
}

// The tiers

bool chargeActivityMgr::bCanGetAward(int kind, int amount, int activityId) const {
  // Says only that a tier is reached, not that it is unclaimed: a total of 500 passes the tiers
  // 100, 300 and 500 even after they were claimed, so callers also ask bHaveGotAward. The two
  // record kinds need an unclaimed record of exactly the amount, so a recharge of 100 does not
  // open a tier of 60.
  switch (kind) {
    case kAddCharge: return mRechargeTotal >= amount;
    case kAddConsume: return mConsumeTotal >= amount;
    case kConsumeFat: return mFatTotal >= amount;
    case kAddOnceCharge:
      return std::any_of(mRepeatedRecords.begin(), mRepeatedRecords.end(),
                         [&](const obj_recharge_info& r) { return r.rmb == amount && r.is_got == 0; });
    case kOnceCharge:
      return std::any_of(mSingleRecords.begin(), mSingleRecords.end(), [&](const obj_recharge_info& r) {
        return r.activity_id == activityId && r.rmb == amount && r.is_got == 0;
      });
    default: return false;
  }
}

bool chargeActivityMgr::bHaveGotAward(int kind, int amount, int activityId) const {
  // A tier counts as claimed when it has records and none is open: three records of 60 with one
  // unclaimed give false, and true once that one is claimed. No record at all gives false, since
  // nothing was claimed.
  const auto allClaimed = [&](const std::vector<obj_recharge_info>& records, bool byActivity) {
    bool any = false;
    for (const obj_recharge_info& r : records) {
      if (r.rmb != amount || (byActivity && r.activity_id != activityId)) continue;
      if (r.is_got == 0) return false;
      any = true;
    }
    return any;
  };
  switch (kind) {
    case kAddCharge: return contains(mRechargeClaimed, amount);
    case kAddConsume: return contains(mConsumeClaimed, amount);
    case kConsumeFat: return contains(mFatClaimed, amount);
    // The activity is not compared for this kind; ackAddOnceChargeData has already filtered the
    // records by it.
    case kAddOnceCharge: return allClaimed(mRepeatedRecords, false);
    case kOnceCharge: return allClaimed(mSingleRecords, true);
    default: return false;
  }
}

// Gives the key that a claim is known by: a record id for the two record kinds, the amount itself
// for the totals. ackGetAward reads the value the same way. With records 11, 12 and 13 of the
// amount 60 and 13 claimed, the result is 12.
int chargeActivityMgr::getTime(int kind, int amount, int activityId) const {
  // The last unclaimed record of the amount; a claimed one would be refused.
  const auto lastUnclaimed = [&](const std::vector<obj_recharge_info>& records, bool byActivity) {
    for (auto r = records.rbegin(); r != records.rend(); ++r) {
      if (r->rmb == amount && r->is_got == 0 && (!byActivity || r->activity_id == activityId)) return r->record_id;
    }
    // With no unclaimed record left the amount itself comes back.
    return amount;
  };
  if (kind == kAddOnceCharge) return lastUnclaimed(mRepeatedRecords, false);
  if (kind == kOnceCharge) return lastUnclaimed(mSingleRecords, true);
  return amount;
}

// The way back from getTime: record 12 gives its amount, 60. For the totals the key already is the
// amount, and a key that matches no record is returned unchanged too.
int chargeActivityMgr::getRmb(int kind, int key, int activityId) const {
  if (kind == kAddOnceCharge) {
    for (const obj_recharge_info& r : mRepeatedRecords) {
      if (r.record_id == key) return r.rmb;
    }
  } else if (kind == kOnceCharge) {
    for (const obj_recharge_info& r : mSingleRecords) {
      if (r.record_id == key && r.activity_id == activityId) return r.rmb;
    }
  }
  return key;
}

int chargeActivityMgr::getAwardNumber(int kind, int amount) const {
  // Only the repeated kind is counted, where one amount can have several awards waiting: two
  // unclaimed records of 60 give 2.
  if (kind != kAddOnceCharge) return 0;
  return static_cast<int>(std::count_if(mRepeatedRecords.begin(), mRepeatedRecords.end(),
                                        [&](const obj_recharge_info& r) { return r.rmb == amount && r.is_got == 0; }));
}

// The claims

bool chargeActivityMgr::reqChargeActivityGetAward(int kind, int value) {
  // Leans on the order of the kinds in their enum. It comes before the lock, because a kind
  // without a request would get no answer to release it.
  if (kind < kAddOnceCharge || kind > kConsumeFat) return false;
  // While an earlier claim still waits for its answer nothing is sent, and the caller learns it
  // from the false.
  if (!Utils::lockTcpMsg(RequestLock::RechargeAward)) return false;
  // The five requests are separate types that share the claimKey field, hence the generic lambda.
  const auto send = [value](auto request) {
    request.claimKey = value;
    Tcp::send(request);
  };
  switch (kind) {
    case kAddOnceCharge: send(req_re_recharge_get_award{}); break;
    case kOnceCharge: send(req_once_recharge_get_award{}); break;
    case kAddCharge: send(req_acc_recharge_get_award{}); break;
    case kAddConsume: send(req_acc_consume_get_award{}); break;
    default: send(req_consumefat_get_award{}); break;
  }
  return true;
}

void chargeActivityMgr::ackGetAward(int kind, int errorCode, int value) {
  // Any code but 0 ends in a tip with nothing marked, so the tier stays claimable. Codes 1 to 3
  // have their own texts.
  switch (errorCode) {
    case 0: break;
    case 1: return failTip(kTextRefused1);
    case 2: return failTip(kTextRefused2);
    case 3: return failTip(kTextRefused3);
    default: tipIfError(errorCode); return;
  }
  // The value is a record id here, so one recharge is marked and others of the same amount stay
  // open.
  const auto markRecord = [value](std::vector<obj_recharge_info>& records) {
    for (obj_recharge_info& r : records) {
      if (r.record_id == value) {
        r.is_got = 1;
        return;
      }
    }
  };
  switch (kind) {
    case kAddOnceCharge: markRecord(mRepeatedRecords); break;
    case kOnceCharge: markRecord(mSingleRecords); break;
    // For the totals the value is the tier's amount, which bHaveGotAward looks for in this list.
    case kAddCharge: mRechargeClaimed.push_back(value); break;
    case kAddConsume: mConsumeClaimed.push_back(value); break;
    case kConsumeFat: mFatClaimed.push_back(value); break;
    default: break;
  }
  // The claim is marked before this, so listeners and the dot already find the tier claimed.
  events::publish(ChargeActivityTierClaimed{value});
  refreshHudDot();
  successTip(kTextClaimed);
}

// The red points

bool chargeActivityMgr::checkHasAwardCanGet(int key) const {
  const ChargeActivityDef* row = getOpenActivitysById(key);
  if (!row) return false;
  const std::vector<const ChargeActItemDef*> tiers = row->getAwards();
  // awardNum limits how many tiers count: 5 with 3 tiers present looks at 3, and -1 at none.
  // Without the max, -1 would turn into a huge unsigned number and let all tiers through.
  const std::size_t looked = std::min(tiers.size(), static_cast<std::size_t>(std::max(row->awardNum, 0)));
  for (std::size_t n = 0; n < looked; ++n) {
    const int amount = tiers[n]->getRmb();
    const int kind = row->getAwardType();
    // Both tests are needed, since a reached total stays reached after its claim.
    if (bCanGetAward(kind, amount, row->getActivityId()) && !bHaveGotAward(kind, amount, row->getActivityId())) {
      return true;
    }
  }
  return false;
}

bool chargeActivityMgr::checkIsShowRedSpr() const {
  // One claimable tier in any open row is enough, and the search stops at the first.
  return std::any_of(mOpen.begin(), mOpen.end(),
                     [this](const auto& entry) { return checkHasAwardCanGet(entry.first); });
}

// The group buy

void chargeActivityMgr::reqBuyItem(int groupIndex, int count) {
  req_buy_item request;
  request.group_index = groupIndex;
  request.item_num = count;
  Tcp::send(request);
}

void chargeActivityMgr::ackGroupInfo(const std::vector<obj_group_buy>& entries) {
  // The entries are kept whatever is on show; only the redraw depends on the group buy's page
  // being open.
  mGroupBuys = entries;
  const std::optional<int> shown = chargeActivityShown();
  const ChargeActivityDef* row = shown ? getOpenActivitysById(*shown) : nullptr;
  if (row && row->getAwardType() == kGroupBuy) events::publish(ChargeActivityContentChanged{});
}

void chargeActivityMgr::ackBuyItem(int errorCode, const obj_group_buy& entry) {
  // A refusal changes nothing, but says why.
  if (tipIfError(errorCode)) return;
  successTip(kTextBought);
  int position = 0;
  for (std::size_t n = 0; n < mGroupBuys.size(); ++n) {
    if (mGroupBuys[n].group_index == entry.group_index) {
      position = static_cast<int>(n);
      // The answer brings the entry in its new state, so it replaces the old one without another
      // request for the list.
      mGroupBuys[n] = entry;
      break;
    }
  }
  const std::optional<int> shown = chargeActivityShown();
  const ChargeActivityDef* row = shown ? getOpenActivitysById(*shown) : nullptr;
  // Positions are published from 1: the entry at index 2 goes out as 3.
  if (row && row->getAwardType() == kGroupBuy) events::publish(ChargeActivityGroupBought{position + 1});
}
