/*
 * Keeps one machine for each egg row valid at the server's time and answers what a draw on it
 * costs and whether it is free, closed or open to the character. A status answer rebuilds the
 * shared list, single-draw answers and notices change one machine in it, and the clock's tick
 * counts the times down; the closed and free flags are derived again from those numbers. Prices
 * run from the row through a list of costs to the kind the character would pay with, and from that
 * kind to the figure shown. Draw answers and refusals go out as events, after the machine's state
 * is updated.
 */
#include "features/fun/TwistEggMgr.h"

#include <cmath>

#include "common/Format.h"
#include "common/MultiLanguageAdapter.h"
#include "config/event/TwistEggCfg.h"
#include "config/role/ItemCfg.h"
#include "config/system/SeparateValues.h"
#include "core/CoreSide.h"
#include "core/Tips.h"
#include "core/World.h"
#include "core/item/BackBag.h"
#include "core/role/MainRole.h"
#include "features/fun/FunEvents.h"
#include "features/fun/FunnyActStateMgr.h"
#include "features/guide/Guide.h"
#include "hooks/Events.h"
#include "protocol/messages/Lottery.h"
#include "tcp/Tcp.h"

namespace {

constexpr int kTextUnknownRefusal = 68010;
constexpr int kRefusalCodes = 12;  ///< the refusals 1 to 12 have texts that follow 68010

const TwistEggCommonDef* rowOf(int id) {
  const TwistEggInfo* machine = TwistEggMgr::getTwistEggInfo(id);
  return machine ? machine->getCommonDef() : nullptr;
}

int heldItems(int itemId) {
  return World::mMainRole && World::mMainRole->mBackBag ? World::mMainRole->mBackBag->GetItemNum(itemId) : 0;
}
int rmb() { return World::mMainRole ? World::mMainRole->getRmb() : 0; }

// The event goes out whatever the code, so listeners hear of a refusal that has no text too. Code
// 3 shows text 68013, -1 shows 68010 itself, and 13 shows nothing.
void refuseDraw(int errorCode) {
  if (errorCode == -1) failTip(kTextUnknownRefusal);
  if (errorCode >= 1 && errorCode <= kRefusalCodes) failTip(kTextUnknownRefusal + errorCode);
  events::publish(TwistEggDrawRefused{});
}

}  // namespace

void TwistEggMgr::reqTwistEggStatus() { Tcp::send(req_twistegg_info()); }

void TwistEggMgr::reqOnceTwistEgg(int id) {
  req_twistegg_get request;
  request.egg_id = id;
  // For an id not in the list the request still goes out, with these two fields as the message
  // sets them by default. The free mark is the flag last derived, not a fresh reckoning.
  if (const TwistEggInfo* machine = getTwistEggInfo(id)) {
    request.activity_id = machine->getCommonDef() ? machine->getCommonDef()->activityId : 0;
    request.is_free = machine->getFreeTwist() ? 1 : 0;
  }
  Tcp::send(request);
}

void TwistEggMgr::reqTenTwistEgg(int id) {
  req_twistegg_eventwist request;
  request.egg_id = id;
  Tcp::send(request);
}

// The list owns the machine: the pointer is good only until the next status answer clears the
// list, so don't keep it across answers.
TwistEggInfo* TwistEggMgr::getTwistEggInfo(int id) {
  for (const auto& machine : mInfoVec) {
    if (machine->getCommonDef() && machine->getCommonDef()->ID == id) return machine.get();
  }
  return nullptr;
}

void TwistEggMgr::ackTwistEggStatus(const ack_twistegg_info& answer) {
  mInfoVec.clear();
  for (const TwistEggCommonDef* row : TwistEggCfgMgr::getTwistEgg(answer.server_time)) {
    // A row the server sent no record for keeps its zeros, and a remaining close time of 0 makes
    // deriveFlags mark it closed.
    auto machine = std::make_unique<TwistEggInfo>(row);
    for (const obj_twistegg_info& record : answer.infos) {
      if (record.egg_id != row->ID) continue;
      machine->setIsFunctionSw(record.function_sw != 0);
      machine->setRemainCloseTime(record.remain_close_time);
      machine->setRemainFreeTwistEggNum(record.remain_free_num);
      machine->setRemainTime(record.remain_time);
      machine->setIsTimeLimit(record.is_time_limit != 0);
      break;
    }
    mInfoVec.push_back(std::move(machine));
  }
  // Must be set before the flags are derived, since a timed row's period is tested against it.
  mServerTime = answer.server_time;
  // What is free is known now, not only from the clock's next second: a draw at once asks as it should.
  for (const auto& machine : mInfoVec) deriveFlags(*machine);
  coreSide().startTwistEggSchedule(answer.server_time);
  events::publish(TwistEggMachinesChanged{});
}

