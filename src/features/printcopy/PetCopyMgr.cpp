/*
 * Sends the pet camp's list, entry and reset requests and applies their answers to the current
 * manager. The list request carries no flag, so each accepted list opens the chooser if it is
 * closed. As with the print copies, only entry is locked between request and answer. A reset sends
 * no new list request, so the reset counts stay as the last list gave them.
 */
#include "features/printcopy/PetCopyMgr.h"

#include "common/Utils.h"
#include "config/world/SceneType.h"
#include "core/GamePacketHandlers.h"
#include "features/copy/Copy.h"
#include "protocol/messages/PetCopy.h"
#include "tcp/RequestLock.h"
#include "tcp/Tcp.h"
#include "uilogic/Tips.h"
#include "uilogic/UIMgr.h"

namespace {

enum TextId { kTextReset = 20006, kTextLevelTooLow = 20007, kTextNotReset = 68926 };

constexpr int kLevelTooLow = 91;

PetCopyMgr& petCamp() { return *PetCopyMgr::mCurrent; }

void hander_ack_get_petcamp_data(const ack_get_petcamp_data& answer) { petCamp().ackCompleteCopy(answer); }

void hander_ack_begin_petcamp(const ack_begin_petcamp& answer) {
  petCamp().ackIntoPetCopy(answer.errorCode, answer.sceneId);
  // Comes after the handling and for refusals too; without it readyIntoPetCopy would keep
  // returning early.
  Utils::unLockTcpMsg(RequestLock::BeginPetCamp);
}

void hander_ack_petcamp_reset(const ack_petcamp_reset& answer) {
  petCamp().ackResetCompleteCopy(answer.errorCode, answer.sceneId);
}

const GamePacketHandlers<hander_ack_get_petcamp_data, hander_ack_begin_petcamp, hander_ack_petcamp_reset> handlers;

}  // namespace

void PetCopyMgr::reqCompleteCopy() { Tcp::send(req_get_petcamp_data{}); }

void PetCopyMgr::ackCompleteCopy(const ack_get_petcamp_data& answer) {
  takeLists(answer.errorCode, answer.clearedSceneIds, answer.resets);
  // Tested before standStill, so a refused list or an open chooser does not interrupt the hero's
  // walk.
  if (answer.errorCode != 0 || isCopyChooserOpen()) return;
  standStill();
  openChooser(SceneType::PetCopy);
}

void PetCopyMgr::readyIntoPetCopy(int sceneId) {
  if (!Utils::lockTcpMsg(RequestLock::BeginPetCamp)) return;
  req_begin_petcamp request;
  request.sceneId = sceneId;
  Tcp::send(request);
}

void PetCopyMgr::ackIntoPetCopy(int errorCode, int sceneId) {
  if (errorCode == kLevelTooLow) return uiMgr().showPromptTips(localText(kTextLevelTooLow));
  if (!tipIfError(errorCode)) enterCopy(sceneId);
}

void PetCopyMgr::reqResetCompleteCopy(int sceneId) {
  req_petcamp_reset request;
  request.sceneId = sceneId;
  Tcp::send(request);
}

void PetCopyMgr::ackResetCompleteCopy(int errorCode, int sceneId) {
  // Comes before the chooser test, so a refusal is told even when the chooser has been closed
  // meanwhile.
  if (tipIfError(errorCode, {}, kTextNotReset)) return;
  if (!isCopyChooserOpen()) return;
  clearChooserRefresh(sceneId);
  clearChooserStamp(sceneId);
  deleteHasCompleteCopy(sceneId);
  successTip(localText(kTextReset));
}
