/*
 * Puts objects into the main character's scene, so a main character must exist first.
 * releaseMonster settles area, height and camp before the monster joins, and starts its AI last.
 */
#include "core/object/ScenePlacing.h"

#include <algorithm>

#include "config/world/MonsterCfg.h"
#include "core/CoreSide.h"
#include "core/World.h"
#include "core/object/PetMonster.h"
#include "core/object/SceneManager.h"
#include "core/role/MainRole.h"
#include "engine/base/Diagnostics.h"
#include "graph/MapLayer.h"

void placeInScene(GameObject& object, engine::Point position) {
  // Position and scene id come before the join, which finds the scene through the object.
  object.setPosition(position);
  object.setSceneID(World::mMainRole->getSceneID());
  SceneManager::objJoinScene(&object);
}

const MonsterCfgDef* requireMonsterRow(int monsterId) {
  const MonsterCfgDef* row = MonsterCfg::getCfg(monsterId);
  if (!row) engine::reportFault("monster_property.ini has no row {}", monsterId);
  return row;
}

void releaseMonster(Monster& monster, engine::Point position) {
  monster.mAreaRect = World::mMapLayer->getArea(position);
  // One that the map places above or below the band in which creatures walk stands at its edge.
  if (!monster.mAreaRect.size.isEmpty()) {
    // In an area from y 100 to 300, a monster placed at 350 stands at 300 and one at 40 at 100; x
    // is kept.
    position.y = std::clamp(position.y, monster.mAreaRect.minY(), monster.mAreaRect.maxY());
  }
  // As a bystander, an invisible monster is refused by Scene::canAttack.
  monster.setGroupInfor(monster.getInvisible() ? bystanderOf(eGroupType::Enemy) : fighterOf(eGroupType::Enemy));
  placeInScene(monster, position);
  monster.MonsterAIStart();
}

void showFighterName(LivingObject& fighter) { fighter.showNameOverHead(engine::color::kWhite, Role::kNameFontSize); }

void showPetName(PetMonster& pet) {
  pet.showNameOverHead(coreSide().getColorfromInI(pet.mQuality), Role::kNameFontSize);
}