// A refusal leaves the machine's counts untouched. On success they are stored and the flags
// derived before the event, so a listener that asks at once reads the state after the draw.
void TwistEggMgr::ackOnceTwistEgg(const ack_twistegg_get& answer) {
  if (answer.errorCode != 0) return refuseDraw(answer.errorCode);
  if (TwistEggInfo* machine = getTwistEggInfo(answer.info.egg_id)) {
    machine->setRemainFreeTwistEggNum(answer.info.remain_free_num);
    machine->setRemainTime(answer.info.remain_time);
    machine->setIsFunctionSw(answer.info.function_sw != 0);
    machine->setRemainCloseTime(answer.info.remain_close_time);
    machine->setIsTimeLimit(answer.info.is_time_limit != 0);
    deriveFlags(*machine);
  }
  events::publish(TwistEggDrawnOnce{answer.result});
}

void TwistEggMgr::ackTenTwistEgg(const ack_twistegg_eventwist& answer) {
  if (answer.errorCode != 0) return refuseDraw(answer.errorCode);
  events::publish(TwistEggDrawnTen{answer.results});
}

void TwistEggMgr::ntyTwistEggStatus(const notify_twistegg_activity& notice) {
  updateTwistEggVec(notice.eggId, notice.time);
}

// The clock takes the new time even when no machine has this id. The row is replaced only if the
// configuration has one for that time; otherwise the old one stays, so it is never null below.
void TwistEggMgr::updateTwistEggVec(int id, int time) {
  mServerTime = time;
  coreSide().startTwistEggSchedule(time);
  for (const auto& machine : mInfoVec) {
    if (!machine->getCommonDef() || machine->getCommonDef()->ID != id) continue;
    if (const TwistEggCommonDef* row = TwistEggCfgMgr::getTwistEgg(id, time)) machine->setCommonDef(row);
    const TwistEggCommonDef* row = machine->getCommonDef();
    machine->setCloseTwist(row->isTime && !row->covers(time));
  }
}

// Takes one second off per call, so it relies on being called once a second. The counts stop at 0,
// and the flags follow in the same tick: a wait of 1 becomes 0 and may free the draw at once.
void TwistEggMgr::freshTwistEggInfo() {
  mServerTime = coreSide().getTwistEggServerTimer();
  for (const auto& machine : mInfoVec) {
    if (machine->getRemainCloseTime() > 0) machine->setRemainCloseTime(machine->getRemainCloseTime() - 1);
    if (machine->getRemainTime() > 0) machine->setRemainTime(machine->getRemainTime() - 1);
    deriveFlags(*machine);
  }
}

void TwistEggMgr::deriveFlags(TwistEggInfo& machine) const {
  const TwistEggCommonDef* row = machine.getCommonDef();
  machine.setCloseTwist((row && row->isTime && !row->covers(mServerTime)) || machine.getRemainCloseTime() <= 0);
  const bool waitOver = machine.getRemainTime() == 0;
  // The free number is read in two ways. With a time limit it must be above 0: 2 left and no wait
  // is free, 2 left and 30 seconds to wait is not. Without one it must be exactly 0, with the
  // function switch off and the wait over.
  if (machine.getIsTimeLimit()) {
    machine.setFreeTwist(waitOver && machine.getRemainFreeTwistEggNum() > 0);
  } else {
    machine.setFreeTwist(!machine.getIsFunctionSw() && waitOver && machine.getRemainFreeTwistEggNum() == 0);
  }
}

bool TwistEggMgr::detectionOfOpenLvl(int id) const {
  const TwistEggCommonDef* row = rowOf(id);
  if (!row || !World::mMainRole) return false;
  // Either level is enough: for a row asking level 30 or VIP 3, a level 12 character with VIP 3
  // gets in.
  return World::mMainRole->getLvl() >= row->lvl || World::mMainRole->getVipLvl() >= row->viplvl;
}

std::vector<TwistEggCostInfo> TwistEggMgr::getTwistEggCostInfo(int id) const {
  std::vector<TwistEggCostInfo> costs;
  const TwistEggCommonDef* row = rowOf(id);
  if (!row) return costs;
  // Each cost carries the batch terms as well, so a caller holding any one of them can reckon the
  // batch price.
  const TwistEggCostInfo base{.evenItemId = row->needEvenItem,
                              .evenItemNum = row->needEvenItemNum,
                              .rebate = row->evenTwistRebate,
                              .evenNum = row->evenTwistNum};
  const auto add = [&](TwistEggCostType type, int item, int amount) {
    TwistEggCostInfo cost = base;
    cost.type = type;
    cost.itemId = item;
    cost.amount = amount;
    costs.push_back(cost);
  };
  if (row->needItem != 0) add(eSpecie, row->needItem, row->needItemNum);
  if (row->needEvenItem != 0 && row->needEvenItemNum != 0) add(eConsumeItem, row->needEvenItem, row->needEvenItemNum);
  if (row->rmb != 0) add(eRmb, 0, row->rmb);
  if (row->gold != 0) add(eGold, 0, row->gold);
  return costs;
}

