/*
 * Keeps the month card's state in step with the server: static requests go out, the packet
 * handlers pass each answer to the current manager, and the manager stores it before it tells
 * anyone. A status answer replaces the whole state, while a collect answer moves one day index
 * from the claimable list to the collected one. Events, red dots and the glow are touched only
 * after the lists have changed, so what they read is the new state.
 */
#include "features/charge/MonthCardMgr.h"

#include <algorithm>

#include "common/Clock.h"
#include "core/GamePacketHandlers.h"
#include "features/charge/Charge.h"
#include "features/charge/ChargeEvents.h"
#include "features/charge/ChargeGlow.h"
#include "hooks/Events.h"
#include "hooks/RedDots.h"
#include "protocol/messages/Charge.h"
#include "tcp/RequestLock.h"
#include "tcp/Tcp.h"
#include "uilogic/Tips.h"
#include "uilogic/hud/MainUI.h"

namespace {

enum Text {
  kTextCollected = 60028,
  kTextRefused1 = 66057,
  kTextRefused2 = 10706,
  kTextRefused3 = 66334,
  kTextRefused4 = 66347
};

// With no current manager the answer is dropped; the other handlers do the same.
void hander_ack_month_recharge_status(const ack_month_recharge_status& answer) {
  if (monthCardMgr* manager = monthCardMgr::current()) manager->ackMonthCardDatas(answer);
}

void hander_ack_month_recharge_get_award(const ack_month_recharge_get_award& answer) {
  if (monthCardMgr* manager = monthCardMgr::current()) manager->ackCollectCardAwards(answer);
}

void hander_notify_month_recharge_open(const notify_month_recharge_open&) {
  if (monthCardMgr* manager = monthCardMgr::current()) manager->notifyMonthRechargeOpen();
}

void hander_ack_month_recharge_get_rmb(const ack_month_recharge_get_rmb& answer) {
  if (monthCardMgr* manager = monthCardMgr::current()) manager->ackMonthRechargeGetRmb(answer.recharged_rmb);
}

const GamePacketHandlers<hander_ack_month_recharge_status, hander_ack_month_recharge_get_award,
                         hander_notify_month_recharge_open, hander_ack_month_recharge_get_rmb>
    handlers;

bool contains(const std::vector<int>& list, int value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

// Gives the lookup of the card on sale a time to work with until the first status answer brings
// now_time.
monthCardMgr::monthCardMgr() : mCardTime(static_cast<int>(Clock::now())) {}

void monthCardMgr::reqMonthCardDatas() { Tcp::send(req_month_recharge_status{}); }

void monthCardMgr::reqMonthRechargeGetRmb() { Tcp::send(req_month_recharge_get_rmb{}); }

void monthCardMgr::ackMonthCardDatas(const ack_month_recharge_status& answer) {
  setCollectVec(answer.collected);
  setCurVec(answer.claimable);
  mCardTime = answer.now_time;
  mCardInactive = answer.card_state;
  // The id is kept only for state 0. With state 1 and id 7 it becomes -1, so that the day table
  // does not look up a card that is not active.
  mCardId = answer.card_state != 0 ? -1 : answer.card_id;
  // Opens after the fields are set, since the screen's Init reads mCardTime and mCardId back from
  // this manager.
  if (mOpenCardScreen) showMonthCardUI(answer.card_state);
  if (mOpenAwardScreen) showmChargeAwardUI();
  if (MainUI* hud = MainUI::current(); hud && checkHasMonthCardAward()) hud->showChargeBigGifEffect(true);
  events::publish(MonthCardsChanged{});
  if (MainUI::current()) RedDots::refresh("monthCard");
}

void monthCardMgr::ackMonthRechargeGetRmb(int rechargedRmb) {
  mRechargedRmb = rechargedRmb;
  events::publish(MonthCardRechargeChanged{});
}

void monthCardMgr::notifyMonthRechargeOpen() {
  // The request goes out with the flag still set, as the card's screen may be what asked; the answer then finds it
  // clear and only refreshes. The charge award hub's flag is cleared too, so that no hub opens unasked.
  reqMonthCardDatas();
  mOpenCardScreen = false;
  mOpenAwardScreen = false;
}

void monthCardMgr::reqCollectCardAwards(int index) {
  // The lock taken here is released by ackCollectCardAwards.
  if (!Utils::lockTcpMsg(RequestLock::MonthRechargeAward)) return;
  req_month_recharge_get_award request;
  request.day_index = index;
  Tcp::send(request);
}

void monthCardMgr::ackCollectCardAwards(const ack_month_recharge_get_award& answer) {
  // Released before the switch, so that a refused collect can be tried again as well.
  Utils::unLockTcpMsg(RequestLock::MonthRechargeAward);
  switch (answer.errorCode) {
    case 0:
      // Both lists change before the event, because an open month card screen rebuilds its rows
      // from them as soon as it hears it.
      addCollectIndex(answer.day_index);
      removeCurIndex(answer.day_index);
      events::publish(MonthCardAwardCollected{});
      charge::refreshChargeGlow();
      if (MainUI::current()) RedDots::refresh("monthCard");
      return successTip(kTextCollected);
    case 1: return failTip(kTextRefused1);
    case 2: return failTip(kTextRefused2);
    case 3: return failTip(kTextRefused3);
    case 4: return failTip(kTextRefused4);
    default: tipIfError(answer.errorCode);
  }
}

void monthCardMgr::removeCurIndex(int index) {
  // An index that is not in the list changes nothing; erase must not be given the end iterator.
  if (const auto found = std::find(mCollectable.begin(), mCollectable.end(), index); found != mCollectable.end()) {
    mCollectable.erase(found);
  }
}

bool monthCardMgr::getCollectDataByIndex(int index) const { return contains(mCollected, index); }

bool monthCardMgr::getCurIndexVec(int index) const { return contains(mCollectable, index); }

int monthCardMgr::getLastCurCollectIndex() const {
  // On an empty list max_element returns the end iterator, which must not be read.
  if (mCollectable.empty()) return 0;
  // With 2005 and 2012 collectable the largest is 2012, which gives day 12.
  return *std::max_element(mCollectable.begin(), mCollectable.end()) % 1000;
}
