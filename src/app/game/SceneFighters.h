#pragma once

#include "core/object/ScenePlacing.h"

class Role;
struct OtherRoleData;

// The steps that only the game's factories and its scene entry share; those that the modes share too are in
// core/object/ScenePlacing.h. "The scene" is that of the main character.

/// Builds a partner or an opponent in the scene, facing the other side and with its AI running. Null, and a fault,
/// when its template is unknown.
Role* createCharacter(const OtherRoleData& data, eGroupType side, engine::Point position);

/// The effect of its weapon's enchantment, or 0.
int weaponEnchantOf(const Role& role);
/// Does nothing when the enchantment has no effect.
void restartWeaponEnchant(Role& role);
