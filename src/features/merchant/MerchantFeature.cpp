// The one place that joins the mystic merchant, the daily quiz, the helper and the capsule toy to the game.

#include "features/GameManagers.h"
#include "features/merchant/MySticMerchantMgr.h"
#include "hooks/Feature.h"
#include "uilogic/UIMgr.h"

ZORQ_FEATURE(Merchant) {
  feature.manager(GameManagers::mMySticMerchantMgr, ManagerRank::MySticMerchant);
  feature.button({.handler = "onMenuItemMysticShopClicked",
                  .action = [] { uiMgr().showMySticMerchantUI(); },
                  .steps = kStandFirst,
                  .arrow = "mySticMerchant"});
}
