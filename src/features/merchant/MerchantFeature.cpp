// The one place that joins the mystic merchant, the daily quiz, the helper and the capsule toy to the game.

#include "features/activity/Activity.h"
#include "features/dailyactivity/DailyActivity.h"
#include "features/merchant/DailyAnswerMgr.h"
#include "features/merchant/HelperUI.h"
#include "features/merchant/Merchant.h"
#include "features/merchant/MySticMerchantMgr.h"
#include "features/worldboss/WorldBoss.h"
#include "hooks/ActivityListEvents.h"
#include "hooks/Feature.h"
#include "hooks/MerchantEvents.h"
#include "uilogic/UIMgr.h"
#include "uilogic/hud/MainUI.h"

ZORQ_FEATURE(Merchant) {
  feature.manager(MySticMerchantMgr::mCurrent, ManagerRank::MySticMerchant);
  feature.manager(DailyAnswerMgr::mCurrent, ManagerRank::DailyAnswer);
  feature.button({.handler = "onMenuItemHelperClicked",
                  .action =
                      [] {
                        showHelperUI();
                        if (MainUI* hud = MainUI::current()) hud->deleteLightingEffect("helper");
                      },
                  .steps = kStandFirst,
                  .arrow = "helper"});
  feature.button({.handler = "onMenuItemMysticShopClicked",
                  .action = [] { showMySticMerchantUI(); },
                  .steps = kStandFirst,
                  .arrow = "mySticMerchant"});
  // The activity hub's Go and the trials' go button of what the merchant runs: the mystic merchant, and an
  // activity of ticket copies, above the screen that chose it, which stays open underneath.
  addActivityHubEntry(10, [](int) { showMySticMerchantUI(); });
  addActivityHubEntry(kActivityHubTicket, [](int selected) {
    parkActivityHub();
    showTicketActivityUI(selected);
  });
  addTrialEntry(kTrialTicket, [](int selected) {
    parkOrdinaryActivityUI();
    showTicketActivityUI(selected);
  });
  feature.on<TicketActivityAsked>([](const TicketActivityAsked& asked) { showTicketActivityUI(asked.activityId); });
  feature.on<MysticMerchantAsked>([](const MysticMerchantAsked&) { showMySticMerchantUI(); });
  feature.on<BossSceneEntering>([](const BossSceneEntering&) { uiMgr().close<HelperUI>(); });
  feature.on<ActivityListOpenAsked>([](const ActivityListOpenAsked& asked) {
    if (uiMgr().find<HelperUI>()) *asked.open = true;
  });
}
