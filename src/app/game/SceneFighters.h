#pragma once

#include "core/object/GroupInfor.h"
#include "engine/base/Geometry.h"

class GameObject;
class LivingObject;
class Monster;
class PetMonster;
class Role;
struct MonsterCfgDef;
struct OtherRoleData;

// The steps that the game's factories and its scene entry share. "The scene" is that of the main character.

/// The camps of those who fight, and of those who only follow.
constexpr GroupInfor fighterOf(eGroupType side) { return {side, eTeamMateAffect::Yes, eEnemyBeAtk::Yes}; }
constexpr GroupInfor bystanderOf(eGroupType side) { return {side, eTeamMateAffect::No, eEnemyBeAtk::No}; }

void placeInScene(GameObject& object, engine::Point position);

/// Null, and a fault, for an id without a row.
const MonsterCfgDef* requireMonsterRow(int monsterId);

/// Puts an initialised monster into the scene and the area of `position`, as an enemy whose AI runs.
void releaseMonster(Monster& monster, engine::Point position);

/// Builds a partner or an opponent in the scene, facing the other side and with its AI running. Null, and a fault,
/// when its template is unknown.
Role* createCharacter(const OtherRoleData& data, eGroupType side, engine::Point position);

/// A name above a creature that fights.
void showFighterName(LivingObject& fighter);
/// In the colour of its quality.
void showPetName(PetMonster& pet);

/// The effect of its weapon's enchantment, or 0.
int weaponEnchantOf(const Role& role);
/// Does nothing when the enchantment has no effect.
void restartWeaponEnchant(Role& role);
