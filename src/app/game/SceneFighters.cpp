/*
 * Finds the effect that a role's weapon enchantment shows, and restarts it by stopping the running
 * one before starting it anew.
 */
#include "app/game/SceneFighters.h"

#include "config/role/WeaponEnchantCfg.h"
#include "core/role/MainRole.h"

int weaponEnchantOf(const Role& role) {
  return WeaponEnchantCfg::getResourcesId(role.getEnchantId(), role.getEnchantLvl(), role.getJob());
}

void restartWeaponEnchant(Role& role) {
  if (const int effect = weaponEnchantOf(role)) {
    role.stopWeaponEnchant();
    role.startWeaponEnchant(effect);
  }
}
