#include "features/fun/LotteryMgr.h"

#include "features/fun/FunnyActStateMgr.h"
#include "features/fun/LotteryUI.h"
#include "protocol/messages/Lottery.h"
#include "tcp/Tcp.h"
#include "uilogic/UIMgr.h"

void LotteryMgr::reqLotteryData() {
  Tcp::send(req_lotterystate());
  if (FunnyActStateMgr* marks = fun::states()) marks->mIsLotteryReq = true;
}

void LotteryMgr::clearData() {
  mItems.clear();
  if (LotteryUI* screen = uiMgr().find<LotteryUI>()) screen->historyContainer().deleteAllData();
}

void LotteryMgr::ackLotteryData(const std::vector<obj_lotteryhistory>& history) {
  mItems.clear();
  LotteryUI* screen = uiMgr().find<LotteryUI>();
  if (!screen) return;
  for (const obj_lotteryhistory& record : history) mItems.push_back({record.itemId, record.count});
  screen->historyContainer().addDatas(0, 0);
}

void LotteryMgr::ackLotteryLuckyItemData(const ack_lottery_lucky_player& answer) {
  mLucky.clear();
  for (const obj_lottery_lucky_player& player : answer.players) mLucky.push_back({player.name, player.prizeId});
  if (LotteryUI* screen = uiMgr().find<LotteryUI>()) {
    screen->luckyContainer().reload();
    screen->unschedule(&LotteryUI::reFreshTime);
    screen->freshTimeState();
  }
}

std::optional<LotteryItemData> LotteryMgr::getLotteryItemDataByIndex(int index) const {
  if (index < 0 || index >= getLotteryItemSize()) return std::nullopt;
  return mItems[static_cast<std::size_t>(index)];
}
