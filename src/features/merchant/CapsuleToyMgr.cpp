/*
 * Sends the capsule toy's requests and turns the server's answers into records and events. A
 * status answer rebuilds mInfoVec, the static list behind the getters and setters, and draw
 * answers then change single fields of it. What happened goes out as events for the screen, whose
 * handlers read the records back, so a record is updated before its event is published. While the
 * list is empty, as before the first status answer or after a failed one, the getters give 0 and
 * the setters do nothing.
 */
#include "features/merchant/CapsuleToyMgr.h"

#include "common/MultiLanguageAdapter.h"
#include "core/GamePacketHandlers.h"
#include "features/fun/Fun.h"
#include "features/merchant/CapsuleToyEvents.h"
#include "features/merchant/CapsuleToyUI.h"
#include "hooks/Events.h"
#include "protocol/messages/Lottery.h"
#include "tcp/Tcp.h"
#include "uilogic/UIMgr.h"

namespace {

/// What a refused draw says; other codes say nothing.
struct Refusal {
  int code;
  int textId;
};
// A code that is not listed here, such as 4, is still a refusal: no tip appears, but refused()
// gives the buttons back all the same.
constexpr Refusal kRefusals[] = {{1, 66201}, {2, 66202}, {3, 66203}, {5, 66204}, {7, 66205}, {8, 66206}, {-1, 66207}};

/// A draw of one machine.
template <typename Request>
void sendForKind(int kind) {
  // Request can be any message with a kindId; its other fields, if it has them, keep their
  // defaults.
  Request request;
  request.kindId = kind;
  Tcp::send(request);
}

/// Shows the refusal of a draw and gives the buttons back; false for a success.
bool refused(int code) {
  if (code == 0) return false;
  for (const Refusal& refusal : kRefusals) {
    if (refusal.code == code) uiMgr().showPromptTips(localText(refusal.textId));
  }
  // Published for listed and unlisted codes alike. The screen disables its draw buttons after
  // sending, and a refused draw starts no presentation that would enable them again.
  events::publish(CapsuleButtonsEnabled{});
  return true;
}

void hander_ack_capsuletoy_status(const ack_capsuletoy_status& answer) { CapsuleToyMgr::ackCapsuleToyStatus(answer); }
void hander_ack_capsuletoy_get_egg(const ack_capsuletoy_get_egg& answer) {
  CapsuleToyMgr::ackGetFreeCapsuleToy(answer);
}
void hander_ack_capsuletoy_buy_egg(const ack_capsuletoy_buy_egg& answer) { CapsuleToyMgr::ackBuyCapsuleToy(answer); }
void hander_ack_capsuletoy_buy_n_egg(const ack_capsuletoy_buy_n_egg& answer) { CapsuleToyMgr::ackQzCapsuleToy(answer); }

const GamePacketHandlers<hander_ack_capsuletoy_status, hander_ack_capsuletoy_get_egg, hander_ack_capsuletoy_buy_egg,
                         hander_ack_capsuletoy_buy_n_egg>
    handlers;

}  // namespace

void CapsuleToyMgr::reqCapsuleToyStatus() {
  // The hub's state keeps that the screen asked: only then does the answer build the screen.
  if (FunnyActStateMgr* marks = fun::states()) marks->mIsCapsuleReq = true;
  Tcp::send(req_capsuletoy_status());
}

void CapsuleToyMgr::reqGetFreeCapsuleToy(int kind) { sendForKind<req_capsuletoy_get_egg>(kind); }

void CapsuleToyMgr::reqBuyCapsuleToy(int kind) { sendForKind<req_capsuletoy_buy_egg>(kind); }

void CapsuleToyMgr::reqQzCapsuleToy(int kind) { sendForKind<req_capsuletoy_buy_n_egg>(kind); }

// With a step of 10, 0 bought gives 0, 7 gives 7, 10 gives 10 and 13 gives 3. The full step at an
// exact multiple lets the screen show a complete count instead of dropping to 0; a step of 0 or
// less returns early, before the division.
int CapsuleToyMgr::presentProgress(int bought, int step) {
  if (step <= 0) return 0;
  const int since = bought % step;
  return since == 0 && bought / step > 0 ? step : since;
}

