// The one place that joins the gift catcher to the game.

#include "features/activity/Activity.h"
#include "features/bag/Bag.h"
#include "features/catchergift/CatcherGift.h"
#include "features/catchergift/CatcherGiftBehaviour.h"
#include "features/catchergift/CatcherGiftCopyMgr.h"
#include "features/catchergift/FunPlaySettlementUI.h"
#include "hooks/BattleHudEvents.h"
#include "hooks/Feature.h"
#include "hooks/ModeEvents.h"
#include "uilogic/Kit.h"
#include "uilogic/UIMgr.h"
#include "uilogic/hud/battle/FightingUI.h"

namespace {

constexpr ManagerRank kCatcherRank = ManagerRank::CatcherGiftCopy;

CatcherGiftCopyMgr& manager() { return *CatcherGiftCopyMgr::mCurrent; }

}  // namespace

ZORQ_FEATURE(CatcherGift) {
  addActivityHubEntry(44, [](int selected) {
    manager().EnterActivityId = selected;
    parkActivityHub();
    showFunPlayUI();
  });
  feature.manager(CatcherGiftCopyMgr::mCurrent, kCatcherRank);
  feature.outsideTown<FunPlaySettlementUI>(ScreenPlace::Battle);
  feature.on<CatcherTicketUsed>([](const CatcherTicketUsed&) {
    manager().EnterActivityId = CatcherGiftCopyMgr::kFromBag;
    showFunPlayUI();
  });
  // The game is the HUD's child, built and destroyed with it.
  feature.on<BattleHudBuilt>([](const BattleHudBuilt& built) {
    if (built.type != SceneType::CatcherGiftCopy) return;
    auto* play = engine::make<CatcherGiftBehaviour>();
    built.hud->addChild(play);
    play->initCatcherGiftBehaviour();
  });
  // Leaving while the game runs opens the settlement, from which the player may go back in.
  feature.on<LeaveAsked>([](const LeaveAsked& asked) {
    if (asked.type != SceneType::CatcherGiftCopy) return;
    manager().CanReturnToCopy = 1;
    showFunPlaySettlementUI();
    if (asked.settled) *asked.settled = true;
  });
}
