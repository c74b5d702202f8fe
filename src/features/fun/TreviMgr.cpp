/*
 * Sends the wishing well's requests and turns the server's answers into stored state, which
 * screens learn of through published events. Each answer's award ids go through the config table
 * to become item ids and counts before they are kept. The free wishes, the pool and the
 * character's own prizes are shared by the handlers, so a later answer overwrites or extends what
 * an earlier one left. Nothing is drawn or counted down here: the numbers are the server's.
 */
#include "features/fun/TreviMgr.h"

#include "config/event/WishingWellCfg.h"
#include "config/role/ItemCfg.h"
#include "core/Tips.h"
#include "features/fun/DiceGameMgr.h"
#include "features/fun/FunEvents.h"
#include "features/fun/FunnyActStateMgr.h"
#include "hooks/Events.h"
#include "protocol/messages/Lottery.h"
#include "tcp/Tcp.h"

namespace {

void markFree() {
  if (FunnyActStateMgr* marks = fun::states()) marks->treviFreeState();
}

void refuseWish(int errorCode) {
  struct Refusal {
    int code;
    int textId;
  };
  constexpr Refusal kRefusals[] = {{547, 68447}, {549, 68446}, {550, 68448}, {2002, 68454}};
  constexpr int kTextOtherRefusal = 68455;
  // The first match returns, so the general text is told only for a code outside the table: 549
  // tells 68446, while 600 falls through to 68455.
  for (const Refusal& refusal : kRefusals) {
    if (refusal.code == errorCode) return failTip(refusal.textId);
  }
  failTip(kTextOtherRefusal);
}

/// Icons are the item's "icon" and ".png"; empty for an item that the table lacks.
std::string iconOf(int itemId) {
  const ItemCfgDef* item = ItemCfg::getCfg(itemId);
  return item ? item->ReadStr("icon") + ".png" : std::string();
}

}  // namespace

// This is the same message that reqCSLotteryAwardDatas sends; its answer brings the pool, the
// times and the big prizes along with the free wishes.
void TreviMgr::reqTreviFreeTimes() { Tcp::send(req_wishing_well_get_data()); }
void TreviMgr::reqMyLotteryAwardDatas() { Tcp::send(req_wishing_well_get_role_data()); }
void TreviMgr::reqCSLotteryAwardDatas() { Tcp::send(req_wishing_well_get_data()); }
void TreviMgr::reqLotteryOnceAwardDatas() { Tcp::send(req_wishing_well_wish_once()); }
void TreviMgr::reqLotteryTenAwardDatas() { Tcp::send(req_wishing_well_wish_n()); }

bool TreviMgr::resolve(int awardId, int count, TreviAwardDatas& out) {
  const WishingWellLvlItemCfgDef* row = WishingWellCfg::getItemByUniqueID(awardId);
  if (!row) return false;
  // Only a row of type 1 takes the server's count. With count 500 and itemnum 2, type 1 gives 500
  // and any other type gives 2.
  out = {row->id, row->type == 1 ? count : row->itemnum};
  return true;
}

void TreviMgr::ackCSLotteryAwardDatas(const ack_wishing_well_get_data& answer) {
  if (answer.errorCode != 0) return;
  mBeginTime = answer.begin_time;
  mEndTime = answer.end_time;
  mFreeTimes = answer.free_times;
  mPoolDiamonds = answer.pool_diamonds;
  markFree();
  mCSAwards.clear();
  for (const obj_wishing_well_big_award_record& record : answer.big_awards) {
    TreviAwardDatas prize;
    // A record whose id the table lacks is left out; the others still show.
    if (!resolve(record.award_id, record.count, prize)) continue;
    mCSAwards.push_back({record.second_text, record.first_text, prize.itemId, prize.count});
  }
  events::publish(TreviPoolArrived{});
}

void TreviMgr::ackMyLotteryAwardDatas(const ack_wishing_well_get_role_data& answer) {
  if (answer.errorCode != 0) return;
  mFreeTimes = answer.free_times;
  events::publish(TreviWishesLeftChanged{});
  mMyAwards.clear();
  for (const obj_wishing_well_award_record& record : answer.records) {
    TreviAwardDatas prize;
    if (resolve(record.award_id, record.count, prize)) mMyAwards.push_back(prize);
  }
  events::publish(TreviOwnPrizesChanged{});
  // The pool's data is asked for only after a successful answer, so one request for the own prizes
  // refreshes both.
  reqCSLotteryAwardDatas();
}

void TreviMgr::ackLotteryOnceAwardDatas(const ack_wishing_well_wish_once& answer) {
  // Taken before the error check, so a refused wish updates the pool too, but leaves mFreeTimes as
  // it was.
  mPoolDiamonds = answer.pool_diamonds;
  if (answer.errorCode == 0) {
    mFreeTimes = answer.free_times;
    markFree();
    events::publish(TreviWishesLeftChanged{});
    TreviAwardDatas prize;
    const bool known = resolve(answer.award.award_id, answer.award.count, prize);
    if (known) mMyAwards.push_back(prize);
    events::publish(TreviWishGranted{});
    mOnceAward.clear();
    if (known) mOnceAward.push_back(prize);
    if (known && !iconOf(prize.itemId).empty()) events::publish(TreviPrizeShown{iconOf(prize.itemId)});
  } else {
    refuseWish(answer.errorCode);
  }
  // Goes out after a grant and a refusal alike; its flag is true once the answer leaves no free
  // wish.
  events::publish(TreviWishAnswered{answer.free_times < 1});
}

void TreviMgr::ackLotteryTenAwardDatas(const ack_wishing_well_wish_n& answer) {
  if (answer.errorCode != 0) {
    refuseWish(answer.errorCode);
    // A refusal returns before any state changes, so the pool and the previous mTenAwards stay.
    events::publish(TreviTenWishesRefused{});
    return;
  }
  mPoolDiamonds = answer.pool_diamonds;
  mFreeTimes = answer.free_times;
  markFree();
  events::publish(TreviWishesLeftChanged{});
  mTenAwards.clear();
  for (const obj_wishing_well_award& award : answer.awards) {
    TreviAwardDatas prize;
    if (!resolve(award.award_id, award.count, prize)) continue;
    // The history grows by each prize, while mTenAwards holds this draw's alone.
    mMyAwards.push_back(prize);
    mTenAwards.push_back(prize);
  }
  events::publish(TreviTenWishesGranted{});
}

void TreviMgr::ntyActTimes(const notify_wishing_act_times& notice) {
  mBeginTime = notice.beginTime;
  mEndTime = notice.endTime;
}

void TreviMgr::getLotteryAwardDatas() {
  // Cleared first so that a repeated call doesn't double the list. The rows are those of the
  // role's level at the call, so a new level needs another call.
  mPoolItems.clear();
  for (const WishingWellLvlItemCfgDef* row : WishingWellCfg::getItemsByLvl(fun::roleLevel())) {
    mPoolItems.push_back({row->id, row->itemnum});
  }
}