// True only at an exact multiple of the step with fewer presents taken than steps completed. With
// a step of 10 and 20 bought, 1 received gives true (2 > 1) and 2 received gives false.
bool CapsuleToyMgr::presentDue(int bought, int step, int received) {
  return step > 0 && bought > 0 && bought % step == 0 && bought / step > received;
}

void CapsuleToyMgr::ackCapsuleToyStatus(const ack_capsuletoy_status& answer) {
  // Clearing destroys the records, so a pointer from getInfoVec must not be kept across a status
  // answer. After an error the list stays empty.
  mInfoVec.clear();
  if (answer.errorCode == 0) {
    for (const obj_capsuletoy_info& record : answer.machines) {
      mInfoVec.push_back(std::make_unique<CapsuleToyInfo>(CapsuleToyInfo{.type = record.kindId,
                                                                         .enableGet = record.canTakeFree,
                                                                         .remainTime = record.secondsToFree,
                                                                         .remainFreeGetNum = record.freeLeft,
                                                                         .remainBuyNum = record.buysLeft,
                                                                         .price = record.price,
                                                                         .presentStep = record.buysPerPresent,
                                                                         .presentNum = record.presentCount,
                                                                         .unused2 = record.unused2,
                                                                         .unused5 = record.unused5,
                                                                         .presentOpen = record.showsPresent,
                                                                         .hasBuyTimes = record.eggsBought,
                                                                         .presentGot = record.presentsReceived}));
    }
  }
  const FunnyActStateMgr* marks = fun::states();
  if (marks && marks->mIsCapsuleReq) {
    const CapsuleToyInfo* present = getInfoVec(kPresentKind);
    // Also published after a failed answer, then with hasPresent false, so the screen still builds
    // itself, from zeros.
    events::publish(CapsuleMachinesCame{present != nullptr,
                                        present ? presentProgress(present->hasBuyTimes, present->presentStep) : 0});
  }
  // Runs for every status answer, whether or not the screen asked for it.
  refreshFreeMarks(true);
}

void CapsuleToyMgr::refreshFreeMarks(bool hud) {
  if (FunnyActStateMgr* marks = fun::states()) marks->capsuleToyFree();
  // The calls made while the screen is in use pass false; the screen refreshes the HUD itself when
  // its close button is pressed.
  if (hud) fun::funnyActFreePlayEffect();
}

void CapsuleToyMgr::ackGetFreeCapsuleToy(const ack_capsuletoy_get_egg& answer) {
  // The open check comes first, so with the screen closed an answer is dropped whole: no tip, no
  // event and no change to the records.
  if (!isCapsuleToyUIOpen() || refused(answer.errorCode)) return;
  CapsuleToyInfo* info = getInfoVec(answer.kindId);
  if (info) {
    info->remainFreeGetNum = answer.freeLeft;
    // With 2 eggs left and 300 seconds to wait, the record holds 300 and the event below says
    // `timed`. With none left the time is forced to 0, so no countdown starts for an egg that will
    // not come.
    info->remainTime = answer.freeLeft != 0 ? answer.secondsToFree : 0;
    // The screen's countdown sets this back to 1 when the time runs out and a free egg is left.
    info->enableGet = 0;
  }
  // A kind without a record still has its egg shown; only the countdown is left out.
  events::publish(CapsuleFreeTaken{answer.kindId, answer.freeLeft == 0, answer.itemId, answer.count,
                                   info && info->remainTime != 0});
  refreshFreeMarks(false);
}

void CapsuleToyMgr::ackBuyCapsuleToy(const ack_capsuletoy_buy_egg& answer) {
  if (!isCapsuleToyUIOpen() || refused(answer.errorCode)) return;
  setInfoVecRemainBuyNum(answer.kindId, answer.buysLeft);
  events::publish(CapsuleEggCame{answer.itemId, answer.count});
}

