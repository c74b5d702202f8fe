#pragma once

#include "core/object/ScenePlacing.h"
#include "core/role/Characters.h"

class Role;

// The steps that only the game's factories and its scene entry share; those that the modes share too are in
// core/object/ScenePlacing.h and core/role/Characters.h. "The scene" is that of the main character.

/// The effect of its weapon's enchantment, or 0.
int weaponEnchantOf(const Role& role);
/// Does nothing when the enchantment has no effect.
void restartWeaponEnchant(Role& role);
