// The capsule toy: machines 1 to 3 give a free egg when their countdown has run out and free eggs are left for the
// day, and sell eggs for diamonds; machine 4 sells a limited number a day, with a present after every few purchases.
// What lasts is kept in character.saved["capsule"].

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "common/Clock.h"
#include "common/Random.h"
#include "config/event/GashaponMachinesCfg.h"
#include "practice_server/Feature.h"
#include "practice_server/features/Bag.h"
#include "practice_server/features/Days.h"
#include "practice_server/features/Growth.h"
#include "practice_server/features/Mail.h"
#include "protocol/messages/Lottery.h"

namespace practice {
namespace {

// These numbers go to the client as the answer's errorCode, where 0 means success, so a value
// cannot be changed on the server alone.
enum DrawError { kTooFewDiamonds = 1, kNoneLeftToday = 2, kBagFull = 3, kNotFreeYet = 5, kClosed = 7 };
constexpr int kMachines = 4;
// Its purchases count towards a present, so only buyWithPresent sells from it; takeFree and buy
// refuse it.
constexpr int kPresentMachine = 4;

// Gives the saved record of one machine, first starting a new day if the saved day is not today.
// Reach the record through here and not through character.saved, or yesterday's counts would still
// apply.
Json::Value& machineOf(Character& character, int kind) {
  Json::Value& saved = character.saved["capsule"];
  if (saved["day"].asInt() != today()) {
    saved["day"] = today();
    // All machines are reset together because they share the one saved day. Only the daily counts
    // go back to 0: freeAt, eggsBought and presents stay, so a countdown or the progress towards a
    // present carries over midnight.
    for (int machine = 1; machine <= kMachines; ++machine) {
      Json::Value& day = saved[std::to_string(machine)];
      day["freeUsed"] = 0;
      day["bought"] = 0;
    }
  }
  return saved[std::to_string(kind)];
}

int vipLevelOf(Character& character) { return character.saved["vip"]["level"].asInt(); }

int now() { return static_cast<int>(Clock::now()); }

// A machine that never gave a free egg has no freeAt, which reads as 0, so its first egg needs no
// wait.
int secondsToFree(Json::Value& machine) { return std::max(machine["freeAt"].asInt() - now(), 0); }

int freeLeft(const GashaponMachinesQuaItem& row, Json::Value& machine) {
  // The floor of 0 matters when the table's daily number is below what was already used today.
  return row.can_everyday_free_get != 0 ? std::max(row.everyday_free_times - machine["freeUsed"].asInt(), 0) : 0;
}

// The daily limit depends on the VIP level, so a level gained during the day raises what is left
// at once.
int buysLeft(Character& character, int kind, Json::Value& machine) {
  return std::max(GashaponMachinesCfg::getViplvlBuyTimesLimit(kind, vipLevelOf(character)) - machine["bought"].asInt(),
                  0);
}

/// An award of the machine for the character's level, drawn by the first weights; nothing when it has none.
std::optional<GashaponMachinesAwardItem> drawAward(int kind, int level) {
  const std::vector<GashaponMachinesAwardItem> pool =
      GashaponMachinesCfg::getGashaponMachinesAwardItemByLvl(kind, level);
  int total = 0;
  // An award without weights, or with a negative one, counts as 0 here and in the loop below. Both
  // must treat it alike, or the roll would not match the total.
  for (const GashaponMachinesAwardItem& award : pool) total += award.props.empty() ? 0 : std::max(award.props[0], 0);
  if (total <= 0) return std::nullopt;
  int roll = Random::below(total);
  for (const GashaponMachinesAwardItem& award : pool) {
    // With weights 10, 30 and 60 the total is 100; a roll of 25 falls to 15, then to -15, and the
    // second award is drawn. An award of weight 0 cannot turn the roll negative, so it is never
    // drawn.
    roll -= award.props.empty() ? 0 : std::max(award.props[0], 0);
    if (roll < 0) return award;
  }
  return pool.back();
}

void status(Session& session, const req_capsuletoy_status&) {
  Character& character = session.character();
  ack_capsuletoy_status answer;
  if (!GashaponMachinesCfg::isOpen()) {
    answer.errorCode = kClosed;
    return session.send(answer);
  }
  for (int kind = 1; kind <= kMachines; ++kind) {
    const GashaponMachinesQuaItem row = GashaponMachinesCfg::getGashaponMachinesQuaItem(kind);
    if (!row.isValid) continue;
    Json::Value& machine = machineOf(character, kind);
    obj_capsuletoy_info record;
    record.kindId = kind;
    record.price = row.sell_price;
    record.freeLeft = freeLeft(row, machine);
    // With no free eggs left today the countdown is reported as 0, which is why canTakeFree also
    // looks at freeLeft.
    record.secondsToFree = record.freeLeft > 0 ? secondsToFree(machine) : 0;
    record.canTakeFree = record.freeLeft > 0 && record.secondsToFree == 0 ? 1 : 0;
    record.buysLeft = buysLeft(character, kind, machine);
    if (row.is_have_special_offers != 0) {
      record.showsPresent = 1;
      record.buysPerPresent = row.special_offers[0];
      record.presentCount = row.special_offers[1];
      record.eggsBought = machine["eggsBought"].asInt();
      record.presentsReceived = machine["presents"].asInt();
    }
    answer.machines.push_back(record);
  }
  session.send(answer);
}

void takeFree(Session& session, const req_capsuletoy_get_egg& request) {
  Character& character = session.character();
  const GashaponMachinesQuaItem row = GashaponMachinesCfg::getGashaponMachinesQuaItem(request.kindId);
  ack_capsuletoy_get_egg answer;
  answer.kindId = request.kindId;
  Json::Value& machine = machineOf(character, request.kindId);
  const std::optional<GashaponMachinesAwardItem> award = drawAward(request.kindId, character.level);
  // This test must come first, as the later branches read the award without checking that there is
  // one.
  if (!row.isValid || request.kindId == kPresentMachine || !award) {
    answer.errorCode = kClosed;
  } else if (freeLeft(row, machine) == 0 || secondsToFree(machine) > 0) {
    answer.errorCode = kNotFreeYet;
  } else if (!giveItems(session, {{award->item_id, award->item_count}})) {
    answer.errorCode = kBagFull;
  } else {
    // Reached only once the egg is in the bag, so a refused request uses up neither a free egg nor
    // the countdown.
    machine["freeUsed"] = machine["freeUsed"].asInt() + 1;
    machine["freeAt"] = now() + row.refresh_time;
    answer.itemId = award->item_id;
    answer.count = award->item_count;
    answer.freeLeft = freeLeft(row, machine);
    answer.secondsToFree = row.refresh_time;
  }
  session.send(answer);
}

/// Takes the price and gives one egg of the machine; 0 or the error code.
int sell(Session& session, int kind, GashaponMachinesAwardItem& won) {
  Character& character = session.character();
  const GashaponMachinesQuaItem row = GashaponMachinesCfg::getGashaponMachinesQuaItem(kind);
  Json::Value& machine = machineOf(character, kind);
  const std::optional<GashaponMachinesAwardItem> award = drawAward(kind, character.level);
  if (!row.isValid || !award) return kClosed;
  if (buysLeft(character, kind, machine) == 0) return kNoneLeftToday;
  if (character.rmb < row.sell_price) return kTooFewDiamonds;
  // Last of the checks because it already changes the bag: once the egg is given, nothing may
  // refuse the sale. The price is taken after it, so a full bag costs nothing.
  if (!giveItems(session, {{award->item_id, award->item_count}})) return kBagFull;
  giveRmb(session, -row.sell_price);
  machine["bought"] = machine["bought"].asInt() + 1;
  won = *award;
  return 0;
}

void buy(Session& session, const req_capsuletoy_buy_egg& request) {
  ack_capsuletoy_buy_egg answer;
  answer.kindId = request.kindId;
  GashaponMachinesAwardItem won;
  // The present machine is turned away because a sale here would not raise eggsBought.
  answer.errorCode = request.kindId == kPresentMachine ? kClosed : sell(session, request.kindId, won);
  answer.itemId = won.item_id;
  answer.count = won.item_count;
  answer.buysLeft = buysLeft(session.character(), request.kindId, machineOf(session.character(), request.kindId));
  session.send(answer);
}

void buyWithPresent(Session& session, const req_capsuletoy_buy_n_egg& request) {
  Character& character = session.character();
  const GashaponMachinesQuaItem row = GashaponMachinesCfg::getGashaponMachinesQuaItem(kPresentMachine);
  ack_capsuletoy_buy_n_egg answer;
  answer.kindId = request.kindId;
  GashaponMachinesAwardItem won;
  answer.errorCode = request.kindId != kPresentMachine ? kClosed : sell(session, kPresentMachine, won);
  Json::Value& machine = machineOf(character, kPresentMachine);
  if (answer.errorCode == 0) {
    answer.itemIds.push_back(won.item_id);
    answer.counts.push_back(won.item_count);
    // Counts over all days, unlike "bought", which sell raises and each new day clears.
    const int bought = machine["eggsBought"].asInt() + 1;
    machine["eggsBought"] = bought;
    const int step = row.special_offers[0];
    // Every step's purchase brings its present with it.
    if (step > 0 && bought % step == 0) {
      // The present is more of the item just won, in the number that the table's second value
      // gives. The egg is already paid for, so a full bag sends the present by mail instead of
      // failing the request.
      giveOrMail(session, {ItemGroup(won.item_id, row.special_offers[1])},
                 {.sender = "The Capsule Toys",
                  .title = "Your present",
                  .body = "Your bag had no room for the present of your purchases, so we sent it on to you here."});
      machine["presents"] = machine["presents"].asInt() + 1;
    }
  }
  answer.eggsBought = machine["eggsBought"].asInt();
  answer.buysPerPresent = row.special_offers[0];
  answer.buysLeft = buysLeft(character, kPresentMachine, machine);
  answer.presentsReceived = machine["presents"].asInt();
  session.send(answer);
}

const Feature feature([](Routes& routes) {
  routes.on(status);
  routes.on(takeFree);
  routes.on(buy);
  routes.on(buyWithPresent);
});

}  // namespace
}  // namespace practice
