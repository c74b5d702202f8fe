/*
 * Carries a sweep from request to settled result. reqHangUp takes the HangUp lock and sends, and
 * mail notices that come meanwhile are counted and held. ackHangUp frees the lock and has
 * settleHangUp show the outcome, publish the awards and book the runs for quests. Only the code
 * kSwept gets past the tips, so a refusal changes no game state. The set of finished copies is
 * filled apart from this, from the server's list.
 */
#include "features/sweep/SweepMgr.h"
#include "features/copy/Copy.h"
#include "features/friendcopy/FriendCopy.h"

#include <utility>

#include "common/MultiLanguageAdapter.h"
#include "common/Rewards.h"
#include "common/StringTokenizer.h"
#include "common/Utils.h"
#include "config/role/ItemCfg.h"
#include "config/system/MoneyCfg.h"
#include "config/world/SceneCfg.h"
#include "core/GamePacketHandlers.h"
#include "core/Tips.h"
#include "core/World.h"
#include "core/role/MainRole.h"
#include "features/printcopy/PrintCopy.h"
#include "features/quest/Quest.h"
#include "features/sweep/SweepEvents.h"
#include "features/sweep/SweepUI.h"
#include "hooks/Events.h"
#include "protocol/messages/Copy.h"
#include "tcp/RequestLock.h"
#include "tcp/Tcp.h"
#include "uilogic/UIMgr.h"
#include "uilogic/widgets/WritingTips.h"

namespace {

// Compared directly with the answer's errorCode, so the numbers are part of the protocol and can't
// be renumbered here alone. A code not listed falls to the default case of tipFor.
enum Result {
  kSwept = 0,
  kPartnerRefused = 1,  ///< a team copy's partner who is no friend of the hero
  kNoEnergy = 16,
  kNoGold = 17,
  kNoEntriesLeft = 44,
  kBagFull = 62,
  kNotPassed = 63,
  kLevelTooLow = 91,
  kFailed = -1,
};

// kTextSweeping must stay equal to the id of the same name in SweepUI.cpp: settleHangUp takes the
// waiting tip back by its text, which has to match what the dialog showed.
enum TextId {
  kTextNoSuchCopy = 66371,
  kTextSwept = 40712,
  kTextNoEnergy = 40709,
  kTextNoGold = 40710,
  kTextNoEliteEntries = 40711,
  kTextNoPrintEntries = 68440,
  kTextBagFull = 40714,
  kTextNotPassed = 40707,
  kTextLevelTooLow = 31101,
  kTextFailed = 40713,
  kTextTeamAward = 40715,
  kTextSweeping = 12853,
  kTextListSeparator = 66637,
  kTextPartnerFought = 20117,
  kTextPartnerCannotJoin = 20118,
  kTextSentByMail = 66905,
};

/// Over the sweep dialog, where it keeps its tips; else at the centre.
void tip(const std::string& text, bool isSuccess) {
  SweepUI* dialog = uiMgr().find<SweepUI>();
  uiMgr().showPromptTips(text, isSuccess, dialog ? dialog->tipPlace() : engine::Point{}, true, false);
}

/// Shows the answer's tip; whether the sweep was made.
bool tipFor(int result, int count, SceneType type) {
  switch (result) {
    case kSwept:
      // A team copy gets no general success tip, as showSweepGetItemsTip follows with one tip per
      // award.
      if (type != SceneType::HireCopy) tip(localText(kTextSwept), true);
      return true;
    case kNoEnergy: tip(localText(kTextNoEnergy, count), false); break;
    case kNoGold: tip(localText(kTextNoGold, count), false); break;
    case kNoEntriesLeft:
      if (type == SceneType::EliteCopy) {
        tip(localText(kTextNoEliteEntries, count), false);
      } else if (type == SceneType::BlueprintCopy) {
        tip(localText(kTextNoPrintEntries, count), false);
      } else if (type == SceneType::HireCopy) {
        tip(localText(kTextPartnerFought), false);  // the friend's one run of the day is gone
      } else {
        tip("", false);
      }
      break;
    case kBagFull: tip(localText(kTextBagFull), false); break;
    case kNotPassed: tip(localText(kTextNotPassed), false); break;
    case kLevelTooLow: tip(localText(kTextLevelTooLow), false); break;
    case kFailed: tip(localText(kTextFailed), false); break;
    case kPartnerRefused:
      if (type == SceneType::HireCopy) {
        tip(localText(kTextPartnerCannotJoin), false);
      } else {
        tipIfError(result);
      }
      break;
    // A code without a text of the sweep's own says what the game says of it wherever it comes, as every refusal
    // says why.
    default: tipIfError(result); break;
  }
  return false;
}

// Neither handler tests mCurrent, so the manager must be in place before these answers can arrive.
void hander_ack_get_can_hangup_copys(const ack_get_can_hangup_copys& answer) {
  SweepMgr::mCurrent->ackHasFinishCopys(answer);
}

void hander_ack_hang_up(const ack_hang_up& answer) { SweepMgr::mCurrent->ackHangUp(answer); }

// The only use of the two handlers: as template arguments, they are tied to their messages here
// and called from nowhere else in the file.
const GamePacketHandlers<hander_ack_get_can_hangup_copys, hander_ack_hang_up> handlers;

}  // namespace

void SweepMgr::reqHasFinishCopys() { Tcp::send(req_get_can_hangup_copys{}); }

void SweepMgr::ackHasFinishCopys(const ack_get_can_hangup_copys& answer) {
  // Merges and never clears: copies added by addFinishCopy stay, and an id already known changes
  // nothing.
  mFinishedCopies.insert(answer.sceneIds.begin(), answer.sceneIds.end());
}

