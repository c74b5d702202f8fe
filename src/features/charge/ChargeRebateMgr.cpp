/*
 * Keeps the server's latest record of the rebate wheel and passes its answers on to the screen. An
 * info answer is stored and opens the wheel, while a turn's answer is published as events that an
 * open wheel listens for. Both go through store(), which overwrites the whole record.
 */
#include "features/charge/ChargeRebateMgr.h"

#include "core/GamePacketHandlers.h"
#include "features/charge/Charge.h"
#include "features/charge/ChargeEvents.h"
#include "hooks/Events.h"
#include "protocol/messages/Lottery.h"
#include "tcp/Tcp.h"
#include "uilogic/Tips.h"

namespace {

constexpr int kWholeTurns = -1080;

void hander_ack_midastouch_info(const ack_midastouch_info& answer) {
  ChargeRebateMgr::getInstance()->ackChargeRebateData(answer.info);
}

void hander_ack_midastouch(const ack_midastouch& answer) {
  ChargeRebateMgr::getInstance()->ackMidastouch(answer.errorCode, answer.info);
}

const GamePacketHandlers<hander_ack_midastouch_info, hander_ack_midastouch> handlers;

}  // namespace

ChargeRebateMgr* ChargeRebateMgr::getInstance() {
  static ChargeRebateMgr instance;
  return &instance;
}

void ChargeRebateMgr::reqChargeRebateData() { Tcp::send(req_midastouch_info{}); }

void ChargeRebateMgr::store(const obj_midastouch_info& info) {
  mLastNum = info.last_num;
  mCurNum = info.cur_num;
  mRation = info.ratio;
  mNeedRmb = info.need_rmb;
  mIsAlchemy = info.is_alchemy == 1;
  mIsSend = info.is_send == 1;
}

void ChargeRebateMgr::ackChargeRebateData(const obj_midastouch_info& info) {
  // Stored first, because the screen fills itself from this record as it opens.
  store(info);
  showChargeRebateUI();
}

void ChargeRebateMgr::ackMidastouch(int result, const obj_midastouch_info& info) {
  // Published before store(), while mRation still holds the ratio the wheel starts from.
  if (result == 0) events::publish(ChargeRebateSpun{.from = mRation, .to = info.ratio});
  store(info);
  // A refused turn spins nothing; the record is kept all the same, and the player is told.
  if (result != 0) tipIfError(result);
  events::publish(ChargeRebateTurnsLeft{info.last_num});
}

int ChargeRebateMgr::spinAngle(const std::vector<float>& ratios, float from, float to, int slots) {
  if (slots <= 0) return 0;  // a wheel without slots does not turn
  if (ratios.empty()) return kWholeTurns;
  // A ratio listed twice counts at its later place, and one not in the list counts as place 0.
  const auto lastPlace = [&](float ratio) {
    int place = 0;
    for (int i = 0; i < static_cast<int>(ratios.size()); ++i) {
      if (ratios[i] == ratio) place = i;
    }
    return place;
  };
  // With 10 slots a step is -36 degrees: from place 2 to place 5 gives 3 * -36 - 1080 = -1188, and
  // from 5 back to 2 gives 108 - 1080 = -972.
  return (lastPlace(to) - lastPlace(from)) * (-360 / slots) + kWholeTurns;
}
