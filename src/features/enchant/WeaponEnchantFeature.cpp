// The one place that joins weapon enchanting to the game.

#include "features/GameManagers.h"
#include "features/enchant/WeaponEnchantMgr.h"
#include "features/enchant/WeaponEnchantUI.h"
#include "hooks/Feature.h"
#include "uilogic/UIMgr.h"
#include "uilogic/hud/MainUI.h"

ZORQ_FEATURE(WeaponEnchant) {
  feature.manager(GameManagers::mWeaponEnchantMgr, ManagerRank::WeaponEnchant);
  feature.startUp(BurstRank::WeaponEnchant, [] { GameManagers::mWeaponEnchantMgr->reqWeaponEnchantList(); });
  feature.button({.handler = "onMenuItemWeaponEnchantClicked",
                  .action = [] { uiMgr().showWeaponEnchantUI(); },
                  .steps = kStandFirst});
  feature.redDot("weaponEnchant", [] {
    return GameManagers::mWeaponEnchantMgr && GameManagers::mWeaponEnchantMgr->checkIsCanEnchant();
  });
}

void UIMgr::showWeaponEnchantUI() { show<WeaponEnchantUI>(); }

void MainUI::showWeaponEnchantEffect(bool show) { paintRedDot("weaponEnchant", show); }
