// The one place that joins weapon enchanting to the game.

#include "app/game/Game.h"
#include "features/enchant/WeaponEnchantMgr.h"
#include "features/enchant/WeaponEnchantUI.h"
#include "hooks/Feature.h"
#include "uilogic/UIMgr.h"
#include "uilogic/hud/MainUI.h"

ZORQ_FEATURE(WeaponEnchant) {
  feature.manager(Game::mWeaponEnchantMgr, ManagerRank::WeaponEnchant);
  feature.startUp(BurstRank::WeaponEnchant, [] { Game::mWeaponEnchantMgr->reqWeaponEnchantList(); });
  feature.button({.handler = "onMenuItemWeaponEnchantClicked",
                  .action = [] { uiMgr().showWeaponEnchantUI(); },
                  .steps = kStandFirst});
  feature.redDot("weaponEnchant",
                 [] { return Game::mWeaponEnchantMgr && Game::mWeaponEnchantMgr->checkIsCanEnchant(); });
}

void UIMgr::showWeaponEnchantUI() { show<WeaponEnchantUI>(); }

void MainUI::showWeaponEnchantEffect(bool show) { paintRedDot("weaponEnchant", show); }
