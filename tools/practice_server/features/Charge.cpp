// Charging and VIP. A desktop cannot pay, so no recharge ever arrives; a new character starts as if it had paid a
// little: at VIP 1 with its gift to claim, the welcome gift to take, a month card with its first day to collect, some
// progress in each charge activity and one turn of the rebate wheel. What lasts is kept in character.saved: "vip",
// "firstCharge", "chargeActivities", "groupBuy", "monthCard" and "rebate".

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "common/Clock.h"
#include "common/Json.h"
#include "config/event/ChargeActivityCfg.h"
#include "config/event/LotteryCfg.h"
#include "config/role/ItemCfg.h"
#include "config/shop/ChargeCfg.h"
#include "config/shop/GroupBuyCfg.h"
#include "config/shop/VipCfg.h"
#include "practice_server/Feature.h"
#include "practice_server/features/Bag.h"
#include "practice_server/features/Days.h"
#include "practice_server/features/Growth.h"
#include "protocol/ErrorCode.h"
#include "protocol/messages/Award.h"
#include "protocol/messages/Charge.h"
#include "protocol/messages/Link.h"
#include "protocol/messages/Lottery.h"
#include "protocol/messages/Property.h"
#include "protocol/messages/Session.h"

namespace practice {
namespace {

// Answers the requests about VIP gifts, charge activities, the group buy, the month card and the
// rebate wheel, out of config tables and the character's saved JSON. VIP state is written by a
// hook at creation, while the first-charge, activity, card and rebate blocks are filled on first
// use by accessors such as progressOf and cardOf, so handlers must go through these. The claims
// follow one order: check, give the reward, and only then record the claim, so that a reward that
// could not be given stays open. Refusals are sent in the same answer type as successes, with an
// error code.
enum Error { kNotClaimable = 1 };

constexpr int kStartLevel = 1;
constexpr int kStartExp = 100;
// The bits of the int that holds the award mask. Shifting by this much or more is undefined, so
// claimVipGift lets only levels 1 to 31 reach the shift.
constexpr int kMaskBits = 32;

Json::Value& vipOf(Character& character) { return character.saved["vip"]; }

int awardMask(Character& character) { return vipOf(character)["awards"].asInt(); }

void startAtVipOne(Character& character) {
  Json::Value& vip = vipOf(character);
  vip["level"] = kStartLevel;
  vip["exp"] = kStartExp;
  vip["awards"] = 1 << kStartLevel;  // bit n: the gift of level n can be claimed
}

void addToRecord(const Character& character, ack_getrolesave& record) {
  // The character is const here, so a missing "vip" block is not created; it reads as null and the
  // three fields become 0.
  const Json::Value& vip = character.saved["vip"];
  record.vipLvl = vip["level"].asInt();
  record.vipExp = vip["exp"].asInt();
  record.vipLvlAward = vip["awards"].asInt();
}

void claimVipGift(Session& session, const req_getviplvlAward& request) {
  Character& character = session.character();
  const int level = request.vipLvl;
  const int mask = awardMask(character);
  const VipPrivilegeCfgDef* row = VipPrivilegeCfg::getCfg(level);
  const ItemCfgDef* gift = row ? ItemCfg::getCfg(row->viplvlaward) : nullptr;
  ack_getviplvlAward answer;
  // The range of the level is tested first, since || stops there and the shift never sees a
  // negative or too large level from the client.
  if (level < 1 || level >= kMaskBits || (mask >> level & 1) == 0 || !gift) {
    answer.errorCode = kNotClaimable;
  } else if (!giveReward(session, gift->ReadStr("oitems"))) {
    answer.errorCode = ErrorCode::BagFull;
  } else {
    // Clears only this level's bit: the starting mask 2 with level 1 becomes 0, and a second claim
    // is then refused.
    vipOf(character)["awards"] = mask & ~(1 << level);
  }
  session.send(answer);
  // Sent after refusals as well, so the client's mask is brought back in line with the saved one
  // whatever the outcome.
  notify_syn_viplvlaward notice;
  notice.vipLvlAward = awardMask(character);
  session.send(notice);
}

// The welcome gift of the first recharge. A desktop cannot pay, so the sample character counts as having recharged
// and may take the gift once; what it took is kept in character.saved["firstCharge"].

constexpr int kFirstChargeActivity = 1;

Json::Value& firstChargeOf(Character& character) {
  Json::Value& state = character.saved["firstCharge"];
  // The test makes this a one-time fill. Without it each call would reset "taken" and the gift
  // could be claimed again.
  if (!state.isMember("recharged")) {
    state["recharged"] = 1;
    state["taken"] = 0;
  }
  return state;
}

void sendFirstChargeState(Session& session, const req_first_charge_award_state&) {
  const Json::Value& state = firstChargeOf(session.character());
  ack_first_charge_award_state answer;
  answer.recharged = state["recharged"].asInt();
  answer.taken = state["taken"].asInt();
  answer.activityId = kFirstChargeActivity;
  session.send(answer);
}

void takeFirstChargeGift(Session& session, const req_first_charge_award_get_act& request) {
  Json::Value& state = firstChargeOf(session.character());
  ack_first_charge_award_get_act answer;
  std::string gift;
  // The entries of all rows are joined into one award text, each closed by ';', so that a single
  // giveReward call decides over the whole gift and "taken" needs only one flag.
  for (const FirstChargeAwardCfgDef& row : FirstChargeAwardCfg::vec) {
    for (const itemStr& entry : row.items) gift += entry.awardItem + ";";
  }
  if (request.activityId != kFirstChargeActivity || state["recharged"].asInt() != 1 || state["taken"].asInt() != 0) {
    answer.errorCode = kNotClaimable;
  } else if (!giveReward(session, gift)) {
    answer.errorCode = ErrorCode::BagFull;
  } else {
    state["taken"] = 1;
  }
  // Read back after the claim, so the answer carries 1 both for a gift just given and for one
  // taken earlier.
  answer.taken = state["taken"].asInt();
  session.send(answer);
}

// The server's clock, by which the client judges the activities' windows.

void sendServerTime(Session& session, const req_server_time&) {
  ack_server_time answer;
  answer.serverTime = static_cast<int>(Clock::now());
  session.send(answer);
}

// The charge activities: one open activity of each kind, with a sample of progress, since no recharge can come.

constexpr int kDay = 24 * 60 * 60;

// progressOf writes kEveryRecharge and kOneRecharge into saved records. If these numbers change,
// characters already saved keep naming the old ones.
enum ActivityId {
  kRechargeTiers = 11,
  kSpendTiers = 12,
  kEveryRecharge = 13,
  kOneRecharge = 14,
  kEnergyTiers = 15,
  kWelcomeActivity = 16
};
enum Kind { kEveryRechargeKind = 1, kOneRechargeKind = 2, kRechargeKind = 3, kSpendKind = 4, kEnergyKind = 5 };

// Fills the fields that the activity records have in common; Record needs members of these names.
// The window is reckoned from the moment of the request, from a day ago to 30 days ahead, so the
// activity is open whenever it is asked for and its end moves along with the clock.
template <typename Record>
Record activity(int id, int kind, const char* title, const char* content, const char* steps, int awardCount) {
  const int now = static_cast<int>(Clock::now());
  Record record;
  record.activityId = id;
  record.serverIds = "-1";
  record.platform = "-1";
  record.startTime = now - kDay;
  record.endTime = now + 30 * kDay;
  record.awardType = kind;
  record.awardCount = awardCount;
  record.awardList = steps;
  record.title = title;
  record.content = content;
  return record;
}

// These texts go to the client as awardList and are parsed again by giveStep, so the steps shown
// are the steps given. "need" is also the key of a step: tier claims are saved by that number, and
// changing it parts a step from the claims already made on it.
constexpr const char* kRechargeSteps = R"([{"need":60,"award":"item 706*1"},{"need":300,"award":"item 707*1"}])";
constexpr const char* kSpendSteps = R"([{"need":100,"award":"item 706*1"},{"need":500,"award":"item 707*1"}])";
constexpr const char* kEnergySteps = R"([{"need":30,"award":"item 706*1"},{"need":120,"award":"item 707*1"}])";

void sendRechargeActivities(Session& session, const req_accumulate_recharge_awardact&) {
  ack_accumulate_recharge_awardact answer;
  answer.activities.push_back(activity<obj_accumulate_recharge>(kRechargeTiers, kRechargeKind, "Top-up Total",
                                                                "Top up in all and claim each chest on the way.",
                                                                kRechargeSteps, 0));
  session.send(answer);
}

void sendSpendActivities(Session& session, const req_accumulate_consume_awardact&) {
  ack_accumulate_consume_awardact answer;
  answer.activities.push_back(activity<obj_accumulate_consume>(
      kSpendTiers, kSpendKind, "Spending", "Spend diamonds and claim a chest at each mark.", kSpendSteps, 0));
  session.send(answer);
}

void sendEveryRechargeActivities(Session& session, const req_operate_act_recharge_award&) {
  ack_operate_act_recharge_award answer;
  answer.activities.push_back(activity<obj_operate_recharge>(kEveryRecharge, kEveryRechargeKind, "Every Top-up",
                                                             "Each top-up of an amount brings its chest.",
                                                             kRechargeSteps, 2));
  session.send(answer);
}

void sendOneRechargeActivities(Session& session, const req_operate_act_once_recharge_award&) {
  ack_operate_act_once_recharge_award answer;
  answer.activities.push_back(activity<obj_operate_once_recharge>(kOneRecharge, kOneRechargeKind, "One Top-up",
                                                                  "One top-up of an amount brings its chest once.",
                                                                  kRechargeSteps, 2));
  session.send(answer);
}

// Only an announcement, with neither steps nor a claim of its own: the gift it speaks of is handed
// out by takeFirstChargeGift.
void sendGiftActivities(Session& session, const req_gift_activity&) {
  const int now = static_cast<int>(Clock::now());
  ack_gift_activity answer;
  answer.activities.push_back({.activityId = kWelcomeActivity,
                               .startTime = now - kDay,
                               .endTime = now + 30 * kDay,
                               .title = "Welcome Gift",
                               .content = "Your first top-up brings the welcome gift: open it from the town."});
  session.send(answer);
}

/// The progress of the sample character: some recharged and spent, and one recharge of each kind. The energy used is
/// the character's own, over its energy activity.
Json::Value& progressOf(Character& character) {
  Json::Value& progress = character.saved["chargeActivities"];
  if (!progress.isMember("recharged")) {
    // With 100 recharged, the step of 60 can be claimed and the one of 300 cannot. The 50 spent
    // stays below both spending steps, 100 and 500.
    progress["recharged"] = 100;
    progress["spent"] = 50;
    for (const char* list : {"rechargeClaimed", "spendClaimed", "energyClaimed"}) {
      progress[list] = Json::arrayValue;
    }
    Json::Value every;
    every["activity"] = kEveryRecharge;
    every["key"] = 1;
    // Has to equal the "need" of a step in kRechargeSteps, because claimRecord looks up the chest
    // by this amount; any other number would end in kNoSuchStep.
    every["rmb"] = 60;
    every["got"] = 0;
    progress["every"].append(every);
    // A copy of the record above, with the same amount and still unclaimed; only the activity and
    // the key differ.
    Json::Value one = every;
    one["activity"] = kOneRecharge;
    one["key"] = 2;
    progress["one"].append(one);
  }
  return progress;
}

// Copies the numbers out, so the result does not follow later changes to the saved list. A missing
// list reads as null, which iterates as empty.
std::vector<int> listOf(const Json::Value& list) {
  std::vector<int> values;
  for (const Json::Value& value : list) values.push_back(value.asInt());
  return values;
}

std::vector<obj_recharge_info> recordsOf(const Json::Value& list) {
  std::vector<obj_recharge_info> records;
  for (const Json::Value& each : list) {
    obj_recharge_info record;
    record.activity_id = each["activity"].asInt();
    record.record_id = each["key"].asInt();
    record.rmb = each["rmb"].asInt();
    record.is_got = each["got"].asInt();
    records.push_back(record);
  }
  return records;
}

/// The energy activity as the character sees it: its span is kept with the character's progress, so that neither a
/// new day nor a restart of the world moves it, and the energy used is counted from its first day to its last. When
/// the clock has left the span, another begins: the next after the last one's end, or, for a clock moved back before
/// it, one from the day before, as for a character who meets it first. The chests claimed belong to their span.
struct EnergySpan {
  std::time_t start = 0;  ///< a midnight of the server's days
  std::time_t end = 0;    ///< the midnight after the last day
  int firstDay = 0;
};
// A saved span keeps its own end, while the start of the next is reckoned from firstDay plus this
// number. Changing it therefore affects spans already saved only when they are followed by
// another.
constexpr int kEnergySpanDays = 31;
static_assert(kEnergySpanDays <= kDaysOfEnergyUsedKept, "every day of the energy activity is counted");

EnergySpan energySpanOf(Character& character) {
  Json::Value& progress = progressOf(character);
  Json::Value& span = progress["energySpan"];
  const std::time_t now = Clock::now();
  // Writes the three fields together, so that start and end always match firstDay. The end is
  // exclusive: a span from day 99 runs through day 129 and ends at the midnight that opens day
  // 130.
  const auto beginAt = [&](int firstDay) {
    span["firstDay"] = firstDay;
    span["start"] = static_cast<Json::Int64>(midnightOf(firstDay));
    span["end"] = static_cast<Json::Int64>(midnightOf(firstDay + kEnergySpanDays));
  };
  // True for a character without a span, new or from an older save. For a new one "energyDay" is
  // missing and reads as 0, so the claims are simply set to an empty list.
  if (!span.isObject() || !span["firstDay"].isInt()) {
    // A save of before the span kept the claims of one day, against that day's count: those of a day within the new
    // span still hold.
    const int lastClaimedDay = progress["energyDay"].asInt();
    span = Json::objectValue;
    beginAt(today(now) - 1);
    // With today at 100 the span begins on day 99: claims made on day 99 or 100 are kept, those of
    // day 98 are dropped. Removing "energyDay" afterwards leaves the span as the only record of
    // time.
    if (lastClaimedDay < span["firstDay"].asInt()) progress["energyClaimed"] = Json::arrayValue;
    progress.removeMember("energyDay");
  }
  // A span begun just above contains `now`, so this concerns spans read from the save that the
  // clock has left on either side.
  if (now < span["start"].asInt64() || now >= span["end"].asInt64()) {
    int firstDay = today(now) - 1;
    if (now >= span["end"].asInt64()) {
      const int next = span["firstDay"].asInt() + kEnergySpanDays;
      // Skips whole spans that passed unseen, keeping the 31-day rhythm. From firstDay 99 the next
      // is 130; on day 200, (200 - 130) / 31 gives 2, so the span begins on day 192 and covers day
      // 200. On day 130 itself the quotient is 0 and the span begins that day.
      firstDay = next + (today(now) - next) / kEnergySpanDays * kEnergySpanDays;
    }
    beginAt(firstDay);
    // Claims are stored by amount alone, without a span. Left in place, they would block the same
    // steps in the new one.
    progress["energyClaimed"] = Json::arrayValue;
  }
  return {span["start"].asInt64(), span["end"].asInt64(), span["firstDay"].asInt()};
}

/// The energy used in the character's energy activity, and the chests claimed in it.
int energyUsedOf(Character& character) { return energyUsedSince(character, energySpanOf(character).firstDay); }
Json::Value& energyClaimedOf(Character& character) {
  // Called for its effect: if the span has run out, this starts the next one and empties the
  // claims before the list is handed out.
  energySpanOf(character);
  return progressOf(character)["energyClaimed"];
}

void sendEnergyActivities(Session& session, const req_fat_award_activity&) {
  ack_fat_award_activty answer;
  obj_fat_award_activity record;
  // Built for its texts and constants, which are copied over field by field because the energy
  // record is a type of its own.
  const auto base =
      activity<obj_accumulate_recharge>(kEnergyTiers, kEnergyKind, "Energy Gifts",
                                        "Spend energy in copies and claim a chest at each mark.", kEnergySteps, 2);
  // The window comes from the saved span and not from `base`, whose times move with every request.
  // The client thus sees the same days over which energyUsedOf counts.
  const EnergySpan span = energySpanOf(session.character());
  record.activityId = base.activityId;
  record.serverIds = base.serverIds;
  record.platform = base.platform;
  record.startTime = static_cast<int>(span.start);
  record.endTime = static_cast<int>(span.end);
  record.awardType = base.awardType;
  record.awardCount = base.awardCount;
  record.awardList = base.awardList;
  record.title = base.title;
  record.content = base.content;
  answer.activities.push_back(record);
  session.send(answer);
}

// Answer needs the members claimedAmounts and total; the recharge, spending and energy status
// answers share this body.
template <typename Answer>
void sendTiers(Session& session, int total, const Json::Value& claimed) {
  Answer answer;
  answer.claimedAmounts = listOf(claimed);
  answer.total = total;
  session.send(answer);
}

void sendRechargeStatus(Session& session, const req_acc_recharge_status&) {
  const Json::Value& progress = progressOf(session.character());
  sendTiers<ack_acc_recharge_status>(session, progress["recharged"].asInt(), progress["rechargeClaimed"]);
}
void sendSpendStatus(Session& session, const req_acc_consume_status&) {
  const Json::Value& progress = progressOf(session.character());
  sendTiers<ack_acc_consume_status>(session, progress["spent"].asInt(), progress["spendClaimed"]);
}
void sendEnergyStatus(Session& session, const req_consumefat_award_status&) {
  Character& character = session.character();
  // Both the total and the claims go through energySpanOf, so once a span has ended they belong to
  // the new one together.
  const int used = energyUsedOf(character);
  sendTiers<ack_consumefat_award_status>(session, used, energyClaimedOf(character));
}
void sendEveryRechargeStatus(Session& session, const req_re_recharge_status&) {
  ack_re_recharge_status answer;
  answer.records = recordsOf(progressOf(session.character())["every"]);
  session.send(answer);
}
void sendOneRechargeStatus(Session& session, const req_once_recharge_status&) {
  ack_once_recharge_status answer;
  answer.records = recordsOf(progressOf(session.character())["one"]);
  session.send(answer);
}

/// The contents of a step's chest, by its award text ("item 706*1").
bool giveStep(Session& session, const char* steps, int need) {
  Json::Value list;
  parseJson(steps, list);
  for (const Json::Value& step : list) {
    // The amount must match exactly; a number between two steps finds none and the function
    // returns false.
    if (step["need"].asInt() != need) continue;
    std::string award = step["award"].asString();
    // For "item 706*1" the text after the space is "706*1", and atoi stops at '*' with 706. The
    // count after '*' is not read. Without a space, npos + 1 wraps to 0 and the number is looked
    // for at the start of the text.
    const int itemId = std::atoi(award.substr(award.find(' ') + 1).c_str());
    const ItemCfgDef* chest = ItemCfg::getCfg(itemId);
    // Gives what the chest holds, not the chest itself. False covers an unknown chest as well as a
    // reward that was not given, and the callers answer both with kNoSuchStep.
    return chest && giveReward(session, chest->ReadStr("oitems"));
  }
  return false;
}

enum ClaimError { kNotReached = 1, kClaimedAlready = 2, kNoSuchStep = 3 };

/// A tier of a total: reached, not claimed, and a step of the activity.
template <typename Answer>
void claimTier(Session& session, int amount, int total, Json::Value& claimed, const char* steps) {
  Answer answer;
  answer.claimKey = amount;
  // The checks run from the saved claims to the total, and giving comes last because it alone
  // changes something. With a total of 100, claiming 60 succeeds and is recorded; 60 again is
  // kClaimedAlready, 300 is kNotReached, and 80 is within the total but has no step, so it is
  // kNoSuchStep.
  const std::vector<int> taken = listOf(claimed);
  if (std::find(taken.begin(), taken.end(), amount) != taken.end()) {
    answer.errorCode = kClaimedAlready;
  } else if (total < amount) {
    answer.errorCode = kNotReached;
  } else if (!giveStep(session, steps, amount)) {
    answer.errorCode = kNoSuchStep;
  } else {
    // `claimed` refers to the list inside character.saved, so this append is what makes the claim
    // last.
    claimed.append(amount);
  }
  session.send(answer);
}

void claimRechargeTier(Session& session, const req_acc_recharge_get_award& request) {
  Json::Value& progress = progressOf(session.character());
  claimTier<ack_acc_recharge_get_award>(session, request.claimKey, progress["recharged"].asInt(),
                                        progress["rechargeClaimed"], kRechargeSteps);
}
void claimSpendTier(Session& session, const req_acc_consume_get_award& request) {
  Json::Value& progress = progressOf(session.character());
  claimTier<ack_acc_consume_get_award>(session, request.claimKey, progress["spent"].asInt(), progress["spendClaimed"],
                                       kSpendSteps);
}
void claimEnergyTier(Session& session, const req_consumefat_get_award& request) {
  Character& character = session.character();
  const int used = energyUsedOf(character);
  claimTier<ack_consumefat_get_award>(session, request.claimKey, used, energyClaimedOf(character), kEnergySteps);
}

/// A recharge record, by its key.
template <typename Answer>
void claimRecord(Session& session, int key, const char* list) {
  Answer answer;
  answer.claimKey = key;
  // Stands unless the loop finds the key, so an unknown key needs no branch of its own. It also
  // remains when giveStep fails, and "got" then stays 0.
  answer.errorCode = kNoSuchStep;
  // By reference, since setting "got" has to reach the saved record and not a copy.
  for (Json::Value& record : progressOf(session.character())[list]) {
    if (record["key"].asInt() != key) continue;
    if (record["got"].asInt() != 0) {
      answer.errorCode = kClaimedAlready;
    } else if (giveStep(session, kRechargeSteps, record["rmb"].asInt())) {
      record["got"] = 1;
      answer.errorCode = 0;
    }
    break;
  }
  session.send(answer);
}

void claimEveryRecharge(Session& session, const req_re_recharge_get_award& request) {
  claimRecord<ack_re_recharge_get_award>(session, request.claimKey, "every");
}
void claimOneRecharge(Session& session, const req_once_recharge_get_award& request) {
  claimRecord<ack_once_recharge_get_award>(session, request.claimKey, "one");
}

// The group buy: the offers of the table, with the buyers that the server has counted.

constexpr int kStartBuyers = 7;
enum BuyError { kNoSuchOffer = 1, kBoughtAlready = 2 };

obj_group_buy offerOf(Character& character, const GroupBuyCfgDef& row) {
  // The index is turned into a string to keep "groupBuy" a JSON object; a numeric index on the
  // empty value would make it an array. An offer not yet bought reads as null, hence 0.
  const Json::Value& bought = character.saved["groupBuy"][std::to_string(row.index)];
  obj_group_buy entry;
  entry.group_index = row.index;
  // The character's own purchase is counted on top: 7 before buying, 8 after.
  entry.buyer_count = kStartBuyers + bought.asInt();
  entry.bought = bought.asInt();
  return entry;
}

void sendGroupBuys(Session& session, const req_group_info&) {
  ack_group_info answer;
  for (const GroupBuyCfgDef* row : GroupBuyCfg::getAllGroupBuyCfgDef()) {
    answer.entries.push_back(offerOf(session.character(), *row));
  }
  session.send(answer);
}

void buyGroupOffer(Session& session, const req_buy_item& request) {
  Character& character = session.character();
  const GroupBuyCfgDef* row = GroupBuyCfg::getGroupBuyCfgDefBy_index(request.group_index);
  ack_buy_item answer;
  if (!row) {
    answer.errorCode = kNoSuchOffer;
  } else if (character.saved["groupBuy"][std::to_string(row->index)].asInt() > 0) {
    answer.errorCode = kBoughtAlready;
  } else if (character.rmb < row->cost) {
    // The price is checked before anything is given, so the balance covers the deduction further
    // down.
    answer.errorCode = ErrorCode::TooFewDiamonds;
  } else if (!giveItems(session, {ItemGroup(row->itemid, row->itemNum)})) {
    answer.errorCode = ErrorCode::BagFull;
  } else {
    character.saved["groupBuy"][std::to_string(row->index)] = 1;
    // Paid after giveItems has succeeded, so a full bag costs no diamonds. The negative amount
    // takes them away.
    giveRmb(session, -row->cost);
  }
  // Built after the purchase, so it shows the new count, and also after a refusal, so the client
  // can correct its view. Without a row there is no offer to describe.
  if (row) answer.entry = offerOf(character, *row);
  session.send(answer);
}

// The month card: the sample character holds card 1 from the day it was made, and may take each day once that day
// has come.

constexpr int kSampleCard = 1;

Json::Value& cardOf(Character& character) {
  Json::Value& card = character.saved["monthCard"];
  // The card begins on the day of the first request that reads it, and later calls leave firstDay
  // as it is. Resetting it would move every day of the card.
  if (!card.isMember("firstDay")) {
    card["id"] = kSampleCard;
    card["firstDay"] = today();
    card["collected"] = Json::arrayValue;
  }
  return card;
}

std::vector<int> claimableDays(Character& character) {
  const Json::Value& card = cardOf(character);
  const MonthCardCfg* row = MonthCardCfgMgr::getMonthCardCfgById(card["id"].asInt());
  std::vector<int> claimable;
  // A card that the table does not have offers no days; collectCardDay answers kNoCard for it.
  if (!row) return claimable;
  const std::vector<int> collected = listOf(card["collected"]);
  // The first day counts as 1: with firstDay 100, today 100 gives 1 and today 102 gives 3. Days
  // missed stay claimable, as only days still to come and days collected are left out.
  const int daysHeld = today() - card["firstDay"].asInt() + 1;
  for (const MonthCardCfgDef& day : row->monthCardDefs) {
    // getDayIdx is compared with the days held, while getIndex identifies the row: requests and
    // the saved "collected" list use the latter, so the two must not be exchanged.
    if (day.getDayIdx() > daysHeld) continue;
    if (std::find(collected.begin(), collected.end(), day.getIndex()) == collected.end()) {
      claimable.push_back(day.getIndex());
    }
  }
  return claimable;
}

void sendMonthCard(Session& session, const req_month_recharge_status&) {
  Character& character = session.character();
  const Json::Value& card = cardOf(character);
  ack_month_recharge_status answer;
  answer.card_id = card["id"].asInt();
  answer.collected = listOf(card["collected"]);
  answer.claimable = claimableDays(character);
  answer.card_state = MonthCardCfgMgr::getMonthCardCfgById(answer.card_id) ? 0 : 1;
  answer.now_time = static_cast<int>(Clock::now());
  session.send(answer);
}

enum CardError { kNoCard = 1, kCollectedAlready = 2, kDayNotCome = 3 };

void collectCardDay(Session& session, const req_month_recharge_get_award& request) {
  Character& character = session.character();
  Json::Value& card = cardOf(character);
  ack_month_recharge_get_award answer;
  answer.day_index = request.day_index;
  const MonthCardCfg* row = MonthCardCfgMgr::getMonthCardCfgById(card["id"].asInt());
  const std::vector<int> claimable = claimableDays(character);
  const std::vector<int> collected = listOf(card["collected"]);
  const MonthCardCfgDef* day = nullptr;
  if (row) {
    // Finds the row whether or not its day has come; the checks below decide whether it may be
    // collected.
    for (const MonthCardCfgDef& each : row->monthCardDefs) {
      if (each.getIndex() == request.day_index) day = &each;
    }
  }
  const ItemCfgDef* pack = day ? ItemCfg::getCfg(day->getAwardIdx()) : nullptr;
  // "Collected" is tested before "claimable" because a collected day is missing from `claimable`
  // too and would otherwise be answered with kDayNotCome. That code also covers an index the card
  // does not have and a day without a pack.
  if (!row) {
    answer.errorCode = kNoCard;
  } else if (std::find(collected.begin(), collected.end(), request.day_index) != collected.end()) {
    answer.errorCode = kCollectedAlready;
  } else if (std::find(claimable.begin(), claimable.end(), request.day_index) == claimable.end() || !pack) {
    answer.errorCode = kDayNotCome;
  } else if (!giveReward(session, pack->ReadStr("oitems"))) {
    answer.errorCode = ErrorCode::BagFull;
  } else {
    card["collected"].append(request.day_index);
  }
  session.send(answer);
}

void sendCardRecharge(Session& session, const req_month_recharge_get_rmb&) {
  ack_month_recharge_get_rmb answer;
  answer.recharged_rmb = 0;  // no recharge comes to a desktop
  session.send(answer);
}

// The rebate wheel: the sample character has one turn, which its first recharge would have earned.

Json::Value& rebateOf(Character& character) {
  Json::Value& rebate = character.saved["rebate"];
  // Fills the block once; a later refill would hand back the turn already used. The ratio stays
  // 1.0 until turnRebate stores a drawn one.
  if (!rebate.isMember("left")) {
    rebate["left"] = 1;
    rebate["used"] = 0;
    rebate["ratio"] = 1.0;
    rebate["paid"] = 0;
  }
  return rebate;
}

obj_midastouch_info rebateInfo(Character& character) {
  const Json::Value& rebate = rebateOf(character);
  const MidastouchCfg& wheel = MidastouchCfgMgr::sMidastouchCfg;
  const MidastouchDef* next = nullptr;
  // Looks through the row numbers 1 to 99 for the turn to come, passing over numbers without a
  // row: with none used it wants needNum 1. If no row matches, need_rmb is sent as 0.
  for (int index = 1; index < 100 && !next; ++index) {
    const MidastouchDef* row = wheel.getItem(index);
    if (row && row->needNum == rebate["used"].asInt() + 1) next = row;
  }
  obj_midastouch_info info;
  info.last_num = rebate["left"].asInt();
  info.cur_num = rebate["used"].asInt();
  info.ratio = rebate["ratio"].asFloat();
  info.need_rmb = next ? next->needCoin : 0;
  info.is_alchemy = rebate["left"].asInt() > 0 ? 1 : 0;
  info.is_send = rebate["paid"].asInt();
  return info;
}

void sendRebate(Session& session, const req_midastouch_info&) {
  ack_midastouch_info answer;
  answer.info = rebateInfo(session.character());
  session.send(answer);
}

enum RebateError { kNoTurnLeft = 1 };

void turnRebate(Session& session, const req_midastouch&) {
  Character& character = session.character();
  Json::Value& rebate = rebateOf(character);
  ack_midastouch answer;
  // Draws for the turn about to be taken, so 0 used asks for turn 1. When nothing can be drawn the
  // turn is refused and not used up.
  const MidastouchDef* drawn = MidastouchCfgMgr::sMidastouchCfg.randItem(rebate["used"].asInt() + 1);
  if (rebate["left"].asInt() <= 0 || !drawn) {
    answer.errorCode = kNoTurnLeft;
  } else {
    // The first turn takes left from 1 to 0 and used from 0 to 1. The info built afterwards
    // therefore reports is_alchemy 0 and the price of turn 2, if the wheel has one.
    rebate["left"] = rebate["left"].asInt() - 1;
    rebate["used"] = rebate["used"].asInt() + 1;
    rebate["ratio"] = drawn->chargeRatio;
  }
  answer.info = rebateInfo(character);
  session.send(answer);
}

// The handlers have internal linkage, so a new one is reached only when it is added here. Just the
// function is passed, which leaves its second parameter to tell which request it serves.
const Feature feature([](Routes& routes) {
  // Runs from addNewCharacter alone, before the hero is prepared. The other blocks need no hook
  // here, as they are filled or read as 0 on first use.
  routes.onCreate.push_back(startAtVipOne);
  routes.onSavedRecord.push_back(addToRecord);
  routes.on(claimVipGift);
  routes.on(sendFirstChargeState);
  routes.on(takeFirstChargeGift);
  routes.on(sendServerTime);
  routes.on(sendRechargeActivities);
  routes.on(sendSpendActivities);
  routes.on(sendEveryRechargeActivities);
  routes.on(sendOneRechargeActivities);
  routes.on(sendEnergyActivities);
  routes.on(sendGiftActivities);
  routes.on(sendRechargeStatus);
  routes.on(sendSpendStatus);
  routes.on(sendEnergyStatus);
  routes.on(sendEveryRechargeStatus);
  routes.on(sendOneRechargeStatus);
  routes.on(claimRechargeTier);
  routes.on(claimSpendTier);
  routes.on(claimEnergyTier);
  routes.on(claimEveryRecharge);
  routes.on(claimOneRecharge);
  routes.on(sendGroupBuys);
  routes.on(buyGroupOffer);
  routes.on(sendMonthCard);
  routes.on(collectCardDay);
  routes.on(sendCardRecharge);
  routes.on(sendRebate);
  routes.on(turnRebate);
});

}  // namespace
}  // namespace practice
