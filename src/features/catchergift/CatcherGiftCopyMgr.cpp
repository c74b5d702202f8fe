/*
 * Carries the copy's traffic with the server and keeps the state that outlasts a single screen. A
 * request changes nothing here; the state moves when the answer arrives, through a handler that
 * first filters out refusals. Entering resets the catches and loads the scene, the game then adds
 * to CaughtGifts, and leaving sends that list and leads either to town or to the cards. The
 * settlement learns of the cards through events, published after the fields it may read are set.
 */
#include "features/catchergift/CatcherGiftCopyMgr.h"

#include <optional>

#include "common/Log.h"
#include "config/pve/CatcherGiftCfg.h"
#include "config/world/SceneCfg.h"
#include "core/CoreSide.h"
#include "core/GamePacketHandlers.h"
#include "core/World.h"
#include "core/role/MainRole.h"
#include "features/catchergift/CatcherGiftBehaviour.h"
#include "features/catchergift/CatcherGiftEvents.h"
#include "features/catchergift/FunPlaySettlementUI.h"
#include "features/catchergift/FunPlayUI.h"
#include "tcp/Tcp.h"
#include "uilogic/Tips.h"
#include "uilogic/UIMgr.h"
#include "uilogic/hud/battle/FightingUI.h"

namespace {

// The answers are passed on without a check, so a manager has to exist whenever one arrives.
CatcherGiftCopyMgr& manager() { return *CatcherGiftCopyMgr::mCurrent; }

// A refusal shows the player its tip, and changes nothing.

void hander_ack_enter_catcherGift_copy(const ack_enter_catcherGift_copy& answer) {
  if (!tipIfError(answer.errorCode)) manager().ackEnterCatcherGiftCopy(answer);
}

void hander_ack_leave_catcherGift_copy(const ack_leave_catcherGift_copy& answer) {
  if (!tipIfError(answer.errorCode)) manager().ackLeaveCatcherGiftCopy(answer);
}

void hander_ack_catcherGift_topkick_award(const ack_catcherGift_topkick_award& answer) {
  if (!tipIfError(answer.errorCode)) {
    manager().ackCatcherGiftTopkickAward(answer);
  } else {
    events::publish(CatcherFlopRefused{});  // the cards were held while the flop was asked for
  }
}

void hander_ack_goto_city_from_catcherGift_copy(const ack_goto_city_from_catcherGift_copy& answer) {
  if (!tipIfError(answer.errorCode)) {
    manager().ackGotoCityFromCatcherGiftCopy();
  } else {
    events::publish(CatcherFinishRefused{});
  }
}

// Nothing uses this object by name; it exists to be constructed with the four handlers as template
// arguments, so a handler for a new answer belongs in this list.
const GamePacketHandlers<hander_ack_enter_catcherGift_copy, hander_ack_leave_catcherGift_copy,
                         hander_ack_catcherGift_topkick_award, hander_ack_goto_city_from_catcherGift_copy>
    handlers;

}  // namespace

void CatcherGiftCopyMgr::reqEnterCatcherGiftCopy(int activityId, int sceneId) {
  req_enter_catcherGift_copy request;
  request.activityId = activityId;
  request.sceneId = sceneId;
  Tcp::send(request);
}

void CatcherGiftCopyMgr::reqLeaveCatcherGiftCopy(int leaveType) {
  req_leave_catcherGift_copy request;
  request.leaveType = leaveType;
  // The catches go along whatever the leave type, as pairs of effect and count. The list is not
  // emptied here; the next entry does that.
  for (const GiftItemStruct& gift : CaughtGifts) request.gifts.push_back({gift.effectId, gift.count});
  Tcp::send(request);
}

void CatcherGiftCopyMgr::reqCatcherGiftTopkickAward() { Tcp::send(req_catcherGift_topkick_award()); }

void CatcherGiftCopyMgr::reqGotoCityFromCatcherGiftCopy() { Tcp::send(req_goto_city_from_catcherGift_copy()); }