void SweepMgr::reqHangUp(int sceneId, int friendId, int times) {
  if (!Utils::lockTcpMsg(RequestLock::HangUp)) return;
  req_hang_up request;
  request.sceneId = sceneId;
  request.friendId = friendId;
  request.times = times;
  // Reset only once the lock is held, so a request dropped at the lock leaves the waiting sweep's
  // count alone, and before sending, so that the new sweep's notices count from zero.
  mMailedRuns = 0;
  mMailNoticeHeld = false;
  Tcp::send(request);
}

void SweepMgr::awardSentByMail(bool* told) {
  // Counts each notice, while the flag below is a single one: two mailed runs of three give one
  // held notice and a `mailed` of 2 in CopySwept.
  ++mMailedRuns;
  // With no sweep waiting, `*told` stays as the caller set it and nothing is held here.
  if (!Utils::TcpMsgIsLocked(RequestLock::HangUp)) return;
  mMailNoticeHeld = true;
  if (told) *told = true;
}

void SweepMgr::ackHangUp(const ack_hang_up& answer) {
  // Freed before anything else, so that a refusal or an unknown copy also lets the next sweep be
  // sent.
  Utils::unLockTcpMsg(RequestLock::HangUp);
  // A refusal stands after the notice, in its place, as the last word of the sweep.
  const bool mailed = std::exchange(mMailNoticeHeld, false);
  if (mailed && answer.errorCode != kSwept) failTip(kTextSentByMail);
  settleHangUp(answer);
  if (mailed && answer.errorCode == kSwept) failTip(kTextSentByMail);
}

// Kept apart from ackHangUp because it returns early in places: the held mail notice is still told
// after it.
void SweepMgr::settleHangUp(const ack_hang_up& answer) {
  // What the answer says takes the place of "Sweeping…", which stood for the wait.
  if (WritingTips* tips = uiMgr().getWritingTips()) tips->takeBack(localText(kTextSweeping));
  const SceneCfgDef* scene = SceneCfg::getCfg(answer.sceneId);
  if (!scene) return tip(localText(kTextNoSuchCopy), false);
  const SceneType type = scene->getSceneType();
  // A refused sweep finished nothing: the screens, the quests and the friend's turn stay as they are.
  if (!tipFor(answer.errorCode, answer.count, type)) return;

  // A type without a case publishes nothing here but still goes on to the quests below.
  switch (type) {
    case SceneType::NormalCopy:
    case SceneType::EliteCopy:
    case SceneType::MysticalCopy:
      // The event points at the answer's awards without copying them; a listener that needs them
      // later must make its own copy.
      events::publish(CopySwept{answer.sceneId, answer.count, &answer.awards, false, mMailedRuns});
      break;
    case SceneType::BlueprintCopy:
      MakeprintMgr::mCurrent->insterHasCompleteCopy(answer.sceneId);
      events::publish(CopySwept{answer.sceneId, answer.count, &answer.awards, true, mMailedRuns});
      break;
    case SceneType::HireCopy:
      showSweepGetItemsTip(answer.count, answer.awards);
      // reqHangUp puts its friendId only into the request. Whoever asks for a team sweep must set
      // mFriendId to the same friend, and leave it so until the answer.
      World::mMainRole->mTeamCopyMgr->addFriendFight(mFriendId);
      events::publish(TeamCopySweptWithFriend{mFriendId});
      break;
    default: break;
  }

  // The two quest checks are independent, so one sweep can count for both kinds. The chooser's
  // marker is looked at after the runs are booked, and cleared only if the path quest can then be
  // submitted.
  RoleQuestMgr& book = *World::mMainRole->mRoleQuestMgr;
  const auto stopChooserHints = [&book] {
    if (isCopyChooserOpen() && book.isCanSubmit(book.mPathQuestId)) clearChooserQuestMarker();
  };
  if (book.checkFinishCopyQuest(answer.sceneId)) {
    book.finishCopyQuest(answer.sceneId, answer.count);
    stopChooserHints();
  }
  if (book.checkFinishEliteCopyQuest(answer.sceneId)) {
    book.finishEliteCopyQuest(answer.sceneId, answer.count);
    stopChooserHints();
  }
}

void SweepMgr::showSweepGetItemsTip(int /*count*/, const std::vector<obj_copyaward>& awards) {
  // The awards alone set the number of tips; the count is ignored.
  for (const obj_copyaward& award : awards) {
    std::vector<ItemGroup> items;
    RewardStruct totals;
    totals.exp = award.exp;
    totals.gold = award.gold;
    totals.batpoint = award.battlePoint;
    totals.consval = award.constellVal;
    totals.petexp = award.petExp;
    // The totals must hold the award's own figures before this call, and `items` is read only
    // after it.
    const std::vector<AwardCurrency> currencies =
        readAwardCommands(StringTokenizer(award.awardText, ";").tokens(), items, totals, award.unused9, award.unused10);
    std::string text;
    const auto append = [&text](const std::string& part) {
      if (!text.empty()) text += localText(kTextListSeparator);
      text += part;
    };
    for (const ItemGroup& item : items) {
      const ItemCfgDef* row = ItemCfg::getCfg(item.itemId);
      const std::string name = row ? row->ReadStr("name") : "";
      // An item of count 2 reads "name*2", a single one just "name".
      append(item.count > 1 ? Utils::makeStr("%s*%d", name, item.count) : name);
    }
    for (const auto& [word, total] : currencies) {
      if (total <= 0) continue;
      // A currency without a row in the money table is left out, since the row supplies its name.
      if (const moneyRes* money = moneyResCfg::getMoneyRes(word)) append(Utils::makeStr("%d %s", total, money->name));
    }
    tip(localText(kTextTeamAward) + text, true);
  }
}
