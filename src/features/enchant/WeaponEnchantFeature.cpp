// The one place that joins weapon enchanting to the game.

#include "features/enchant/Enchant.h"
#include "features/enchant/WeaponEnchantMgr.h"
#include "features/enchant/WeaponEnchantUI.h"
#include "hooks/Feature.h"
#include "uilogic/UIMgr.h"
#include "uilogic/hud/MainUI.h"

ZORQ_FEATURE(WeaponEnchant) {
  feature.manager(WeaponEnchantMgr::mCurrent, ManagerRank::WeaponEnchant);
  // Uses the manager without a null test, so it has to exist by the time the start-up requests
  // run; the red dot's test below does check for null.
  feature.startUp(BurstRank::WeaponEnchant, [] { WeaponEnchantMgr::mCurrent->reqWeaponEnchantList(); });
  feature.button(
      {.handler = "onMenuItemWeaponEnchantClicked", .action = [] { showWeaponEnchantUI(); }, .steps = kStandFirst});
  feature.redDot("weaponEnchant",
                 [] { return WeaponEnchantMgr::mCurrent && WeaponEnchantMgr::mCurrent->checkIsCanEnchant(); });
}

void showWeaponEnchantUI() { uiMgr().show<WeaponEnchantUI>(); }

// Paints the same "weaponEnchant" mark that the feature registers above, so the two names must
// stay equal.
void MainUI::showWeaponEnchantEffect(bool show) { paintRedDot("weaponEnchant", show); }
