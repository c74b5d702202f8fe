/*
 * Keeps the lottery's history and lucky players and publishes an event when either changes, so the
 * screen reads the lists here instead of holding copies.
 */
#include "features/fun/LotteryMgr.h"

#include "features/fun/FunEvents.h"
#include "features/fun/FunnyActStateMgr.h"
#include "hooks/Events.h"
#include "protocol/messages/Lottery.h"
#include "tcp/Tcp.h"

void LotteryMgr::reqLotteryData() {
  Tcp::send(req_lotterystate());
  // Marks the coming answer as one asked for by the lottery.
  if (FunnyActStateMgr* marks = fun::states()) marks->mIsLotteryReq = true;
}

void LotteryMgr::clearData() {
  mItems.clear();
  events::publish(LotteryHistoryCleared{});
}

void LotteryMgr::ackLotteryData(const std::vector<obj_lotteryhistory>& history) {
  mItems.clear();
  // With the screen closed the history stays empty and no arrival is published; the next opening
  // asks again.
  if (!isLotteryUIOpen()) return;
  for (const obj_lotteryhistory& record : history) mItems.push_back({record.itemId, record.count});
  events::publish(LotteryHistoryArrived{});
}

void LotteryMgr::ackLotteryLuckyItemData(const ack_lottery_lucky_player& answer) {
  mLucky.clear();
  for (const obj_lottery_lucky_player& player : answer.players) mLucky.push_back({player.name, player.prizeId});
  events::publish(LotteryLuckyPlayersArrived{});
}

std::optional<LotteryItemData> LotteryMgr::getLotteryItemDataByIndex(int index) const {
  if (index < 0 || index >= getLotteryItemSize()) return std::nullopt;
  return mItems[static_cast<std::size_t>(index)];
}