void CatcherGiftCopyMgr::ackEnterCatcherGiftCopy(const ack_enter_catcherGift_copy& answer) {
  // Looked up before anything is reset, so a missing scene leaves the earlier state whole.
  const SceneCfgDef* scene = SceneCfg::getCfg(answer.sceneId);
  if (!scene) {
    // Without its row the copy has no entry point: the player stays where they are.
    Log::error("gift catcher: scene {} has no row", answer.sceneId);
    return;
  }
  CaughtGifts.clear();
  // Set before the scene is entered, because the game's constructor reads it to find its copy row.
  CatcherSceneID = answer.sceneId;
  FlopFlags.assign(kCardCount, 0);
  uiMgr().removeAllLayer();
  CoreSide& game = coreSide();
  MainRole* role = World::mMainRole;
  // The town is remembered only when the hero really stands in one, so entering from elsewhere
  // keeps the last town.
  if (role && World::mainRoleIsInTown()) {
    game.setIsFindingPath(false);
    role->stand("stand");
    game.setLastTownId(role->getSceneID());
  }
  game.enterScene(CatcherSceneID, {static_cast<float>(scene->bornX), static_cast<float>(scene->bornY)});
}

// The common way out for both answers that lead to town. The windows are closed and the falling
// objects halted before the scene changes; halting them also cancels the callbacks at the end of
// their fall.
void CatcherGiftCopyMgr::backToTown() {
  if (World::mMainRole) World::mMainRole->reBornInFighting(0);
  if (isFunPlaySettlementUIOpen()) {
    closeFunPlayUI();
    closeFunPlaySettlementUI();
  }
  if (CatcherGiftBehaviour* play = CatcherGiftBehaviour::current()) play->stopGrapAllAction();
  coreSide().copyBackToTown();
}

void CatcherGiftCopyMgr::ackLeaveCatcherGiftCopy(const ack_leave_catcherGift_copy& answer) {
  // Emptied for all leave types, so only an answer with cards leaves any behind.
  FlopItems.clear();
  switch (answer.leaveType) {
    case kToTown: backToTown(); break;
    case kToCards:
      FlopItems = answer.cards;
      // One free flop for each card sent: three cards give three. OwnAwards starts with the same
      // awards, and bought ones are appended later.
      FreeFlopsLeft = static_cast<int>(FlopItems.size());
      OwnAwards = answer.cards;
      events::publish(CatcherCardsDealt{});
      break;
    default: break;
  }
}

// The award is recorded before the card is looked at, so it counts even when no card is selected;
// in that case no event goes out.
void CatcherGiftCopyMgr::ackCatcherGiftTopkickAward(const ack_catcherGift_topkick_award& answer) {
  ++BoughtFlops;
  LastFlopAward = answer.award;
  OwnAwards.push_back(answer.award);
  const std::optional<int> card = selectedSettlementCard();
  if (!card) return;
  // Cards count from 1 and flags from 0, so card 8 sets the flag at index 7. A number outside the
  // range sets no flag.
  if (*card >= 1 && *card <= kCardCount) FlopFlags[static_cast<std::size_t>(*card - 1)] = 1;
  events::publish(CatcherCardTurned{answer.award.itemId, answer.award.count, *card});
}

void CatcherGiftCopyMgr::ackGotoCityFromCatcherGiftCopy() { backToTown(); }

int CatcherGiftCopyMgr::getMyPoint() {
  // Summed anew on each call, so repeated calls do not add up: three catches of a row worth 5
  // points give 15. The result is also kept in MyPoint.
  int points = 0;
  for (const GiftItemStruct& gift : CaughtGifts) {
    if (const CatcherGiftEffectCfgDef* row = CatcherGiftCfgMgr::getCatcherGiftEffectCfg(gift.effectId)) {
      points += row->dropPoint * gift.count;
    }
  }
  return MyPoint = points;
}

bool CatcherGiftCopyMgr::getIsOwnPlayerAwards(int itemId, int count) const {
  for (const obj_catchergift_item& award : OwnAwards) {
    // Both the item and the count must match; the same item in another amount is a different
    // award.
    if (award.itemId == itemId && award.count == count) return true;
  }
  return false;
}

void CatcherGiftCopyMgr::addGiftItemStruct(GiftItemStruct gift) {
  for (GiftItemStruct& caught : CaughtGifts) {
    // A kind already caught only raises its count, so each effect has one entry: adding {7, 1}
    // twice leaves {7, 2}.
    if (caught.effectId == gift.effectId) {
      caught.count += gift.count;
      return;
    }
  }
  CaughtGifts.push_back(gift);
}
