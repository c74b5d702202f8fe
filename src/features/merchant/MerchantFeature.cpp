// The one place that joins the mystic merchant, the daily quiz, the helper and the capsule toy to the game.

#include "features/GameManagers.h"
#include "features/merchant/DailyAnswerMgr.h"
#include "features/merchant/MySticMerchantMgr.h"
#include "hooks/Feature.h"
#include "uilogic/UIMgr.h"
#include "uilogic/hud/MainUI.h"

ZORQ_FEATURE(Merchant) {
  feature.manager(GameManagers::mMySticMerchantMgr, ManagerRank::MySticMerchant);
  feature.manager(GameManagers::mDailyAnswerMgr, ManagerRank::DailyAnswer);
  feature.button({.handler = "onMenuItemHelperClicked",
                  .action =
                      [] {
                        uiMgr().showHelperUI();
                        if (MainUI* hud = MainUI::current()) hud->deleteLightingEffect("helper");
                      },
                  .steps = kStandFirst,
                  .arrow = "helper"});
  feature.button({.handler = "onMenuItemMysticShopClicked",
                  .action = [] { uiMgr().showMySticMerchantUI(); },
                  .steps = kStandFirst,
                  .arrow = "mySticMerchant"});
}
