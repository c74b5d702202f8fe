#pragma once

#include "core/object/GroupInfor.h"
#include "engine/base/Geometry.h"

class GameObject;
class LivingObject;
class Monster;
class PetMonster;
struct MonsterCfgDef;

// The steps that the game's factories, its scene entry and the modes that make their own fighters share. "The scene"
// is that of the main character.

/// The camps of those who fight, and of those who only follow.
constexpr GroupInfor fighterOf(eGroupType side) { return {side, eTeamMateAffect::Yes, eEnemyBeAtk::Yes}; }
constexpr GroupInfor bystanderOf(eGroupType side) { return {side, eTeamMateAffect::No, eEnemyBeAtk::No}; }

void placeInScene(GameObject& object, engine::Point position);

/// Null, and a fault, for an id without a row.
const MonsterCfgDef* requireMonsterRow(int monsterId);

/// Puts an initialised monster into the scene and the area of `position`, as an enemy whose AI runs.
void releaseMonster(Monster& monster, engine::Point position);

/// A name above a creature that fights.
void showFighterName(LivingObject& fighter);
/// In the colour of its quality.
void showPetName(PetMonster& pet);
