#pragma once

// What the rest of the game may name of the weapon's enchantments; the other headers of this folder are their own.
// The town HUD's marks read the manager (WeaponEnchantMgr::mCurrent) to tell whether an enchantment can be raised.

#include "features/enchant/WeaponEnchantMgr.h"

/// Opens the enchanting screen on the enchantments that the manager holds.
void showWeaponEnchantUI();