std::map<std::string, TwistEggCostInfo> TwistEggMgr::getTwistEggCostInfoByType(int id) const {
  // Indexed by the enum's value, which starts at 1, hence the empty first key. A new cost type
  // needs its key here.
  static const char* const kKeys[] = {"", "eSpecie", "eConsumeItem", "eRmb", "eGold"};
  std::map<std::string, TwistEggCostInfo> byType;
  for (const TwistEggCostInfo& cost : getTwistEggCostInfo(id)) byType.emplace(kKeys[cost.type], cost);
  return byType;
}

// Tries items first, then diamonds, then gold. The answer does not promise that the character can
// pay: gold is returned without looking at what is held, and diamonds are the last resort even
// when unaffordable or not priced. At 3 items or 50 diamonds, someone with 2 items and 60 diamonds
// gets eRmb.
int TwistEggMgr::findCostType(int id, bool multi) const {
  const auto costs = getTwistEggCostInfoByType(id);
  const auto has = [&](const char* key) { return costs.find(key); };
  if (multi) {
    if (auto item = has("eConsumeItem");
        item != costs.end() && heldItems(item->second.evenItemId) >= item->second.evenItemNum) {
      return eConsumeItem;
    }
    if (auto paid = has("eRmb"); paid != costs.end()) {
      const TwistEggCostInfo& cost = paid->second;
      const int needed =
          static_cast<int>(static_cast<float>(cost.amount) * static_cast<float>(cost.evenNum) * cost.rebate);
      if (rmb() >= needed) return eRmb;
    }
    return has("eGold") != costs.end() ? eGold : eRmb;
  }
  // The government edition picks the item price whether or not enough items are held.
  if (auto item = has("eSpecie"); item != costs.end() && (SeparateValues::isGovernmentVersion() ||
                                                          heldItems(item->second.itemId) >= item->second.amount)) {
    return eSpecie;
  }
  if (auto paid = has("eRmb"); paid != costs.end() && rmb() >= paid->second.amount) return eRmb;
  return has("eGold") != costs.end() ? eGold : eRmb;
}

int TwistEggMgr::findTwistEggCostNum(int id, int type, bool multi) const {
  for (const TwistEggCostInfo& cost : getTwistEggCostInfo(id)) {
    if (cost.type != type) continue;
    // The amount of eConsumeItem is already that of the whole batch, so it is neither multiplied
    // nor rebated.
    if (!multi || type == eConsumeItem) return cost.amount;
    if (type == eSpecie) return 0;
    // Rounded up to a whole unit: 25 a draw, 10 draws and a rebate of 0.85 make 212.5, shown as
    // 213.
    return static_cast<int>(
        std::ceil(static_cast<float>(cost.amount) * cost.rebate * static_cast<float>(cost.evenNum)));
  }
  // Reached for an unknown egg or a kind the row has no price in, as when findCostType falls back
  // to diamonds.
  return 0;
}

int TwistEggMgr::detectionOnceTwistEggShowCost(int id) const {
  return getTwistEggInfo(id) ? findTwistEggCostNum(id, findCostType(id, false), false) : 0;
}

int TwistEggMgr::detectionTenTwistEggShowCost(int id) const {
  return getTwistEggInfo(id) ? findTwistEggCostNum(id, findCostType(id, true), true) : 0;
}

std::string TwistEggMgr::twistOutEggName(int id) const {
  const TwistEggCommonDef* row = rowOf(id);
  const ItemCfgDef* item = row ? ItemCfg::getCfg(row->rewardItem) : nullptr;
  return item ? item->ReadStr("name") : std::string();
}

std::vector<int> TwistEggMgr::specialTwistEggInfo(int id) const {
  const TwistEggCommonDef* row = rowOf(id);
  return row ? row->showPet : std::vector<int>{};
}

namespace fun {

// 90061 seconds give 1, the day text and 01:01:01; 86399 give 23:59:59 with no day part.
std::string twistEggTimer(int seconds) {
  const int days = seconds / 86400;
  const int hours = seconds % 86400 / 3600;
  const int minutes = seconds % 86400 % 3600 / 60;
  const int rest = seconds % 60;
  if (days > 0) return Utils::makeStr("%d%s %02d:%02d:%02d", days, localText(68055), hours, minutes, rest);
  return Utils::makeStr("%02d:%02d:%02d", hours, minutes, rest);
}

}  // namespace fun
