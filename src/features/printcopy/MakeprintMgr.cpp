/*
 * Turns the print copies' requests into messages and hands the server's three answers to the
 * current manager. A list answer replaces both lists and may open the chooser, an entry answer
 * enters the scene, and a reset answer drops the copy from the cleared list. Only entry takes a
 * request lock, which the answer's handler gives back.
 */
#include "features/printcopy/MakeprintMgr.h"

#include "common/Utils.h"
#include "config/world/SceneType.h"
#include "core/GamePacketHandlers.h"
#include "core/World.h"
#include "features/copy/Copy.h"
#include "hooks/Events.h"
#include "protocol/messages/Copy.h"
#include "tcp/RequestLock.h"
#include "tcp/Tcp.h"
#include "uilogic/Tips.h"
#include "uilogic/UIMgr.h"

namespace {

enum TextId { kTextReset = 20006, kTextLevelTooLow = 20007, kTextNotReset = 68926 };

constexpr int kLevelTooLow = 91;

MakeprintMgr& printCopies() { return *MakeprintMgr::mCurrent; }

void hander_ack_get_printcopy_data(const ack_get_printcopy_data& answer) { printCopies().ackCompleteCopy(answer); }

void hander_ack_begin_printcopy(const ack_begin_printcopy& answer) {
  printCopies().ackIntoMakePrintCopy(answer.errorCode, answer.sceneId);
  // Released whatever the error code, so that a refused entry can be asked for again.
  Utils::unLockTcpMsg(RequestLock::BeginPrintCopy);
}

void hander_ack_printcopy_reset(const ack_printcopy_reset& answer) {
  printCopies().ackResetCompleteCopy(answer.errorCode, answer.sceneId);
}

const GamePacketHandlers<hander_ack_get_printcopy_data, hander_ack_begin_printcopy, hander_ack_printcopy_reset>
    handlers;

}  // namespace

void MakeprintMgr::reqCompleteCopy(bool openChooser) {
  req_get_printcopy_data request;
  request.openChooser = openChooser ? 1 : 0;
  Tcp::send(request);
}

void MakeprintMgr::ackCompleteCopy(const ack_get_printcopy_data& answer) {
  takeLists(answer.errorCode, answer.clearedSceneIds, answer.resets);
  // The lists are already replaced at this point, so an answer that opens nothing still refreshes
  // them.
  if (answer.errorCode != 0 || answer.openChooser == 0 || isCopyChooserOpen()) return;
  standStill();
  // The chooser of the print copies opens only in a town, which the hero comes back to.
  if (World::mainRoleIsInTown()) openChooser(SceneType::BlueprintCopy);
}

void MakeprintMgr::readyIntoMakePrintCopy(int sceneId) {
  if (!Utils::lockTcpMsg(RequestLock::BeginPrintCopy)) return;
  req_begin_printcopy request;
  request.sceneId = sceneId;
  Tcp::send(request);
}

void MakeprintMgr::ackIntoMakePrintCopy(int errorCode, int sceneId) {
  // This code has its own text, so it is caught before the general error tip.
  if (errorCode == kLevelTooLow) return uiMgr().showPromptTips(localText(kTextLevelTooLow));
  if (!tipIfError(errorCode)) enterCopy(sceneId);
}

void MakeprintMgr::reqResetCompleteCopy(int sceneId) {
  req_printcopy_reset request;
  request.sceneId = sceneId;
  Tcp::send(request);
}

void MakeprintMgr::ackResetCompleteCopy(int errorCode, int sceneId) {
  if (tipIfError(errorCode, {}, kTextNotReset)) return;
  deleteHasCompleteCopy(sceneId);
  clearChooserRefresh(sceneId);
  clearChooserStamp(sceneId);
  events::publish(PrintCopyReopened{sceneId});
  successTip(localText(kTextReset));
  // The erase above leaves mResets as it was; the fresh list brings the reset count by which the
  // next price is looked up.
  reqCompleteCopy(false);
}
