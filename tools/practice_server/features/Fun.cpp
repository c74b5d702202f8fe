// The pastimes of the entertainment hub: the money tree, the lucky wheel, the dice board, the twist eggs and the
// wishing well. The day's counts, the piece's place, the prizes won and the well's pool are kept in
// character.saved["fun"]; the day's counts start again on a new day.

#include <algorithm>
#include <cmath>
#include <ctime>
#include <map>
#include <string>
#include <vector>

#include "common/Clock.h"
#include "common/Random.h"
#include "config/event/LotteryCfg.h"
#include "config/event/LotteryNewCfg.h"
#include "config/event/TwistEggCfg.h"
#include "config/event/TypeNames.h"
#include "config/event/WishingWellCfg.h"
#include "config/shop/BuyCfg.h"
#include "config/shop/VipCfg.h"
#include "practice_server/Feature.h"
#include "practice_server/PracticeServer.h"
#include "practice_server/features/Bag.h"
#include "practice_server/features/Days.h"
#include "practice_server/features/Growth.h"
#include "practice_server/features/Mail.h"
#include "practice_server/features/Welfare.h"
#include "protocol/messages/Award.h"
#include "protocol/messages/Lottery.h"

namespace practice {
namespace {

Json::Value& funOf(Character& character) {
  Json::Value& saved = character.saved["fun"];
  if (saved["day"].asInt() != today()) {
    saved["day"] = today();
    for (const char* count : {"treeUses", "lotteryFree", "lotteryPaid", "diceUsed", "eggFree", "wellFree"}) {
      saved[count] = 0;
    }
  }
  return saved;
}

int vipLevel(const Character& character) { return character.saved["vip"]["level"].asInt(); }

const VipPrivilegeCfgDef* vipRow(const Character& character) { return VipPrivilegeCfg::getCfg(vipLevel(character)); }

/// Takes `price` of the currency; false, with nothing taken, when the character has too little.
bool pay(Session& session, int kind, int price) {
  Character& character = session.character();
  if (price == BuyCfg::kNotForSale) return false;
  if (kind == kCostGold) {
    if (character.gold < price) return false;
    giveGold(session, -price);
    return true;
  }
  if (character.rmb < price) return false;
  giveRmb(session, -price);
  return true;
}

/// A prize won, or paid for, is never lost: on a full bag it comes by mail.
void givePrizes(Session& session, const std::vector<ItemGroup>& prizes) {
  giveOrMail(session, prizes,
             {.sender = "The Pastimes",
              .title = "Your prize",
              .body = "Your bag had no room for what you won at the pastimes, so we sent it on to you here."});
}

void giveItem(Session& session, int itemId, int count) { givePrizes(session, {ItemGroup(itemId, count)}); }

int now() { return static_cast<int>(Clock::now()); }

// The money tree: free shakes by the level, then paid ones by the VIP level.

enum TreeError { kNoShakesLeft = 1, kTooFewDiamondsToShake = 2 };

void treeState(Session& session, const req_moneytreestate&) {
  ack_moneytreestate answer;
  answer.usesToday = funOf(session.character())["treeUses"].asInt();
  session.send(answer);
}

void shakeTree(Session& session, const req_moneytreeop&) {
  Character& character = session.character();
  Json::Value& fun = funOf(character);
  const int uses = fun["treeUses"].asInt();
  const int free = MoneyTreeCfg::getFreeTimes(character.level);
  ack_moneytreeop answer;
  answer.usesToday = uses;
  if (uses >= free) {
    const VipPrivilegeCfgDef* vip = vipRow(character);
    if (uses - free >= (vip ? vip->moneytreetimes : 0)) {
      answer.errorCode = kNoShakesLeft;
      return session.send(answer);
    }
    if (!pay(session, kCostRmb, MoneyTreeCfg::getConsRmb(uses - free + 1))) {
      answer.errorCode = kTooFewDiamondsToShake;
      return session.send(answer);
    }
  }
  giveGold(session, MoneyTreeCfg::getGold(character.level, uses + 1));
  fun["treeUses"] = uses + 1;
  answer.usesToday = uses + 1;
  session.send(answer);
}

// The lucky wheel: the free draws of the VIP level, then paid ones; a cycle of draws on one wheel, then the next.

enum LotteryError { kTooLittleToDraw = 1, kNoDrawsLeft = 2 };
constexpr int kMaxDraws = 10;
constexpr std::size_t kHistoryKept = 20;

int wheelOf(Json::Value& fun) { return std::max(fun["wheel"].asInt(), 1); }

void sendLotteryState(Session& session) {
  Json::Value& fun = funOf(session.character());
  ack_lotterystate state;
  state.freeDrawsUsed = fun["lotteryFree"].asInt();
  state.paidDraws = fun["lotteryPaid"].asInt();
  state.nextPrize = wheelOf(fun);
  state.cycleDraws = fun["cycle"].asInt();
  for (const Json::Value& won : fun["lotteryWins"]) {
    obj_lotteryhistory record;
    record.itemId = won[0].asInt();
    record.count = won[1].asInt();
    record.time = won[2].asInt();
    state.history.push_back(record);
  }
  session.send(state);
}

void lotteryState(Session& session, const req_lotterystate&) { sendLotteryState(session); }

/// One prize of the wheel, drawn by weight; null for a wheel without rows.
const lotteryNewCfgDef* drawPrize(int wheel) {
  const std::vector<const lotteryNewCfgDef*> rows = lotteryNewCfg::getLotteryNewGroupData(wheel);
  std::vector<int> weights;
  for (const lotteryNewCfgDef* row : rows) weights.push_back(std::max(row->prop, 0));
  if (rows.empty()) return nullptr;
  return rows[static_cast<std::size_t>(std::clamp(getRand(weights), 0, static_cast<int>(rows.size()) - 1))];
}

void drawLottery(Session& session, int wanted) {
  Character& character = session.character();
  Json::Value& fun = funOf(character);
  const VipPrivilegeCfgDef* vip = vipRow(character);
  const int freeLeft = std::max((vip ? vip->freelotterytime : 0) - fun["lotteryFree"].asInt(), 0);
  const int paidLeft = std::max((vip ? vip->buylotterytime : 0) - fun["lotteryPaid"].asInt(), 0);
  ack_n_lottery answer;
  if (freeLeft + paidLeft == 0) {
    answer.errorCode = kNoDrawsLeft;
    return session.send(answer);
  }
  int drawn = 0;
  std::vector<ItemGroup> prizes;
  for (; drawn < wanted && drawn < kMaxDraws; ++drawn) {
    if (fun["lotteryFree"].asInt() < (vip ? vip->freelotterytime : 0)) {
      fun["lotteryFree"] = fun["lotteryFree"].asInt() + 1;
    } else if (fun["lotteryPaid"].asInt() < (vip ? vip->buylotterytime : 0)) {
      int kind = kCostRmb;
      const int price = BuyCfg::getCost(BuyType::Lottery, fun["lotteryPaid"].asInt(), kind);
      if (!pay(session, kind, price)) break;
      fun["lotteryPaid"] = fun["lotteryPaid"].asInt() + 1;
    } else {
      break;
    }
    const lotteryNewCfgDef* prize = drawPrize(wheelOf(fun));
    if (!prize) break;
    prizes.emplace_back(prize->itemid, prize->itemnum);
    Json::Value won(Json::arrayValue);
    won.append(prize->itemid);
    won.append(prize->itemnum);
    won.append(now());
    fun["lotteryWins"].append(won);
    answer.prizes.push_back(prize->itemid);
    answer.prizePosition = prize->type;
    fun["cycle"] = fun["cycle"].asInt() + 1;
    if (fun["cycle"].asInt() >= lotteryNewCfg::getMaxlotteryTimes()) {
      fun["cycle"] = 0;
      const int next = wheelOf(fun) + 1;
      fun["wheel"] = lotteryNewCfg::getLotteryNewGroupData(next).empty() ? 1 : next;
    }
  }
  givePrizes(session, prizes);
  Json::Value& wins = fun["lotteryWins"];
  while (wins.size() > kHistoryKept) wins.removeIndex(0, nullptr);
  if (drawn == 0) {
    answer.errorCode = kTooLittleToDraw;
    return session.send(answer);
  }
  answer.draws = drawn;
  answer.nextPrize = wheelOf(fun);
  session.send(answer);
  sendLotteryState(session);
}

void drawOnce(Session& session, const req_lottery&) { drawLottery(session, 1); }
void drawMany(Session& session, const req_n_lottery&) { drawLottery(session, kMaxDraws); }

void luckyPlayers(Session& session, const req_lottery_lucky_player&) {
  struct Lucky {
    const char* name;
    int prize;
  };
  constexpr Lucky kLucky[] = {{"Marigold", 4}, {"Tobias", 8}, {"Wren", 2}};
  ack_lottery_lucky_player answer;
  for (const Lucky& lucky : kLucky) {
    obj_lottery_lucky_player player;
    player.name = lucky.name;
    player.prizeId = lucky.prize;
    answer.players.push_back(player);
  }
  session.send(answer);
}

// The dice board: a few free rolls a day, then paid ones; each cell gives its prize.

enum DiceError { kTooLittleToRoll = 1 };
constexpr int kDieFaces = 6;

/// What a cell gives, by its picture.
std::pair<int, int> cellPrize(const DiceGrid& cell) {
  if (cell.icon == "dice_gold") return {108, 1};
  if (cell.icon == "dice_gem") return {104, 2};
  return {107, 1};
}

ack_dice_lottery_state diceState(Character& character) {
  Json::Value& fun = funOf(character);
  ack_dice_lottery_state state;
  state.freeRollsUsed = fun["diceUsed"].asInt();
  state.gridIndex = fun["dicePlace"].asInt();
  return state;
}

void diceStateAsked(Session& session, const req_dice_lottery_state&) {
  ack_dice_lottery_state state = diceState(session.character());
  for (const Json::Value& won : funOf(session.character())["diceWins"]) {
    obj_lotteryhistory record;
    record.itemId = won[0].asInt();
    record.count = won[1].asInt();
    record.time = won[2].asInt();
    state.history.push_back(record);
  }
  std::reverse(state.history.begin(), state.history.end());  // the client appends them in reverse
  session.send(state);
}

void rollDice(Session& session, const req_dice_lottery&) {
  Character& character = session.character();
  Json::Value& fun = funOf(character);
  const int used = fun["diceUsed"].asInt();
  if (used >= DiceLotteryCfgMgr::mFreeTime) {
    int kind = kCostRmb;
    if (!pay(session, kind, DiceLotteryCfgMgr::needRmg(used, kind))) {
      return session.answer<ack_dice_lottery>(kTooLittleToRoll);
    }
  }
  std::vector<const DiceGrid*> board;
  DiceLotteryCfgMgr::getGrid(character.level, board);
  const int place = (fun["dicePlace"].asInt() + Random::between(1, kDieFaces)) % static_cast<int>(board.size());
  fun["dicePlace"] = place;
  fun["diceUsed"] = used + 1;
  ack_dice_lottery answer;
  answer.gridIndex = place;
  session.send(answer);
  ack_dice_lottery_state state = diceState(character);
  const DiceGrid& cell = *board[static_cast<std::size_t>(place)];
  if (!cell.isDump) {
    const auto [itemId, count] = cellPrize(cell);
    giveItem(session, itemId, count);
    Json::Value won(Json::arrayValue);
    won.append(itemId);
    won.append(count);
    won.append(now());
    fun["diceWins"].append(won);
    obj_lotteryhistory record;
    record.itemId = itemId;
    record.count = count;
    record.time = won[2].asInt();
    state.history.push_back(record);
  }
  session.send(state);  // the client shows the prize of its last record
}

// The twist eggs: free eggs on a timer, then items, diamonds or gold.

enum EggError { kEggClosed = 1, kTooFewEggItems = 2, kTooFewEggDiamonds = 3, kTooLittleEggGold = 4, kEggBagFull = 5 };
enum EggLevelError { kEggLevelTooLow = 7, kEggEmpty = 12 };

Json::Value& eggOf(Character& character, int id) { return funOf(character)["eggs"][std::to_string(id)]; }

constexpr int kDaysPerWeek = 7;
constexpr int kMonday = 1;            // of the days of the week, by std::tm's tm_wday
constexpr int kFirstDaysWeekday = 4;  // 1 January 1970 was a Thursday

/// The fairs of the practice world run in rounds of a week, each to the midnight at which a Monday begins, and each
/// round starts at once again: the answer names the end of the round under way, or the fair's own end where that
/// comes first, so that a player reads a near end whatever the date.
int endOfRound(const TwistEggActivityDef& fair) {
  const int day = today();
  const int untilMonday = (kMonday - (day + kFirstDaysWeekday) % kDaysPerWeek + kDaysPerWeek - 1) % kDaysPerWeek + 1;
  return std::min(fair.end, static_cast<int>(midnightOf(day + untilMonday)));
}

obj_twistegg_info eggInfo(Character& character, const TwistEggCommonDef& machine) {
  Json::Value& egg = eggOf(character, machine.ID);
  obj_twistegg_info info;
  info.egg_id = machine.ID;
  info.is_time_limit = machine.isTimesLimit ? 1 : 0;
  const TwistEggActivityDef* fair = machine.isTime ? TwistEggCfgMgr::sCommonCfg.getDef(machine.ID, now()) : nullptr;
  info.remain_close_time = fair ? std::max(endOfRound(*fair) - now(), 0) : 0;
  info.function_sw = machine.isTime || machine.freeTime == 0 ? 1 : 0;
  info.remain_time = std::max(egg["nextFree"].asInt() - now(), 0);
  if (machine.isTimesLimit) {
    const int usedToday = egg["day"].asInt() == today() ? egg["freeUsed"].asInt() : 0;
    info.remain_free_num = std::max(machine.freeNum - usedToday, 0);
    if (info.remain_free_num == 0) info.remain_time = 0;
  }
  return info;
}

bool eggIsFree(Character& character, const TwistEggCommonDef& machine) {
  const obj_twistegg_info info = eggInfo(character, machine);
  if (machine.isTimesLimit) return info.remain_free_num > 0 && info.remain_time == 0;
  return !machine.isTime && machine.freeTime > 0 && info.remain_time == 0;
}

void takeFreeEgg(Character& character, const TwistEggCommonDef& machine) {
  Json::Value& egg = eggOf(character, machine.ID);
  if (egg["day"].asInt() != today()) egg["freeUsed"] = 0;
  egg["day"] = today();
  egg["freeUsed"] = egg["freeUsed"].asInt() + 1;
  egg["nextFree"] = now() + machine.freeTime;
}

/// The end of the round under way of each fair's egg, by egg; an egg whose fair is not on now is not there.
std::map<int, int> roundEnds() {
  std::map<int, int> ends;
  for (const TwistEggCommonDef* machine : TwistEggCfgMgr::getTwistEgg(now())) {
    if (!machine->isTime) continue;
    if (const TwistEggActivityDef* fair = TwistEggCfgMgr::sCommonCfg.getDef(machine->ID, now())) {
      ends[machine->ID] = endOfRound(*fair);
    }
  }
  return ends;
}

/// The rounds of the fairs as the client last heard of them, in the status answer.
struct ToldRounds {
  bool sent = false;
  std::map<int, int> ends;
  /// The minute, since the epoch, at which the rounds were last looked at: a round turns at a midnight, so a tick
  /// within the same minute has nothing to tell.
  std::time_t minute = -1;
};

std::time_t minuteOf(std::time_t time) { return time / 60; }

void eggStatus(Session& session, const req_twistegg_info&) {
  ack_twistegg_info answer;
  answer.server_time = now();
  for (const TwistEggCommonDef* machine : TwistEggCfgMgr::getTwistEgg(now())) {
    answer.infos.push_back(eggInfo(session.character(), *machine));
  }
  ToldRounds& told = session.state<ToldRounds>();
  told = {.sent = true, .ends = roundEnds(), .minute = minuteOf(Clock::now())};
  session.send(answer);
}

/// A round of a fair ended, and the next began, or a fair opened or closed, since the client was told: the notice
/// has it ask for the eggs again, so that an egg shown closed at a round's end opens for the next one.
void tellTurnedRounds(Session& session) {
  ToldRounds& told = session.state<ToldRounds>();
  if (!told.sent) return;
  const std::time_t minute = minuteOf(Clock::now());
  if (minute == told.minute) return;
  told.minute = minute;
  std::map<int, int> ends = roundEnds();
  const auto tell = [&session](int egg) {
    notify_twistegg_activity notice;
    notice.eggId = egg;
    notice.time = now();
    session.send(notice);
  };
  for (const auto& [egg, end] : ends) {
    if (const auto before = told.ends.find(egg); before == told.ends.end() || before->second != end) tell(egg);
  }
  for (const auto& [egg, end] : told.ends) {
    if (!ends.contains(egg)) tell(egg);
  }
  told.ends = std::move(ends);
}

/// Pays for `draws` eggs, the item first; the error code, 0 when paid.
int payForEggs(Session& session, const TwistEggCommonDef& machine, bool batch) {
  const int item = batch ? machine.needEvenItem : machine.needItem;
  const int items = batch ? machine.needEvenItemNum : machine.needItemNum;
  if (item != 0 && items > 0 && takeItems(session, {ItemGroup(item, items)})) return 0;
  const float factor = batch ? static_cast<float>(machine.evenTwistNum) * machine.evenTwistRebate : 1.0f;
  if (machine.rmb > 0) {
    return pay(session, kCostRmb, static_cast<int>(static_cast<float>(machine.rmb) * factor)) ? 0 : kTooFewEggDiamonds;
  }
  if (machine.gold > 0) {
    return pay(session, kCostGold, static_cast<int>(static_cast<float>(machine.gold) * factor)) ? 0 : kTooLittleEggGold;
  }
  return item != 0 ? kTooFewEggItems : kEggClosed;
}

bool mayUse(const Character& character, const TwistEggCommonDef& machine) {
  return character.level >= machine.lvl || vipLevel(character) >= machine.viplvl;
}

obj_twistegg_result resultOf(const TwistEggGoodsDef& goods) {
  obj_twistegg_result result;
  result.goods_id = goods.id;
  result.item_id = goods.goodsId;
  result.count = goods.goodsNum;
  return result;
}

void drawEgg(Session& session, const req_twistegg_get& request) {
  Character& character = session.character();
  const TwistEggCommonDef* machine = TwistEggCfgMgr::getTwistEgg(request.egg_id, now());
  ack_twistegg_get answer;
  if (!machine || (machine->isTime && !TwistEggCfgMgr::sCommonCfg.getDef(machine->ID, now()))) {
    answer.errorCode = kEggClosed;
    return session.send(answer);
  }
  if (!mayUse(character, *machine)) {
    answer.errorCode = kEggLevelTooLow;
    return session.send(answer);
  }
  TwistEggPool goods;
  const bool first = eggOf(character, machine->ID)["drawn"].asInt() == 0;
  if (!machine->randGoods(goods, first && !machine->firstGoods.empty(), false) || goods.empty()) {
    answer.errorCode = kEggEmpty;
    return session.send(answer);
  }
  if (eggIsFree(character, *machine)) {
    takeFreeEgg(character, *machine);
  } else if (const int refused = payForEggs(session, *machine, false); refused != 0) {
    answer.errorCode = refused;
    return session.send(answer);
  }
  givePrizes(session, {ItemGroup(goods.front()->goodsId, goods.front()->goodsNum),
                       ItemGroup(machine->rewardItem, machine->rewardItemNum)});
  eggOf(character, machine->ID)["drawn"] = eggOf(character, machine->ID)["drawn"].asInt() + 1;
  answer.info = eggInfo(character, *machine);
  answer.result = resultOf(*goods.front());
  session.send(answer);
  countScheduleActivity(session, getDailyScheduleTypeByName("capsuleToy"));
}

void drawEggBatch(Session& session, const req_twistegg_eventwist& request) {
  Character& character = session.character();
  const TwistEggCommonDef* machine = TwistEggCfgMgr::getTwistEgg(request.egg_id, now());
  ack_twistegg_eventwist answer;
  if (!machine || !machine->isEvenTwist) {
    answer.errorCode = kEggClosed;
    return session.send(answer);
  }
  if (!mayUse(character, *machine)) {
    answer.errorCode = kEggLevelTooLow;
    return session.send(answer);
  }
  TwistEggPool goods;
  if (!machine->randGoodsEven(goods)) {
    answer.errorCode = kEggEmpty;
    return session.send(answer);
  }
  if (const int refused = payForEggs(session, *machine, true); refused != 0) {
    answer.errorCode = refused;
    return session.send(answer);
  }
  std::vector<ItemGroup> prizes;
  for (const TwistEggGoodsDef* each : goods) {
    prizes.emplace_back(each->goodsId, each->goodsNum);
    answer.results.push_back(resultOf(*each));
  }
  prizes.emplace_back(machine->rewardItem, machine->rewardItemNum * machine->evenTwistNum);
  givePrizes(session, prizes);
  session.send(answer);
  countScheduleActivity(session, getDailyScheduleTypeByName("capsuleToy"));
}

// The wishing well: free wishes a day, then diamonds; every paid wish adds to the pool.

enum WellError { kTooFewDiamondsToWish = 549 };
constexpr int kStartingPool = 5000;
constexpr int kWellOpenDays = 7;
constexpr std::size_t kWinsKept = 30;

int poolOf(Json::Value& fun) { return fun.isMember("pool") ? fun["pool"].asInt() : kStartingPool; }

int freeWishes(Json::Value& fun) { return std::max(WishingWellCfg::freeTimes - fun["wellFree"].asInt(), 0); }

void wellData(Session& session, const req_wishing_well_get_data&) {
  Json::Value& fun = funOf(session.character());
  ack_wishing_well_get_data answer;
  const int day = today();
  answer.begin_time = static_cast<int>(midnightOf(day));
  answer.end_time = static_cast<int>(midnightOf(day + kWellOpenDays));
  answer.free_times = freeWishes(fun);
  answer.pool_diamonds = poolOf(fun);
  struct Big {
    const char* server;
    const char* name;
    int award;
    int count;
  };
  constexpr Big kBig[] = {{"Hollow Vale", "Marigold", 1, 5}, {"Stone Ford", "Tobias", 3, 2}};
  for (const Big& big : kBig) {
    obj_wishing_well_big_award_record record;
    record.first_text = big.name;
    record.second_text = big.server;
    record.award_id = big.award;
    record.count = big.count;
    answer.big_awards.push_back(record);
  }
  session.send(answer);
}

void wellRoleData(Session& session, const req_wishing_well_get_role_data&) {
  Json::Value& fun = funOf(session.character());
  ack_wishing_well_get_role_data answer;
  for (const Json::Value& won : fun["wellWins"]) {
    obj_wishing_well_award_record record;
    record.award_id = won[0].asInt();
    record.count = won[1].asInt();
    answer.records.push_back(record);
  }
  answer.free_times = freeWishes(fun);
  session.send(answer);
}

/// A wish's prize: its award as the client names it, and the items that it gives.
struct Wish {
  obj_wishing_well_award award;
  ItemGroup prize;
};

/// One prize of the character's level by weight, kept in the records; the caller gives it. A draw does not hang on
/// what the draws before gave, so the caller may give the prizes of several wishes at once.
Wish wish(Session& session) {
  Character& character = session.character();
  Json::Value& fun = funOf(character);
  const std::vector<const WishingWellLvlItemCfgDef*> prizes = WishingWellCfg::getItemsByLvl(character.level);
  Wish drawn;
  obj_wishing_well_award& award = drawn.award;
  if (prizes.empty()) return drawn;
  std::vector<int> weights;
  for (const WishingWellLvlItemCfgDef* prize : prizes) weights.push_back(std::max(prize->prop, 0));
  const WishingWellLvlItemCfgDef& prize =
      *prizes[static_cast<std::size_t>(std::clamp(getRand(weights), 0, static_cast<int>(prizes.size()) - 1))];
  award.award_id = prize.uniqueid;
  award.count =
      prize.type == 1 ? static_cast<int>(static_cast<float>(poolOf(fun)) * prize.jackpot_percent) : prize.itemnum;
  drawn.prize = ItemGroup(prize.id, award.count);
  Json::Value won(Json::arrayValue);
  won.append(award.award_id);
  won.append(award.count);
  fun["wellWins"].append(won);
  while (fun["wellWins"].size() > kWinsKept) fun["wellWins"].removeIndex(0, nullptr);
  return drawn;
}

void wishOnce(Session& session, const req_wishing_well_wish_once&) {
  Json::Value& fun = funOf(session.character());
  ack_wishing_well_wish_once answer;
  if (freeWishes(fun) > 0) {
    fun["wellFree"] = fun["wellFree"].asInt() + 1;
  } else if (pay(session, kCostRmb, WishingWellCfg::costRmb1)) {
    fun["pool"] = poolOf(fun) + 1;
  } else {
    answer.errorCode = kTooFewDiamondsToWish;
  }
  if (answer.errorCode == 0) {
    const Wish drawn = wish(session);
    givePrizes(session, {drawn.prize});
    answer.award = drawn.award;
  }
  answer.free_times = freeWishes(fun);
  answer.pool_diamonds = poolOf(fun);
  session.send(answer);
}

void wishTen(Session& session, const req_wishing_well_wish_n&) {
  Json::Value& fun = funOf(session.character());
  constexpr int kWishes = 10;
  ack_wishing_well_wish_n answer;
  if (pay(session, kCostRmb, WishingWellCfg::costRmb10)) {
    fun["pool"] = poolOf(fun) + kWishes;
    // The ten prizes come together, into the bag or in one letter.
    std::vector<ItemGroup> prizes;
    for (int n = 0; n < kWishes; ++n) {
      const Wish drawn = wish(session);
      answer.awards.push_back(drawn.award);
      prizes.push_back(drawn.prize);
    }
    givePrizes(session, prizes);
  } else {
    answer.errorCode = kTooFewDiamondsToWish;
  }
  answer.free_times = freeWishes(fun);
  answer.pool_diamonds = poolOf(fun);
  session.send(answer);
}

const Feature feature([](Routes& routes) {
  routes.on(treeState);
  routes.on(shakeTree);
  routes.on(lotteryState);
  routes.on(drawOnce);
  routes.on(drawMany);
  routes.on(luckyPlayers);
  routes.on(diceStateAsked);
  routes.on(rollDice);
  routes.on(eggStatus);
  routes.on(drawEgg);
  routes.on(drawEggBatch);
  routes.on(wellData);
  routes.on(wellRoleData);
  routes.on(wishOnce);
  routes.on(wishTen);
  routes.onTick.push_back(tellTurnedRounds);
});

}  // namespace
}  // namespace practice
