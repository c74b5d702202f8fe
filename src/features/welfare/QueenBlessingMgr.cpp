/*
 * Turns the server's answers about the daily energy gift into the manager's stored state, the HUD
 * light and messages to the screen. A status answer replaces the stored state whole and posts
 * BlessingStatus. A collection posts BlessingCollected and asks for the status again, so the new
 * state comes from the server and is not worked out here. The notify message only lights the HUD
 * and marks a gift as waiting.
 */
#include "features/welfare/QueenBlessingMgr.h"

#include <algorithm>

#include "common/StringTokenizer.h"
#include "core/GamePacketHandlers.h"
#include "core/Tips.h"
#include "core/World.h"
#include "features/GameManagers.h"
#include "features/UiMessage.h"
#include "protocol/messages/Award.h"
#include "tcp/Tcp.h"
#include "uilogic/hud/MainUI.h"

namespace {

enum TextId { kTextCollected = 20502, kTextNotNow = 66121, kTextCollectedAlready = 66122, kTextEnergyFull = 66123 };
enum Collected { kCollectedState = 2 };

constexpr const char* kLight = "queenblessing";

QueenBlessingMgr* blessing() { return QueenBlessingMgr::mCurrent; }

void hander_ack_daily_get_fat_status(const ack_daily_get_fat_status& answer) {
  if (answer.errorCode != 0 || !blessing()) return;
  blessing()->ackQueenBlessingDatas(answer.status, answer.collectedPeriods, answer.fat);
}

void hander_ack_daily_get_fat(const ack_daily_get_fat& answer) {
  switch (answer.errorCode) {
    case 0:
      if (blessing()) blessing()->ackGetQueenBlessingFat();
      successTip(kTextCollected);
      break;
    case 1: failTip(kTextNotNow); break;
    case 2: failTip(kTextCollectedAlready); break;
    case 3: failTip(kTextEnergyFull); break;
    default: tipIfError(answer.errorCode); break;
  }
}

void hander_notify_get_fat_status(const notify_get_fat_status&) {
  if (blessing()) blessing()->notifyHasGodBless();
}

const GamePacketHandlers<hander_ack_daily_get_fat_status, hander_ack_daily_get_fat, hander_notify_get_fat_status>
    handlers;

}  // namespace

void QueenBlessingMgr::reqQueenBlessingDatas() { Tcp::send(req_daily_get_fat_status()); }

void QueenBlessingMgr::reqGetQueenBlessingFat() { Tcp::send(req_daily_get_fat()); }

void QueenBlessingMgr::ackQueenBlessingDatas(int status, const std::string& collectedIds, int energy) {
  mBlessTimes.clear();
  mStatus = status;
  if (MainUI* hud = MainUI::current()) {
    // Values other than 0 and 1 leave the light as it was.
    if (status == kBlessingWaits) hud->addLightingEffect(kLight);
    if (status == kBlessingNone) hud->deleteLightingEffect(kLight);
  }
  std::vector<int> collected;
  for (const std::string& id : StrSpilt(collectedIds, ";")) collected.push_back(std::atoi(id.c_str()));
  // Works on a copy of the configured period, so the marks stay out of the table. With "1;3"
  // collected and periods 1, 2 and 3, the states become 2, 0 and 2.
  for (QueenBlessTimeItem period : QueenBlessCfg::getQueenBlessTimes()) {
    period.state = std::ranges::find(collected, period.id) != collected.end() ? kCollectedState : 0;
    mBlessTimes.push_back(std::move(period));
  }
  mBlessEnergy = energy;
  // Comes last, so a listener that reads the periods and the energy back finds the new ones.
  GameManagers::post(UiMessage::BlessingStatus, status);
}

void QueenBlessingMgr::ackGetQueenBlessingFat() {
  // mStatus is still the one from before the collection; the answer to the request below brings
  // the new one.
  GameManagers::post(UiMessage::BlessingCollected, mStatus);
  reqQueenBlessingDatas();
}

void QueenBlessingMgr::notifyHasGodBless() {
  if (MainUI* hud = MainUI::current()) hud->addLightingEffect(kLight);
  mStatus = kBlessingWaits;
}

void QueenBlessingMgr::relightHud() const {
  if (mStatus == kBlessingNone) return;
  if (MainUI* hud = MainUI::current()) hud->addLightingEffect(kLight);
}