void CapsuleToyMgr::ackQzCapsuleToy(const ack_capsuletoy_buy_n_egg& answer) {
  if (!isCapsuleToyUIOpen() || refused(answer.errorCode)) return;
  const int bought = answer.eggsBought;
  const int step = answer.buysPerPresent;
  // Goes to the record of kind 4 whatever kind the answer names, while the remaining buys go to
  // the answer's own kind.
  setInfoVecHasBuyTimes(bought);
  setInfoVecRemainBuyNum(answer.kindId, answer.buysLeft);
  // With a step of 10, 10 bought and none received, this shows 10 and the present is offered. With
  // 1 received already, the same 10 is published first, then the buy state, then a progress of 0,
  // so that last event must stay after this one.
  events::publish(CapsulePresentProgress{kPresentKind, presentProgress(bought, step)});
  if (presentDue(bought, step, answer.presentsReceived)) {
    events::publish(CapsulePresentOffered{answer.kindId, true});
  } else {
    events::publish(CapsulePresentOffered{answer.kindId, false});
    // A present taken already: the progress starts again.
    if (step > 0 && bought > 0 && bought % step == 0) events::publish(CapsulePresentProgress{kPresentKind, 0});
  }
  // The list of eggs may be empty: then the presentation is left out and the buttons come back.
  if (answer.itemIds.empty() || answer.counts.empty()) return events::publish(CapsuleButtonsEnabled{});
  // An answer with several eggs is presented by its first item and count only.
  events::publish(CapsuleEggCame{answer.itemIds.front(), answer.counts.front()});
}

// The list keeps ownership of the record. If two records shared a kind, the first would be found.
CapsuleToyInfo* CapsuleToyMgr::getInfoVec(int kind) {
  for (const auto& info : mInfoVec) {
    if (info->type == kind) return info.get();
  }
  return nullptr;
}

int CapsuleToyMgr::getInfoVecEnableGet(int kind) {
  const CapsuleToyInfo* info = getInfoVec(kind);
  return info ? info->enableGet : 0;
}

void CapsuleToyMgr::setInfoVecEnableGet(int kind, int enable) {
  if (CapsuleToyInfo* info = getInfoVec(kind)) info->enableGet = enable;
}

int CapsuleToyMgr::getInfoVecRemainTime(int kind) {
  const CapsuleToyInfo* info = getInfoVec(kind);
  return info ? info->remainTime : 0;
}

void CapsuleToyMgr::setInfoVecRemainTime(int kind, int seconds) {
  CapsuleToyInfo* info = getInfoVec(kind);
  // The test for 0 keeps a finished countdown at 0: called with 1 each second, a time of 2 goes to
  // 1, then 0, and stays there.
  if (info && info->remainTime != 0) info->remainTime -= seconds;
}

int CapsuleToyMgr::getInfoVecRemainFreeGetNum(int kind) {
  const CapsuleToyInfo* info = getInfoVec(kind);
  return info ? info->remainFreeGetNum : 0;
}

void CapsuleToyMgr::setInfoVecRemainFreeGetNum(int kind, int count) {
  if (CapsuleToyInfo* info = getInfoVec(kind)) info->remainFreeGetNum = count;
}

// The screen takes 0 for kind 4 as no buys left and sends nothing, which also covers a kind whose
// record has not arrived.
int CapsuleToyMgr::getInfoVecRemainBuyNum(int kind) {
  const CapsuleToyInfo* info = getInfoVec(kind);
  return info ? info->remainBuyNum : 0;
}

void CapsuleToyMgr::setInfoVecRemainBuyNum(int kind, int count) {
  if (CapsuleToyInfo* info = getInfoVec(kind)) info->remainBuyNum = count;
}

int CapsuleToyMgr::getInfoVecPrice(int kind) {
  const CapsuleToyInfo* info = getInfoVec(kind);
  return info ? info->price : 0;
}

void CapsuleToyMgr::setInfoVecHasBuyTimes(int count) {
  if (CapsuleToyInfo* info = getInfoVec(kPresentKind)) info->hasBuyTimes = count;
}
